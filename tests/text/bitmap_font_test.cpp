// Bitmap soft fonts: what the printer decodes from the stream is what the host rendered.
#include <numeric>
#include <random>
#include <set>

#include "tests/text/text_page.h"

namespace pcl5e::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using namespace std::string_literals;

// Noise does not compress.
GlyphImage Noise(i32 width, i32 height, u32 seed = 1) {
    GlyphImage image = GlyphImage::Blank(width, height, 3, -height);
    std::minstd_rand random(seed);
    for (i32 y = 0; y < height; ++y) {
        for (i32 x = 0; x < width; ++x) {
            if (random() / 256 % 2) image.SetInk(x, y);
        }
    }
    return image;
}

// One row that spells a number, so that every code has a glyph of its own.
GlyphImage Numbered(u16 number) {
    GlyphImage image = GlyphImage::Blank(16, 1);
    image.bits = {HighByte(number), LowByte(number)};
    return image;
}

GlyphImage Striped(i32 width, i32 height, i32 firstInk, i32 endOfInk) {
    GlyphImage image = GlyphImage::Blank(width, height, -2, -7);
    for (i32 y = 0; y < height; ++y) {
        for (i32 x = firstInk; x < endOfInk; ++x) image.SetInk(x, y);
    }
    return image;
}

class BitmapFont : public TextPage {
protected:
    template <class Text>
    void DrawAndExpect(Font& font, Text text) {
        TextRun run(font, {1000, 1500}, text);
        for (size_t i = 0; i < run.codes.size(); ++i) {
            run.positions[i] = {1000 + static_cast<i32>(i % 100) * 20, 1500 + static_cast<i32>(i / 100)};
            m_expected.push_back({run.positions[i], &font.GlyphOf(run.codes[i])->Image()});
        }
        Draw(run);
    }

    Printout FinishAndCompare() {
        Printout printout = Finish();
        EXPECT_EQ(printout.characters.size(), m_expected.size());
        for (size_t i = 0; i < std::min(printout.characters.size(), m_expected.size()) && !HasFailure(); ++i) {
            const PrintedCharacter& printed = printout.characters[i];
            const Expected& host = m_expected[i];
            EXPECT_EQ(Difference(printed.glyph->bitmap, DotsOf(*host.image)), "") << "character " << i;
            EXPECT_EQ(printed.x + printed.glyph->left, host.position.x + host.image->record.nOffsetX);
            EXPECT_EQ(printed.y - printed.glyph->top, host.position.y + host.image->record.nOffsetY);
        }
        return printout;
    }

    std::vector<u16> NumberedCodes(Font& font, u16 first, size_t count) {
        std::vector<u16> codes(count);
        std::iota(codes.begin(), codes.end(), first);
        for (const u16 code : codes) font.SetGlyph(code, Numbered(code));
        return codes;
    }

    std::vector<std::string> Blocks() {
        std::vector<std::string> blocks;
        for (const StreamItem& item : Finish().stream.All("(sW")) blocks.push_back(item.text);
        return blocks;
    }

private:
    struct Expected {
        Point position;
        const GlyphImage* image;
    };
    std::vector<Expected> m_expected;
};

TEST_F(BitmapFont, RealGlyphsArriveUnchangedInBothClassesAndBeyondThe255thCode) {
    std::u16string text;
    for (char16_t character = u'!'; character < 0x180; ++character) text += character;
    DrawAndExpect(NewFont({.points = 5}), text);
    DrawAndExpect(NewFont({.family = u"Liberation Serif", .points = 90, .italic = true}), u"\u00C5g W");

    const Printout printout = FinishAndCompare();
    std::set<int> classes;
    for (const PrintedCharacter& character : printout.characters) classes.insert(character.glyph->dataClass);
    EXPECT_THAT(classes, ElementsAre(1, 2));
    EXPECT_EQ(printout.characters[0].code, 128 * 256 + 33);
    EXPECT_EQ(printout.characters[254].code, 129 * 256 + 63);
    EXPECT_EQ(printout.characters[255].code, 129 * 256 + 65);
}

TEST_F(BitmapFont, TheHeaderIsNinetyBytesThatSumToZero) {
    Font& font = NewFont({.family = u"A name beyond sixteen", .charSet = CharSet::Greek});
    font.info.dwCellWidth = 0x10102;
    font.info.dwCellHeight = 0x0304;
    Draw(font, {100, 200}, u"a");

    const std::string header = Finish().fonts.at(0)->header;
    ASSERT_EQ(header.size(), 90U);
    EXPECT_EQ(Readable(header.substr(0, 89)),
              Readable("\0\x48\x10\3\3\0\0\0\1\2\3\4\0\1\0\xA1\1\2\0\0\0\0\0\xE0\0\0\xF0\0\2\0\0\0"
                       "\0\0\0\0\0\0\xFF\xFF\0\0\0\0\0\0\0\0A name beyond si\0\0\0\0\0\0\xFE\0"
                       "BR\0\0\0\4\2\x58\2\x58\xFF\xFF\0\0\0\0\0"s));
    EXPECT_EQ(std::accumulate(header.begin(), header.end(), 0) % 256, 0);
}

// The host gets the header as the printer reads it: the descriptor, the resolution segment and the null segment.
TEST(BitmapFontHeader, ReachesTheHostAsItsDescriptorResolutionSegmentAndNullSegment) {
    struct WriteKeepingDevice : standin::Device {
        void Append(const void* data, u32 size) override {
            writes.emplace_back(static_cast<const char*>(data), size);
            Device::Append(data, size);
        }
        std::vector<std::string> writes;
    } host;
    CPdlPcl5e module;
    standin::Job job(host, module);
    job.StartDoc();
    job.StartPage();
    DrawString(job, host.fonts.Create(), {100, 200}, u"a");

    const auto command =
        std::ranges::find_if(host.writes, [](const std::string& w) { return w.ends_with("\33)s90W"); });
    ASSERT_GE(std::distance(command, host.writes.end()), 4);
    EXPECT_EQ(command[1].size(), 72U);
    EXPECT_EQ(Readable(command[2]), Readable("BR\0\0\0\4\2\x58\2\x58"s));  // 600 dots an inch, across and down
    EXPECT_EQ(Readable(command[3].substr(0, 7)), Readable("\xFF\xFF\0\0\0\0\0"s));
    EXPECT_EQ(command[3].size(), 8U);
}

TEST_F(BitmapFont, RowsAreCompressedOnlyWhenThatIsShorter) {
    Font& font = NewFont();
    font.SetGlyph('a', Striped(20, 1, 0, 0));
    font.SetGlyph('b', Striped(16, 1, 0, 0));
    font.SetGlyph('c', Striped(20, 3, 0, 9));
    font.SetGlyph('d', Striped(800, 257, 255, 766));
    Draw(font, {100, 200}, u"abcd");

    const std::string offsets = "\0\0\xFF\xFE\0\7"s;
    const std::string longRuns = "\xFF\xFF\0\xFF\0\1\x22"s;
    EXPECT_THAT(Blocks(),
                ElementsAre("\4\0\x0E\2"s + offsets + "\0\x14\0\1\0\0"s + "\0\x14"s,
                            "\4\0\x0E\1"s + offsets + "\0\x10\0\1\0\0"s + "\0\0"s,
                            "\4\0\x0E\2"s + offsets + "\0\x14\0\3\0\0"s + "\2\0\x09\x0B"s,
                            "\4\0\x0E\2"s + offsets + "\3\x20\1\1\0\0"s + "\xFF" + longRuns + '\0' + longRuns));
}

TEST_F(BitmapFont, ALargeCharacterGoesOnInAContinuationBlock) {
    Font& font = NewFont();
    font.SetGlyph('a', Noise(800, 520));
    font.SetGlyph('b', Noise(800, 650));
    font.SetGlyph('c', Noise(24, 10917));
    DrawAndExpect(font, u"abc");

    const Printout printout = FinishAndCompare();
    EXPECT_THAT(printout.stream.Values("(sW"), ElementsAre(32767, 19251, 32767, 32251, 32767));
    EXPECT_EQ(printout.stream.All("(sW")[1].text.substr(0, 2), "\4\1");
}

TEST_F(BitmapFont, OnlyWhatThePrinterLacksIsDownloaded) {
    Font& font = NewFont();
    DrawAndExpect(font, u"aab");
    DrawAndExpect(font, u"bac");
    DrawAndExpect(NewFont({.points = 13}), u"a");
    EXPECT_THAT(Readable(Draw(font, {100, 200}, u"ca")),
                EndsWith("<ESC>&t38P<ESC>(0@<ESC>(16385X<ESC>*p100x200Y<80>#<ESC>*p150X<80>!"));

    const Printout printout = Finish();
    EXPECT_EQ(printout.fonts.size(), 2U);
    EXPECT_EQ(printout.stream.Count("(sW"), 4U);
}

// Such a font must find its entry by its names again, or its header, its glyphs and its selection each go to a font
// of their own and nothing prints.
TEST_F(BitmapFont, AFontWithADeviceNumberButNoDeviceFlagKeepsItsEntryAndPrints) {
    Font& font = NewFont();
    font.info.dwDeviceFont = 18;
    DrawAndExpect(font, u"ab");
    DrawAndExpect(font, u"ba");
    const Printout printout = FinishAndCompare();
    EXPECT_EQ(printout.fonts.size(), 1U);
    EXPECT_EQ(printout.stream.Count("(sW"), 2U);
}

TEST_F(BitmapFont, FontsAreEvictedUnderTheBudgetAndComeBackWhenTheyAreNeeded) {
    std::vector<Font*> fonts;
    for (u32 i = 0; i < 9; ++i) {
        fonts.push_back(&NewFont({.points = 10.0F + i}));
        for (const u16 code : {'a', 'b', 'c', 'd', 'e'}) fonts.back()->SetGlyph(code, Noise(800, 600, i * 256 + code));
    }
    for (const size_t i : {0, 1, 2, 3, 4, 5, 0, 6, 7, 8, 0, 1}) {
        DrawAndExpect(*fonts[i], u"abcde");
        if (i != 5) continue;
        job.EndPage();
        job.StartPage();
    }

    // Six fonts of 300,180 bytes fit. Each run makes room for 300,170 bytes, since it asks of the font as the host
    // gives it, which holds no glyphs: on the second page the first font is evicted for its own run and comes back,
    // the next three runs evict the second to the fifth, and the second font comes back at the end.
    const Printout printout = FinishAndCompare();
    EXPECT_EQ(printout.fonts.size(), 11U);
    EXPECT_EQ(printout.stream.Count("*cF"), 5U);
    EXPECT_LE(printout.peakFontMemory, 2000000U);
}

// The memory is asked for with the font as the host gives it, before it is marked for bitmaps.
TEST_F(BitmapFont, ARunReservesForItsFontAsTheHostGivesItEvenWhenThePrinterHoldsItsGlyphs) {
    Font& font = NewFont();
    std::vector<u16> codes;
    for (u16 code = 'a'; code <= 'z'; ++code) {
        font.SetGlyph(code, Noise(800, 600));
        codes.push_back(code);
    }
    Draw(font, {100, 700}, codes);
    // 1,560,558 bytes held, 1,560,506 asked: the printed font 16385 gives way and comes back as 16386.
    const std::string second = Readable(Draw(font, {100, 700}, codes));
    EXPECT_EQ(second.substr(0, 21), "<ESC>*c16385d2f16386D");
    Finish();
}

TEST_F(BitmapFont, AFontThatRunsOutOfCodesStillPrintsEveryGlyph) {
    Font& font = NewFont();
    DrawAndExpect(font, NumberedCodes(font, 1, 29000));
    DrawAndExpect(font, std::vector<u16>{1, 28500, 29000});
    EXPECT_EQ(FinishAndCompare().fonts.size(), 2U);
}

// Codes that one font holds go as one run, whose cursor stays on its line from the first character to the last.
TEST_F(BitmapFont, ALongRunOfGlyphsThatOneFontHoldsIsPrintedWhole) {
    TextRun run(NewFont(), {100, 200}, std::u16string(28001, u'a'));
    for (size_t i = 0; i < run.positions.size(); ++i) run.positions[i] = {100 + static_cast<i32>(i % 40), 200};
    Draw(run);
    const Printout printout = Finish();
    EXPECT_THAT(printout.stream.Values("*pY"), ElementsAre(0, 200));  // the first is the page setup's
    EXPECT_EQ(printout.characters.size(), 28001U);
}

TEST_F(BitmapFont, GlyphIndicesThatWouldShareACodeOrHaveNonePrintTheirOwnGlyphs) {
    Font& font = NewFont({.glyphIndices = true});
    const std::vector<u16> codes{0, 28672, 3584, 28671, 59808, 65535};
    for (const u16 code : codes) font.SetGlyph(code, Numbered(code));
    DrawAndExpect(font, codes);

    const Printout printout = FinishAndCompare();
    EXPECT_EQ(printout.characters[0].code, 128 * 256 + 32);
    EXPECT_EQ(printout.characters[1].code, 144 * 256 + 32);
}

TEST_F(BitmapFont, GlyphsFollowThePagesScale) {
    Font& font = NewFont();
    GlyphImage diagonal = GlyphImage::Blank(6, 4, -3, -5);
    diagonal.bits = {0b10000000, 0b11111100, 0b00101000, 0b11111100};
    font.SetGlyph('a', diagonal);
    font.SetGlyph('b', Striped(3, 1, 0, 1));
    font.SetGlyph('c', GlyphImage::Blank(0, 0));
    job.host.glyphScale = {1 << GlyphScaleInfo::kScaledBit, 0.5F};
    Draw(font, {100, 200}, u"abc");

    const std::vector<PrintedCharacter> printed = Finish().characters;
    ASSERT_EQ(printed.size(), 3U);
    EXPECT_THAT(printed[0].glyph->bitmap.Picture(), ElementsAre("#..", ".##"));
    EXPECT_EQ(printed[0].glyph->left, -1);
    EXPECT_EQ(printed[0].glyph->top, 2);
    EXPECT_THAT(printed[1].glyph->bitmap.Picture(), ElementsAre("#"));
    EXPECT_THAT(printed[2].glyph->bitmap.Picture(), ElementsAre("."));
}

TEST_F(BitmapFont, TurnedGlyphsGoTheWayOfThePagesOrientation) {
    Font& font = NewFont();
    job.host.glyphScale = {1 << GlyphScaleInfo::kRotatedBit, 0.5F};
    Draw(font, {500, 500}, u"F");
    job.settings.devMode.dmOrientation = 2;
    Draw(font, {500, 500}, u"L");
    // A device mode that the host does not give names no portrait page: the glyphs turn as for any other.
    job.settings.missing.devMode = true;
    Draw(font, {500, 500}, u"J");

    const std::vector<PrintedCharacter> printed = Finish().characters;
    EXPECT_EQ(printed.at(0).glyph->bitmap, DotsOf(font.GlyphOf('F')->Image(GlyphRotation::Backward)));
    EXPECT_EQ(printed.at(1).glyph->bitmap, DotsOf(font.GlyphOf('L')->Image(GlyphRotation::Forward)));
    EXPECT_EQ(printed.at(2).glyph->bitmap, DotsOf(font.GlyphOf('J')->Image(GlyphRotation::Forward)));
}

// The run is measured in one turn and printed in the other. A glyph that only the printed turn makes too large for a
// character is left out: the character could not say its size, and no buffer has to hold its bits.
TEST_F(BitmapFont, AGlyphTooLargeForACharacterOnlyInThePrintedTurnIsLeftOut) {
    Font& font = NewFont();
    job.host.glyphScale = {1 << GlyphScaleInfo::kRotatedBit, 1.0F};
    font.GlyphOf('a')->SetTurned(GlyphRotation::Backward, GlyphImage{{{}, 0, -2000000, 2000000, 2000000}, {}});
    Draw(font, {500, 500}, u"ab");

    // Its code is printed all the same, as that of a glyph that the host lacks would be.
    job.EndPage();
    job.EndDoc();
    const Printout printout = PrintJob(job.host.output);
    ASSERT_EQ(printout.fonts.size(), 1U);
    ASSERT_EQ(printout.fonts[0]->glyphs.size(), 1U);
    EXPECT_EQ(printout.fonts[0]->glyphs.begin()->second->bitmap,
              DotsOf(font.GlyphOf('b')->Image(GlyphRotation::Backward)));
}

// A size below 0 has no dots: sizing a buffer or a character by it would ask for some four billion.
TEST_F(BitmapFont, AGlyphOfANegativeSizeHasNoDots) {
    Font& font = NewFont();
    for (const char16_t code : {u'a', u'b'}) {
        GlyphImage image = GlyphImage::Blank(8, 8, 0, -8);
        image.bits.assign(8, 0xFF);
        (code == u'a' ? image.record.nWidth : image.record.nHeight) = -8;
        font.SetGlyph(code, image);
    }
    Draw(font, {100, 200}, u"abc");
    const Printout printout = Finish();
    ASSERT_EQ(printout.characters.size(), 3U);
    EXPECT_EQ(printout.characters[0].glyph->bitmap.CountInk(), 0U);
    EXPECT_EQ(printout.characters[1].glyph->bitmap.CountInk(), 0U);
    EXPECT_EQ(printout.characters[2].glyph->bitmap, DotsOf(font.GlyphOf('c')->Image()));
}

// A device mode without a vertical resolution leaves the glyphs at the page's, which the header must give.
TEST_F(BitmapFont, AResolutionThatTheDeviceModeLacksIsThePrintQuality) {
    for (const i16 resolution : {0, -600}) {
        job.settings.devMode.dmYResolution = resolution;
        Draw(NewFont({.points = resolution == 0 ? 10.0F : 14.0F}), {100, 200}, u"a");
    }
    const Printout printout = Finish();
    ASSERT_EQ(printout.fonts.size(), 2U);
    EXPECT_EQ(printout.fonts[0]->resolution, 600);
    EXPECT_EQ(printout.fonts[1]->resolution, 600);
}

TEST_F(BitmapFont, OnlyTheFirstPositionIsClampedAndOnlyWhenTheJobAsks) {
    Font& font = NewFont();
    EXPECT_THAT(Readable(Draw(font, {-5, 200}, u"cc")), EndsWith("<ESC>*p-5x200Y<80>!<ESC>*p45X<80>!"));
    job.settings.job.dTextClampX = 1;
    EXPECT_THAT(Readable(Draw(font, {-5, 200}, u"cc")), EndsWith("<ESC>*p0x200Y<80>!<ESC>*p45X<80>!"));
}

// A host may keep the job-record list's block apart from the current job settings; the text rules are the latter's.
TEST_F(BitmapFont, FollowsTheClampAndTheClipOfTheCurrentJobSettings) {
    Font& font = NewFont();
    for (const bool current : {false, true}) {
        const auto setRules = [&](f64 clamp, u16 clipFlags) {
            JobSettings rules = job.settings.job;
            rules.dTextClampX = clamp;
            rules.wClipFlags = clipFlags;
            (current ? job.settings.job : job.settings.jobListEntry.emplace(job.settings.job)) = rules;
        };
        setRules(1, 0);
        EXPECT_EQ(Readable(Draw(font, {-5, 200}, u"c")).find("<ESC>*p0x200Y") != std::string::npos, current);
        // Cut by the clip, the run goes as graphics when the clip is to be followed.
        setRules(0, 1);
        TextRun run(font, {5, 200}, u"c");
        standin::Clip clip{{0, 0, 10, 999}};
        run.params.pClip = &clip;
        EXPECT_EQ(Readable(Draw(run)).find("1A<ESC>*b") != std::string::npos, current);
    }
}

TEST_F(BitmapFont, AnEmptyRunDrawsNothingNotEvenTheBackground) {
    TextRun run(NewFont(), {100, 200}, std::vector<u16>{0, 'a'});
    const Rect background{0, 0, 99, 99};
    run.params.prcOpaque = &background;
    run.params.pOpaqueBrush = &run.brush;
    EXPECT_EQ(Readable(Draw(run)), "");
}

// A glyph that the host lacks, or gives without the record of its bitmap, has no size and no bits to send, but the
// others of the run have theirs: the run gets its background and its other glyphs. The glyph's code is printed all
// the same, as that of a glyph left out of the download is, and this printer stops at it: so a job for each way.
TEST(BitmapFontGlyphs, OneThatTheHostLacksOrGivesWithoutItsRecordIsLeftOutAlone) {
    for (const bool givesGlyph : {true, false}) {
        TestJob job;
        job.StartDoc();
        job.StartPage();
        Font& font = job.host.fonts.Create();
        if (givesGlyph) {
            font.GlyphOf('b')->givesRecord = false;
        } else {
            font.SetGlyph('b', std::nullopt);
        }
        TextRun run(font, {100, 200}, u"abc");
        const Rect background{0, 0, 9, 9};
        run.params.prcOpaque = &background;
        run.params.pOpaqueBrush = &run.brush;
        run.Draw(job);
        job.EndPage();
        job.EndDoc();

        const Printout printout = PrintJob(job.host.output);
        EXPECT_EQ(printout.stream.Count("*cP"), 1U);
        ASSERT_EQ(printout.fonts.size(), 1U);
        std::vector<Dots> downloaded;
        for (const auto& [code, glyph] : printout.fonts[0]->glyphs) downloaded.push_back(glyph->bitmap);
        EXPECT_THAT(downloaded, ElementsAre(DotsOf(font.GlyphOf('a')->Image()), DotsOf(font.GlyphOf('c')->Image())));
        ASSERT_FALSE(printout.characters.empty());
        EXPECT_EQ(printout.characters[0].x, 100);
        EXPECT_EQ(printout.characters[0].glyph->bitmap, DotsOf(font.GlyphOf('a')->Image()));
    }
}

// Only a first code of 0 makes a run empty, so a count of 0 paints the background and selects the font. The host
// gives no code and no position then: none is read, not up to a 0 after them nor glyph index 0, so nothing is
// downloaded and nothing printed.
TEST_F(BitmapFont, ARunOfNoCodesGetsItsBackgroundAndItsFontButNoGlyph) {
    const Rect background{0, 0, 99, 99};
    for (const bool glyphIndices : {false, true}) {
        TextRun run(NewFont({.glyphIndices = glyphIndices}), {100, 200}, std::vector<u16>{'a', 'b', 0});
        run.params.nCount = 0;
        run.params.prcOpaque = &background;
        run.params.pOpaqueBrush = &run.brush;
        Draw(run);
        run.params.pwCodes = nullptr;
        run.params.pPositions = nullptr;
        Draw(run);
    }
    const Printout printout = Finish();
    EXPECT_EQ(printout.stream.Count("*cP"), 4U);
    EXPECT_EQ(printout.Page().InkBounds(), (DotBox{0, 0, 100, 100}));
    // Each font is first asked for as the host gives it, then as marked for bitmaps: the second entry is selected.
    EXPECT_THAT(printout.stream.Values("(X"), ElementsAre(16385, 16387));
    EXPECT_EQ(printout.stream.Count(")sW"), 0U);
    EXPECT_EQ(printout.stream.Count("(sW"), 0U);
    EXPECT_TRUE(printout.characters.empty());
}

}  // namespace
}  // namespace pcl5e::test
