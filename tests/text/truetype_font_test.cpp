// TrueType fonts as the printer gets them, and what becomes of fonts that it must not get.
#include <gmock/gmock.h>

#include <pthread.h>

#include <functional>
#include <numeric>

#include "standin/text_run.h"
#include "tests/harness/page_renderer.h"
#include "tests/harness/test_job.h"

namespace pcl5e::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Key;
using Bytes = std::vector<u8>;
using standin::Font;
using standin::TextRun;

std::string AsText(std::span<const u8> bytes) {
    return {bytes.begin(), bytes.end()};
}

Bytes Words(const std::vector<int>& words) {
    Bytes bytes;
    for (const int word : words) bytes.insert(bytes.end(), {HighByte(word), LowByte(word)});
    return bytes;
}

// Each component with two byte arguments and no transformation.
Bytes Composite(const std::vector<int>& components) {
    std::vector<int> words{-1, 0, 0, 0, 0};
    for (size_t i = 0; i < components.size(); ++i) {
        words.insert(words.end(), {i + 1 < components.size() ? 0x22 : 0x02, components[i], 0});
    }
    return Words(words);
}

struct TrueTypeJob : TestJob {
    TrueTypeJob() {
        settings.devMode.dmTTOption = static_cast<i16>(TrueTypeOption::Download);
        StartDoc();
        StartPage();
    }

    void Draw(std::u16string_view text) { DrawString(*this, font, {100, 200}, text); }
    Printout Finish() {
        EndPage();
        EndDoc();
        Printout printout = PrintJob(host.output, {1000, 400});
        EXPECT_EQ(printout.error, "");
        return printout;
    }
    u16 IdOf(char16_t character) const { return font.typeface.GlyphId(character); }
    Bytes& OutlineOf(char16_t character) { return font.outlines.glyphs[IdOf(character)]; }
    // Characters from U+0410 on, each with an outline of 30,000 bytes.
    std::u16string LargeGlyphs(int count) {
        std::u16string text;
        for (int i = 0; i < count; ++i) {
            text += static_cast<char16_t>(0x410 + i);
            OutlineOf(text.back()) = Bytes(30000);
        }
        return text;
    }

    Font& font = host.fonts.Create();
};

// The glyph id of every character downloaded, in order.
std::vector<int> DownloadedIds(const Printout& printout) {
    std::vector<int> ids;
    for (const StreamItem& item : printout.stream.All("(sW")) {
        ids.push_back(static_cast<u8>(item.text.at(6)) * 256 + static_cast<u8>(item.text.at(7)));
    }
    return ids;
}

TEST(TrueTypeFont, TablesAndOutlinesEqualTheFontFiles) {
    TrueTypeJob job;
    std::u16string text;
    for (char16_t character = u' '; character < 0x180; ++character) text += character;
    job.Draw(text);
    const Printout printout = job.Finish();

    ASSERT_EQ(printout.fonts.size(), 1U);
    const SoftFont& font = *printout.fonts[0];
    ASSERT_THAT(font.tables, ElementsAre(Key("cvt "), Key("fpgm"), Key("gdir"), Key("head"), Key("hhea"), Key("hmtx"),
                                         Key("maxp"), Key("prep")));
    for (const standin::TrueTypeTable& table : job.font.typeface.Tables()) {
        const std::string tag(reinterpret_cast<const char*>(&table.tag), 4);
        if (font.tables.contains(tag)) EXPECT_EQ(font.tables.at(tag), AsText(*table.bytes)) << tag;
    }
    for (const auto& [id, glyph] : font.outlines)
        EXPECT_EQ(glyph->outline, AsText(job.font.typeface.Outline(id))) << id;
    ASSERT_EQ(printout.characters.size(), text.size());
    for (size_t i = 0; i < text.size(); ++i) EXPECT_EQ(printout.characters[i].glyph->glyphId, job.IdOf(text[i])) << i;
}

TEST(TrueTypeFont, PrintsAccentedLettersWhereTheHostsBitmapsWouldBe) {
    const auto print = [](TrueTypeOption option) {
        TrueTypeJob job;
        job.settings.devMode.dmTTOption = static_cast<i16>(option);
        job.Draw(u"\u00C5ngstr\u00F6m \u00E9\u00E7");
        return job.Finish();
    };
    const Printout outlines = print(TrueTypeOption::DownloadOutline);
    const Printout bitmaps = print(TrueTypeOption::Bitmap);
    ASSERT_TRUE(outlines.fonts.at(0)->isTrueType);
    ASSERT_FALSE(bitmaps.fonts.at(0)->isTrueType);

    // Two rasterisers differ along the edges, and nowhere else.
    const auto isNear = [](const Dots& dots, int x, int y) {
        return dots.Ink(x, y) || dots.Ink(x - 1, y) || dots.Ink(x + 1, y) || dots.Ink(x, y - 1) || dots.Ink(x, y + 1);
    };
    ASSERT_GT(bitmaps.Page().CountInk(), 5000U);
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 1000; ++x) {
            if (outlines.Page().Ink(x, y) == bitmaps.Page().Ink(x, y)) continue;
            ASSERT_TRUE(isNear(outlines.Page(), x, y) && isNear(bitmaps.Page(), x, y)) << x << "," << y;
        }
    }
}

TEST(TrueTypeFont, SendsHeaderAndCharacterByteForByte) {
    TrueTypeJob job;
    Bytes head(36, 'h');
    std::ranges::copy(Words({-256, -100, 2048, 900, 0, 0, 0, 0, 0}), std::back_inserter(head));
    job.font.outlines.tables.clear();
    job.font.outlines.SetTable(TableTag("head"), head);
    // Each byte its own offset, so that the PANOSE numbers show where they were taken from.
    Bytes os2(42);
    std::iota(os2.begin(), os2.end(), u8{0});
    job.font.outlines.SetTable(TableTag("OS/2"), os2);
    job.font.outlines.SetTable(TableTag("hhea"), Bytes(36, 'a'));
    job.font.outlines.SetTable(TableTag("hmtx"), Bytes(10, 'x'));
    job.font.outlines.SetTable(TableTag("maxp"), Bytes(32, 'm'));
    job.font.outlines.tables[0].checksum = TableTag("sum!");
    job.font.info.pwszFaceName = u"A name beyond sixteen letters";
    TextRun run(job.font, {100, 200}, u"A");
    run.glyphIds[0] = 0x0102;
    job.font.outlines.glyphs[0x0102] = Words({0, 1, 2, 3, 4});
    run.Draw(job);
    const Printout printout = job.Finish();

    const auto words = [](const std::vector<int>& values) { return AsText(Words(values)); };
    const std::string filler = words({0, 0, 0, 0, 0, 276, 0, 0});
    const std::string header = words({72, 0x1003, 0x0300, 0, 2304, 1000, 1, 0,      400, 0, 0, 0xE0,
                                      0,  0xF000, 0x0200, 0, 0,    0,    0, 0xFFFF, 0,   0, 0, 0}) +
                               "A name beyond si" + words({2048, 0, 0, 0x0100}) +                             //
                               "GC" + words({0, 12, 0, 0xFFFF, 1, 0, 255, 32}) +                              //
                               "PA" + words({0, 10}) + " !\"#$%&'()" +                                        //
                               "GT" + words({0, 276, 1, 0, 8, 64, 2, 32}) +                                   //
                               "headsum!" + words({0, 140, 0, 54}) + "hhea" + words({0, 0, 0, 196, 0, 36}) +  //
                               "hmtx" + words({0, 0, 0, 232, 0, 10}) + "maxp" + words({0, 0, 0, 244, 0, 32}) + filler +
                               filler + filler + "gdir" + words({0, 0, 0, 0, 0, 0}) +  //
                               AsText(head) + "\0\0"s + std::string(36, 'a') + "xxxxxxxxxx\0\0"s +
                               std::string(32, 'm') + words({0xFFFF, 0, 0});
    // The checksum is 256 - (14 + 1 + 2 + 1 + 2 + 3 + 4).
    const std::string character = words({0x0F00, 0x020F, 14, 0x0102, 0, 1, 2, 3, 4, 229});
    EXPECT_THAT(Readable(job.host.output),
                testing::HasSubstr(Readable("\33*c16384D\33)s394W" + header +
                                            "\33*c16384D\33(16384X\33*c32801E\33(s20W" + character)));
}

TEST(TrueTypeFont, SendsEachGlyphOnceForAllRunsAndSizes) {
    TrueTypeJob job;
    job.Draw(u"aba");
    job.Draw(u"ba");
    DrawString(job, job.host.fonts.Create({.points = 30}), {100, 300}, u"cab");
    const Printout printout = job.Finish();
    // Once a run, for the header and the glyphs alike.
    EXPECT_EQ(job.font.fileRequests, 2U);
    EXPECT_EQ(printout.fonts.size(), 1U);
    EXPECT_THAT(DownloadedIds(printout), ElementsAre(job.IdOf(u'a'), job.IdOf(u'b'), job.IdOf(u'c')));
    EXPECT_EQ(printout.characters.at(4).attributes.height, 12);
    EXPECT_EQ(printout.characters.at(5).attributes.height, 30);
}

// The host counts a run's codes in 32 bits, and one soft font prints a run of any length that repeats its glyphs:
// every code prints, and room is made for a glyph however many codes come before it.
TEST(TrueTypeFont, PrintsEveryCodeOfARunLongerThanSixteenBitsCount) {
    TrueTypeJob job;
    // Close enough to the 2,000,000 bytes that the printer has that one more large glyph needs room.
    const std::u16string held = job.LargeGlyphs(66);
    job.Draw(held);
    // Of no contours, so that the printer has nothing to draw for its 65,536 uses.
    job.OutlineOf(u'B') = Bytes(30000);
    TextRun run(job.font, {100, 300}, held.substr(0, 1) + std::u16string(65536, u'B'));
    run.Draw(job);

    const Printout printout = job.Finish();
    EXPECT_LE(printout.peakFontMemory, 2000000U);
    EXPECT_EQ(printout.characters.size(), held.size() + 65537);
    EXPECT_EQ(printout.characters.back().glyph->glyphId, job.IdOf(u'B'));
}

// The job's current settings say whether a first glyph left of the page goes to its edge, whatever the first entry of
// the job list says.
TEST(TrueTypeFont, OnlyTheCurrentJobSettingsMoveAFirstGlyphLeftOfThePageToItsEdge) {
    for (const bool currentClamps : {false, true}) {
        SCOPED_TRACE(currentClamps ? "current clamps" : "list entry clamps");
        TrueTypeJob job;
        job.settings.job.dTextClampX = currentClamps ? 1 : 0;
        job.settings.jobListEntry = job.settings.job;
        job.settings.jobListEntry->dTextClampX = currentClamps ? 0 : 1;
        DrawString(job, job.font, {-5, 200}, u"A");
        const std::string output = Readable(job.host.output);
        EXPECT_EQ(output.substr(output.rfind("<ESC>*p")), currentClamps ? "<ESC>*p0x200Y<80>!" : "<ESC>*p-5x200Y<80>!");
    }
}

TEST(TrueTypeFont, ARunWithoutGlyphIdsPrintsFromTheGlyphsThatThePrinterHolds) {
    TrueTypeJob job;
    // The one option under which such a run comes this way.
    job.settings.devMode.dmTTOption = static_cast<i16>(TrueTypeOption::SubstituteDeviceFont);
    job.Draw(u"AB");
    TextRun run(job.font, {100, 300}, u"BA");
    run.params.pwGlyphIds = nullptr;
    run.Draw(job);
    const Printout printout = job.Finish();
    ASSERT_EQ(printout.fonts.size(), 1U);
    EXPECT_TRUE(printout.fonts[0]->isTrueType);
    EXPECT_THAT(DownloadedIds(printout), ElementsAre(job.IdOf(u'A'), job.IdOf(u'B')));
    ASSERT_EQ(printout.characters.size(), 4U);
    EXPECT_EQ(printout.characters[2].glyph->glyphId, job.IdOf(u'B'));
    EXPECT_EQ(printout.characters[3].glyph->glyphId, job.IdOf(u'A'));
}

TEST(TrueTypeFont, FollowsEveryFormOfComponentDepthFirst) {
    TrueTypeJob job;
    const int blank = job.IdOf(u' ');
    job.OutlineOf(u'A') =
        Words({-1,   0,  0, 0, 0,  //
               0x21, 50, 0, 0, 0x28, 51, 0, 0, 0x60, blank, 0, 0, 0, 0xA1, 52, 0, 0, 0, 0, 0, 0, 0, 53, 0});
    job.font.outlines.glyphs[51] = Composite({60, 50});
    job.Draw(u"A");
    const Printout printout = job.Finish();
    EXPECT_THAT(DownloadedIds(printout), ElementsAre(job.IdOf(u'A'), 50, 51, 60, 50, 52, 53));
    EXPECT_THAT(printout.stream.Values("*cE"), ElementsAre(32801, 65535, 65535, 65535, 65535, 65535, 65535));
}

TEST(TrueTypeFont, SendsAComponentForEveryUseHoweverMany) {
    TrueTypeJob job;
    // 1,552 bytes that use a glyph of 10 bytes 257 times: 5,140 bytes of components.
    job.OutlineOf(u'A') = Composite(std::vector<int>(257, 50));
    job.font.outlines.glyphs[50] = Words({0, 0, 0, 0, 0});
    job.Draw(u"A");
    const Printout printout = job.Finish();
    ASSERT_TRUE(printout.fonts.at(0)->isTrueType);
    std::vector<int> ids(258, 50);
    ids[0] = job.IdOf(u'A');
    EXPECT_EQ(DownloadedIds(printout), ids);
}

// Calls `work` on a thread whose stack is far smaller than the main thread's, as a printing thread's may be.
void OnASmallStack(const std::function<void()>& work) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, 256 << 10);
    pthread_t thread;
    const auto run = [](void* argument) -> void* {
        (*static_cast<const std::function<void()>*>(argument))();
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

// A composite may be made of a composite, and that of another, as deep as the font goes: each is sent, depth first.
TEST(TrueTypeFont, FollowsAChainOfCompositesToAnyDepth) {
    for (const int depth : {17, 4000}) {
        SCOPED_TRACE(depth);
        TrueTypeJob job;
        constexpr int kFirst = 1000;
        job.OutlineOf(u'A') = Composite({kFirst});
        for (int id = kFirst; id < kFirst + depth; ++id) job.font.outlines.glyphs[id] = Composite({id + 1});
        job.font.outlines.glyphs[kFirst + depth] = Words({0, 0, 0, 0, 0});
        OnASmallStack([&] { job.Draw(u"A"); });
        const Printout printout = job.Finish();

        ASSERT_TRUE(printout.fonts.at(0)->isTrueType);
        std::vector<int> ids{job.IdOf(u'A')};
        for (int id = kFirst; id <= kFirst + depth; ++id) ids.push_back(id);
        EXPECT_EQ(DownloadedIds(printout), ids);
        const std::vector<f64> codes = printout.stream.Values("*cE");
        ASSERT_EQ(codes.size(), ids.size());
        EXPECT_EQ(codes.front(), 32801);
        EXPECT_EQ(std::ranges::count(codes, 65535.0), depth + 1);
        EXPECT_EQ(printout.characters.size(), 1U);
    }
}

// Only a composite is read past its number of contours: the rest of an outline, however short, is the printer's.
TEST(TrueTypeFont, SendsAnOutlineShorterThanItsBoxAsItStands) {
    TrueTypeJob job;
    const Bytes noContours{0, 0};
    const Bytes nine{0, 1, 2, 3, 4, 5, 6, 7, 8};
    const Bytes unknownParts{0xFF, 0xFE, 7};
    job.OutlineOf(u'A') = noContours;
    job.OutlineOf(u'B') = nine;
    job.OutlineOf(u'C') = Composite({60});
    job.font.outlines.glyphs[60] = unknownParts;
    job.Draw(u"ABC");
    const Printout printout = job.Finish();
    ASSERT_TRUE(printout.fonts.at(0)->isTrueType);
    EXPECT_THAT(DownloadedIds(printout), ElementsAre(job.IdOf(u'A'), job.IdOf(u'B'), job.IdOf(u'C'), 60));
    // Each outline and 10 bytes: the composite has one record of 6 bytes after its box.
    EXPECT_THAT(printout.stream.Values("(sW"), ElementsAre(12, 19, 26, 13));
    const auto& outlines = printout.fonts[0]->outlines;
    EXPECT_EQ(outlines.at(job.IdOf(u'A'))->outline, AsText(noContours));
    EXPECT_EQ(outlines.at(job.IdOf(u'B'))->outline, AsText(nine));
    EXPECT_EQ(outlines.at(60)->outline, AsText(unknownParts));
    EXPECT_EQ(printout.characters.size(), 3U);
}

TEST(TrueTypeFont, ARunThatThePrinterCannotTakeGoesAsBitmapsAndNothingOfItAsOutlines) {
    using Damage = void (*)(TrueTypeJob&, TextRun&);
    const std::pair<const char*, Damage> cases[] = {
        {"no glyph ids",
         [](TrueTypeJob& job, TextRun& run) {
             job.settings.devMode.dmTTOption = static_cast<i16>(TrueTypeOption::SubstituteDeviceFont);
             run.params.pwGlyphIds = nullptr;
         }},
        {"too large", [](TrueTypeJob& job, TextRun&) { job.OutlineOf(u'B') = Bytes(32758); }},
        {"a component too large",
         [](TrueTypeJob& job, TextRun&) {
             job.OutlineOf(u'B') = Composite({1});
             job.font.outlines.glyphs[1] = Bytes(70000);
         }},
        {"one byte", [](TrueTypeJob& job, TextRun&) { job.OutlineOf(u'B') = {0xFF}; }},
        {"a composite cut within its box",
         [](TrueTypeJob& job, TextRun&) {
             job.OutlineOf(u'B') = Words({-1, 0, 0});
         }},
        {"no component", [](TrueTypeJob& job, TextRun&) { job.OutlineOf(u'B') = Composite({}); }},
        {"a record cut short",
         [](TrueTypeJob& job, TextRun&) {
             job.OutlineOf(u'B') = Words({-1, 0, 0, 0, 0, 0x80, 50, 0});
         }},
        {"a record promised",
         [](TrueTypeJob& job, TextRun&) {
             job.OutlineOf(u'B') = Words({-1, 0, 0, 0, 0, 0x20, 50, 0});
         }},
        {"holds itself", [](TrueTypeJob& job, TextRun&) { job.OutlineOf(u'B') = Composite({job.IdOf(u'B')}); }},
        {"holds itself through another",
         [](TrueTypeJob& job, TextRun&) {
             job.OutlineOf(u'B') = Composite({100});
             job.font.outlines.glyphs[100] = Composite({50, job.IdOf(u'B')});
         }},
        {"fans out",
         [](TrueTypeJob& job, TextRun&) {
             job.OutlineOf(u'B') = Composite({100});
             job.font.outlines.glyphs[110].clear();
             for (u16 id = 100; id < 110; ++id) job.font.outlines.glyphs[id] = Composite(std::vector<int>(50, id + 1));
         }},
        {"many large components",
         [](TrueTypeJob& job, TextRun&) {
             job.OutlineOf(u'B') = Composite(std::vector<int>(50, 1));
             job.font.outlines.glyphs[1] = Bytes(30000);
         }},
        {"a composite without the font's file",
         [](TrueTypeJob& job, TextRun&) {
             job.OutlineOf(u'B') = Composite({50});
             job.font.hasFontFile = false;
         }},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        TrueTypeJob job;
        TextRun run(job.font, {100, 200}, u"AB");
        damage(job, run);
        run.Draw(job);
        const Printout printout = job.Finish();
        ASSERT_EQ(printout.fonts.size(), 1U);
        EXPECT_FALSE(printout.fonts[0]->isTrueType);
        EXPECT_EQ(printout.characters.size(), 2U);
    }
}

TEST(TrueTypeFont, ARunWhoseGlyphsTogetherPassWhatItMayHoldGoesAsBitmaps) {
    TrueTypeJob job;
    // Each glyph within its own bound: four components of 30,010 bytes and itself, 120,084 bytes in all.
    job.font.outlines.glyphs[1] = Bytes(30000);
    std::u16string text;
    for (char16_t character = 0x100; character < 0x100 + 300; ++character) {
        job.OutlineOf(character) = Composite({1, 1, 1, 1});
        text += character;
    }
    job.Draw(text);
    const Printout printout = job.Finish();
    ASSERT_EQ(printout.fonts.size(), 1U);
    EXPECT_FALSE(printout.fonts[0]->isTrueType);
    EXPECT_EQ(printout.characters.size(), text.size());
}

TEST(TrueTypeFont, TheLargestOutlineFillsOneCommand) {
    TrueTypeJob job;
    job.OutlineOf(u'A') = Bytes(32757);
    job.Draw(u"A");
    EXPECT_THAT(job.Finish().stream.Values("(sW"), ElementsAre(32767));
}

TEST(TrueTypeFont, SendsATableOfAnySizeAsItStands) {
    TrueTypeJob job;
    job.font.outlines.tables.clear();
    job.font.outlines.SetTable(TableTag("prep"), Bytes(3000000, 'p'));
    job.Draw(u"A");
    const Printout printout = job.Finish();
    // 118 for the descriptor and the segments, and 140 for the offset table and the directory.
    EXPECT_THAT(printout.stream.Values(")sW"), ElementsAre(3000258));
    const SoftFont& font = *printout.fonts.at(0);
    EXPECT_TRUE(font.isTrueType);
    EXPECT_EQ(font.tables.at("prep"), std::string(3000000, 'p'));
    EXPECT_EQ(printout.characters.size(), 1U);
}

TEST(TrueTypeFont, ReadsShortMissingAndRepeatedTablesWithinBounds) {
    TrueTypeJob job;
    standin::Outlines& outlines = job.font.outlines;
    outlines.tables = {{TableTag("prep"), 0, 100, nullptr}};
    outlines.SetTable(TableTag("head"), Bytes(43, 7));
    outlines.SetTable(TableTag("OS/2"), Bytes(41, 7));
    outlines.SetTable(TableTag("maxp"), Bytes(3, 'm'));
    outlines.tables.back().length = UINT32_MAX;
    outlines.tables.insert(outlines.tables.end(), 20, standin::TrueTypeTable(outlines.tables.back()));
    job.Draw(u"A");

    const Printout printout = job.Finish();
    const SoftFont& font = *printout.fonts.at(0);
    ASSERT_THAT(font.tables, ElementsAre(Key("gdir"), Key("head"), Key("maxp")));
    EXPECT_EQ(font.tables.at("maxp"), "mmm");
    EXPECT_EQ(font.header.substr(8, 4), std::string(4, '\0'));
    EXPECT_EQ(font.segments.at("PA"), std::string(10, '\0'));

    // Without the font's file there is no table to read the box and the PANOSE numbers from.
    TrueTypeJob fileless;
    fileless.font.hasFontFile = false;
    fileless.Draw(u"A");
    const Printout withoutFile = fileless.Finish();
    const SoftFont& plain = *withoutFile.fonts.at(0);
    ASSERT_TRUE(plain.isTrueType);
    EXPECT_EQ(plain.header.substr(8, 4), std::string(4, '\0'));
    EXPECT_EQ(plain.segments.at("PA"), std::string(10, '\0'));
}

// A font file counts its tables in 16 bits, so a host that lists more is not followed past them.
TEST(TrueTypeFont, LooksNoFurtherForTablesThanAFontCanList) {
    TrueTypeJob job;
    standin::Outlines& outlines = job.font.outlines;
    outlines.tables.assign(65534, {TableTag("name"), 0, 0, nullptr});
    outlines.tables.push_back({TableTag("hhea"), 0, 36, std::make_shared<const Bytes>(36, u8{'a'})});
    outlines.tables.push_back({TableTag("head"), 0, 54, std::make_shared<const Bytes>(54, u8{'h'})});
    job.Draw(u"A");
    const Printout printout = job.Finish();
    ASSERT_TRUE(printout.fonts.at(0)->isTrueType);
    EXPECT_THAT(printout.fonts[0]->tables, ElementsAre(Key("gdir"), Key("hhea")));
}

TEST(TrueTypeFont, SendsATableAsOftenAsTheFontListsItWhileTheDirectoryHasRoom) {
    const auto words = [](const std::vector<int>& values) { return AsText(Words(values)); };
    const auto entry = [&](const char* tag, int offset, int length) {
        return tag + words({0, 0, 0, offset, 0, length});
    };
    const auto fillers = [&](int count, int offset) {
        std::string entries;
        for (int i = 0; i < count; ++i) entries += words({0, 0, 0, 0, 0, offset, 0, 0});
        return entries;
    };
    const std::string head = std::string(54, 'h') + "\0\0"s;
    const std::string hhea(36, 'a');
    struct Case {
        const char* listed;  // h for head, a for hhea
        int headerSize;
        std::string directory;
        std::string data;
    };
    const Case cases[] = {
        {"hah", 406, entry("head", 140, 54) + entry("hhea", 196, 36) + entry("head", 232, 54) + fillers(4, 288),
         head + hhea + head},
        {"hahahah", 590,
         entry("head", 140, 54) + entry("hhea", 196, 36) + entry("head", 232, 54) + entry("hhea", 288, 36) +
             entry("head", 324, 54) + entry("hhea", 380, 36) + entry("head", 416, 54),
         head + hhea + head + hhea + head + hhea + head},
        // One more would not fit.
        {"hahahaha", 350, entry("head", 140, 54) + entry("hhea", 196, 36) + fillers(5, 232), head + hhea},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listed);
        TrueTypeJob job;
        standin::Outlines& outlines = job.font.outlines;
        outlines.tables.clear();
        const auto headBytes = std::make_shared<const Bytes>(54, u8{'h'});
        const auto hheaBytes = std::make_shared<const Bytes>(36, u8{'a'});
        for (const char* letter = c.listed; *letter; ++letter) {
            outlines.tables.push_back(*letter == 'h' ? standin::TrueTypeTable{TableTag("head"), 0, 54, headBytes}
                                                     : standin::TrueTypeTable{TableTag("hhea"), 0, 36, hheaBytes});
        }
        job.Draw(u"A");
        const Printout printout = job.Finish();
        EXPECT_THAT(printout.stream.Values(")sW"), ElementsAre(c.headerSize));
        const SoftFont& font = *printout.fonts.at(0);
        ASSERT_TRUE(font.isTrueType);
        EXPECT_EQ(font.segments.at("GT").substr(12), c.directory + entry("gdir", 0, 0) + c.data);
        EXPECT_EQ(font.tables.at("head"), std::string(54, 'h'));
    }
}

TEST(TrueTypeFont, AnEmptyRunGetsItsBackgroundAndARunWithoutOutlinesNothing) {
    const Rect background{10, 10, 19, 19};
    const auto print = [&](const standin::FontRequest& request, std::vector<u16> codes, bool hasGlyphSet,
                           std::optional<i32> count = std::nullopt) {
        TrueTypeJob job;
        Font& font = job.host.fonts.Create(request);
        font.hasGlyphSet = hasGlyphSet;
        TextRun run(font, {100, 200}, std::move(codes));
        run.params.nCount = count.value_or(run.params.nCount);
        // A run of no codes still has its arrays.
        const u16 noGlyphId = 0;
        if (!run.params.pwGlyphIds) run.params.pwGlyphIds = &noGlyphId;
        run.params.prcOpaque = &background;
        run.params.pOpaqueBrush = &run.brush;
        run.params.dwMix = 13;
        run.Draw(job);
        const Printout printout = job.Finish();
        // Backgrounds, headers, characters downloaded and characters printed.
        return std::tuple<int, int, int, int>(printout.stream.Count("*cP"), printout.stream.Count(")sW"),
                                              printout.stream.Count("(sW"), printout.characters.size());
    };
    EXPECT_EQ(print({}, {0, u'A'}, true), std::tuple(1, 0, 0, 0));
    EXPECT_EQ(print({.glyphIndices = true}, {0, 36}, true), std::tuple(1, 1, 2, 2));
    // A run of no glyph indices is not empty in that sense: its font is new, so its header goes. It holds no glyph
    // index 0 either, whose glyph id the host did not give.
    EXPECT_EQ(print({.glyphIndices = true}, {}, true), std::tuple(1, 1, 0, 0));
    EXPECT_EQ(print({}, {u'A'}, false), std::tuple(0, 0, 0, 0));
    // A count below 1 gives no code to copy.
    EXPECT_EQ(print({}, {u'A'}, true, -1), std::tuple(1, 0, 0, 0));

    // The first of two such runs leaves the header it sends known to be in the printer, and the second sends none.
    // Neither sends glyph index 0, so a run that gives it gets it under its own code: bytes 128 and 32.
    TrueTypeJob job;
    Font& font = job.host.fonts.Create({.glyphIndices = true});
    const u16 noGlyphId = 0;
    for (int i = 0; i < 2; ++i) {
        TextRun empty(font, {100, 200}, std::vector<u16>{});
        empty.params.pwGlyphIds = &noGlyphId;
        empty.Draw(job);
    }
    TextRun glyphZero(font, {100, 300}, std::vector<u16>{0});
    glyphZero.Draw(job);
    const Printout printout = job.Finish();
    EXPECT_EQ(printout.stream.Count(")sW"), 1U);
    EXPECT_THAT(printout.stream.Values("*cE"), ElementsAre(32800));
    EXPECT_THAT(DownloadedIds(printout), ElementsAre(glyphZero.glyphIds[0]));
    ASSERT_EQ(printout.characters.size(), 1U);
    EXPECT_EQ(printout.characters[0].glyph->glyphId, glyphZero.glyphIds[0]);
}

TEST(TrueTypeFont, AFontThatIsDeletedToMakeRoomForItsOwnRunIsSentAnew) {
    TrueTypeJob job;
    job.Draw(u"\u00E9" + job.LargeGlyphs(63));
    job.OutlineOf(u'A') = job.OutlineOf(u'B') = job.OutlineOf(u'C') = Bytes(30000);
    job.Draw(u"ABC\u00E9");

    const Printout printout = job.Finish();
    ASSERT_EQ(printout.fonts.size(), 2U);
    EXPECT_FALSE(printout.fonts[0]->isHeld);
    EXPECT_EQ(printout.characters.back().font, printout.fonts[1]);
    EXPECT_EQ(printout.characters.back().glyph->glyphId, job.IdOf(u'\u00E9'));
    EXPECT_TRUE(printout.fonts[1]->outlines.contains(job.IdOf(u'e')));
    EXPECT_LE(printout.peakFontMemory, 2000000U);
}

// Character 0 is not counted among the glyphs to send, so a run that lacks only that asks for no room: the font stays
// in the printer however full its memory is, and gets that one character.
TEST(TrueTypeFont, ARunThatLacksOnlyCharacterZeroMakesNoRoomAndKeepsItsFont) {
    TrueTypeJob job;
    // 67 characters of 30,010 bytes: more than the 2,000,000 that the printer has, and no other font to delete.
    job.Draw(job.LargeGlyphs(67));
    TextRun run(job.font, {100, 300}, std::vector<u16>{0x410, 0});
    run.Draw(job);

    const Printout printout = job.Finish();
    EXPECT_EQ(printout.stream.Count("*cF"), 0U);
    ASSERT_EQ(printout.fonts.size(), 1U);
    const std::vector<int> ids = DownloadedIds(printout);
    ASSERT_EQ(ids.size(), 68U);
    EXPECT_EQ(ids.back(), run.glyphIds[1]);
    EXPECT_EQ(printout.characters.size(), 69U);
}

// Deleting the font to make room turns a run whose missing glyphs fit what it may hold into one whose glyphs, all
// of them missing now, do not.
TEST(TrueTypeFont, ARunThatTurnsToBitmapsAfterItsFontIsDeletedGetsItsBackgroundOnce) {
    TrueTypeJob job;
    job.font.outlines.glyphs[1] = Bytes(30000);
    // 120,084 bytes each, with its four components.
    job.OutlineOf(u'\u00E9') = Composite({1, 1, 1, 1});
    job.Draw(u"\u00E9");
    // With a glyph of 30,000 bytes, the run is reckoned at 280 of them, far more than the printer has room for.
    std::u16string text = u"\u00E9X";
    job.OutlineOf(u'X') = Bytes(30000);
    for (char16_t character = 0x100; character < 0x100 + 279; ++character) {
        job.OutlineOf(character) = Composite({1, 1, 1, 1});
        text += character;
    }
    TextRun run(job.font, {100, 200}, text);
    const Rect background{10, 10, 19, 19};
    run.params.prcOpaque = &background;
    run.params.pOpaqueBrush = &run.brush;
    run.params.dwMix = MixOf(Rop2::Invert);
    run.Draw(job);

    const Printout printout = job.Finish();
    ASSERT_EQ(printout.fonts.size(), 2U);
    EXPECT_FALSE(printout.fonts[0]->isHeld);
    EXPECT_FALSE(printout.fonts[1]->isTrueType);
    EXPECT_EQ(printout.characters.size(), 1 + text.size());
    // Inverted once, the white page turns black within the box; a second time, it is white again.
    int inked = 0;
    for (int y = 11; y < 19; ++y) {
        for (int x = 11; x < 19; ++x) inked += printout.Page().Ink(x, y);
    }
    EXPECT_EQ(inked, 64);
}

// The background is the first thing that a run writes: a font deleted to make room for the run goes after it, also
// when the run turns out to be one that the printer cannot take as outlines.
TEST(TrueTypeFont, TheBackgroundGoesDownBeforeAnyFontIsDeletedForTheRun) {
    for (const bool asOutlines : {true, false}) {
        SCOPED_TRACE(asOutlines ? "as outlines" : "as bitmaps");
        TrueTypeJob job;
        // Close enough to the 2,000,000 bytes that any further download deletes this font.
        job.Draw(job.LargeGlyphs(66));
        Font& other = job.host.fonts.Create({.family = u"Liberation Serif"});
        if (!asOutlines) other.outlines.glyphs[other.typeface.GlyphId(u'B')] = Bytes(32758);
        TextRun run(other, {100, 300}, u"AB");
        const Rect background{10, 10, 19, 19};
        run.params.prcOpaque = &background;
        run.params.pOpaqueBrush = &run.brush;
        run.Draw(job);

        const Printout printout = job.Finish();
        ASSERT_EQ(printout.stream.Count("*cP"), 1U);
        ASSERT_EQ(printout.stream.Count("*cF"), 1U);
        EXPECT_LT(printout.stream.First("*cP")->offset, printout.stream.First("*cF")->offset);
        ASSERT_EQ(printout.fonts.size(), 2U);
        EXPECT_EQ(printout.fonts[1]->isTrueType, asOutlines);
    }
}

}  // namespace
}  // namespace pcl5e::test
