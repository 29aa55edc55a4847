// The manual-duplex guide page, as drawn on the host's bitmap and as the printer's own VERBALINE drawing.
#include <gmock/gmock.h>

#include <algorithm>

#include "module/pdl_init.h"
#include "standin/device.h"
#include "tests/harness/fake_platform/fake_platform.h"

namespace pcl5e::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// Letter at 600 dpi, on a host whose strings are their own numbers.
class GuidePage : public testing::Test, protected standin::Device {
protected:
    // The fixture is itself the device handed to CPDLInit, so a test changes the host by changing
    // its members. At 600 dpi, 5100 by 6600 dots are the 8.5 by 11 inches of Letter. Each string
    // is replaced by its own number, so a "2200" in the expected output tells which string was
    // asked for.
    GuidePage() {
        settings.SelectPaper(Paper::Letter);
        pageSurface.Reset({5100, 6600});
        for (auto& [id, text] : settings.strings) text = WidenBytes(std::to_string(id));
        guide.makeSystemBitmap = [this](const BITMAPINFOHEADER& header, const RGBQUAD*) {
            // The new buffer starts as zeros, so a test that finds 0xFF in each byte knows that
            // the page was cleared to its end. The size is taken from the header, which must have
            // a positive height here.
            bits = std::vector<u8>(PaddedRowBytes(header.biWidth, header.biBitCount) * header.biHeight);
            return std::make_shared<standin::SystemBitmap>(standin::SystemBitmap{&bits, bits.data()});
        };
    }

    // Drawing must send nothing to the printer. The recorded lines are moved out, leaving the
    // record empty, so a second Draw in the same test returns its own lines alone.
    std::vector<std::string> Draw() {
        EXPECT_EQ(CPDLInit().DrawDuplexGuidePage(*this, guide), !expectsFailure);
        EXPECT_EQ(output, "");
        return std::exchange(Machine().canvasLines, {});
    }

    // The count restarts for each call because the sheet must reach the device in one single
    // write.
    std::string Send() {
        writes = 0;
        EXPECT_EQ(CPDLInit().SendVerbalineDuplexGuidePage(*this), 1U);
        EXPECT_EQ(writes, 1);
        return TakeOutput();
    }

    // The orientation is set both in the page flags, as a 2 from bit 4, and in the device mode.
    // The surface gets the size of the turned page.
    void TurnToLandscape(Size surfaceSize) {
        pageInfo.dwPageFlags |= 2 << 4;
        settings.devMode.dmOrientation = 2;
        pageSurface.Reset(surfaceSize);
    }

    // Counts the write and passes it on, so the output is still collected as usual.
    void Append(const void* data, u32 size) override {
        ++writes;
        Device::Append(data, size);
    }

    standin::Surface guide;
    std::vector<u8> bits;
    bool expectsFailure = false;
    int writes = 0;
};

using DrawnGuidePage = GuidePage;
using VerbalineGuidePage = GuidePage;

TEST_F(DrawnGuidePage, OfALetterSheetBoundOnTheLongEdge) {
    // Font heights are points times 600 / 72, cut to whole dots: 30 points are 250, 45 are 375 and
    // 20 are 166. The black boxes lie 30 dots right of and below the outlined ones and are drawn
    // before them, as their shadows. Each arrow starts at its tip, and since y grows downward, a
    // tip at 3150 below a shaft at 2400 points down. The instructions are 225 dots apart.
    EXPECT_THAT(Draw(), ElementsAre("centred 0,500 5100,1000 Arial/0/250/bold u\"2200\"", "black 375,900 4725,1012",
                                    "black 405,1230 4755,2130", "box 375,1200 4725,2100 outline 3",
                                    "centred 0,1125 5100,1875 Arial/0/375/bold u\"2201\"",
                                    "centred 0,1709 5100,2041 Arial/0/166 u\"2208\"",
                                    "gray 105 2550,3150 2850,2850 2700,2850 2700,2400 2400,2400 2400,2850 2250,2850",
                                    "gray 105 1800,3900 2100,3600 1950,3600 1950,3150 1650,3150 1650,3600 1500,3600",
                                    "gray 105 3300,3900 3600,3600 3450,3600 3450,3150 3150,3150 3150,3600 3000,3600",
                                    "gray 105 1050,4650 1350,4350 1200,4350 1200,3900 900,3900 900,4350 750,4350",
                                    "gray 105 2550,4650 2850,4350 2700,4350 2700,3900 2400,3900 2400,4350 2250,4350",
                                    "gray 105 4050,4650 4350,4350 4200,4350 4200,3900 3900,3900 3900,4350 3750,4350",
                                    "black 405,4830 4755,5955", "box 375,4800 4725,5925 outline 3",
                                    "text 600,4875 Arial/0/200 u\"2202\"", "text 600,5100 Arial/0/200 u\"2203\"",
                                    "text 600,5325 Arial/0/200 u\"2204\"", "text 600,5550 Arial/0/200 u\"2205\""));
    EXPECT_EQ(engine.syncs, 1);
}

TEST_F(DrawnGuidePage, PointsUpForTheShortEdgeAndKeepsItsNote) {
    // Here the arrow's tip has the smallest y. The headline changes from 2201 to 2209, while the
    // note stays 2208.
    settings.job.wBinding = 0xC003;
    EXPECT_THAT(Draw(),
                AllOf(Contains(EndsWith("/375/bold u\"2209\"")), Contains(EndsWith("/166 u\"2208\"")),
                      Contains("gray 105 2550,2400 2850,2700 2700,2700 2700,3150 2400,3150 2400,2700 2250,2700")));
}

// 4960 by 7015 dots: 583.53 across and 637.73 down for each inch of the design.
TEST_F(DrawnGuidePage, IsStretchedToThePaperAndEachLineStepsFromTheOneAbove) {
    settings.SelectPaper(Paper::A4);
    // 0.625 inch times 583.53 is 364.7, cut to 364. A line steps by 0.375 inch, 239 dots, so the
    // fourth instruction is at 5181 + 3 * 239 = 5898. The 24-point font grows with the height,
    // from 200 to 212.
    EXPECT_THAT(Draw(), AllOf(Contains("black 364,956 4595,1075"), Contains("text 583,5181 Arial/0/212 u\"2202\""),
                              Contains("text 583,5898 Arial/0/212 u\"2205\"")));
}

TEST_F(DrawnGuidePage, TakesItsFontsFromTheLanguage) {
    // Both full identifiers such as 0x0407 and bare primary languages such as 10 occur. The number
    // after each face is its Windows character set, for example 128 for Shift-JIS.
    const struct {
        u16 languageId;
        std::string font;
        int title, headline, instructions;  // in points
    } cases[] = {
        {0x0411, "MS PGothic/128/", 30, 45, 24},
        {2, "Arial/0/", 25, 30, 20},
        {6, "Arial/0/", 30, 40, 24},
        {0x0407, "Arial/0/", 20, 45, 20},
        {8, "Arial/161/", 25, 30, 18},
        {10, "Arial/0/", 24, 27, 22},
        {12, "Arial/0/", 28, 40, 18},
        {16, "Arial/0/", 28, 40, 18},
        {18, "Gulim/129/", 30, 45, 24},
        {19, "Arial/0/", 26, 35, 21},
        {21, "Arial/0/", 22, 35, 24},
        {22, "Arial/0/", 25, 35, 18},
        {25, "Arial/0/", 25, 30, 18},
        {30, "Microsoft Sans Serif/222/", 30, 45, 24},
        {39, "Arial/0/", 25, 45, 24},
        {41, "Microsoft Sans Serif/178/", 30, 45, 24},
        {192, "SimSun/134/", 30, 45, 24},
        {193, "MingLiU/136/", 30, 45, 24},
    };
    // A tiny bitmap is enough: the font sizes follow the paper and resolution, not the surface.
    pageSurface.Reset({8, 8});
    for (const auto& c : cases) {
        settings.languageId = c.languageId;
        const auto line = [&](int points, const char* rest) {
            // Whole-number division, as in the page itself: 25 points are 15000 / 72, which gives
            // 208.
            return Contains(EndsWith(c.font + std::to_string(points * 600 / 72) + rest));
        };
        // The note is 20 points in each of these languages, unlike the other three sizes.
        EXPECT_THAT(Draw(), AllOf(line(c.title, "/bold u\"2200\""), line(c.headline, "/bold u\"2201\""),
                                  line(20, " u\"2208\""), line(c.instructions, " u\"2205\"")))
            << c.languageId;
    }
}

TEST_F(DrawnGuidePage, OnTheAnsiPlatformHasNarrowTextsAndRightToLeftOnesEndAtTheMargin) {
    // Code page 1255 is Hebrew, in which U+05D0 is the single byte 0xE0 expected below.
    Machine().ansiCodePage = 1255;
    settings.platformKind = PlatformKind::Ansi;
    settings.driver.bLanguageOverride = 1;
    settings.driver.dwLanguage = 0x040D;
    settings.strings[2203] = u"\u05D0";
    EXPECT_THAT(Draw(), Contains("right-to-left 375,5100 4425,5212 Ms Sans Serif/178/200 \"\xE0\""));

    // With 2 in place of 1 the language set in the driver no longer counts, and the text is back
    // in Arial from the left.
    settings.driver.bLanguageOverride = 2;
    EXPECT_THAT(Draw(), Contains("text 600,4875 Arial/0/200 \"2202\""));
}

TEST_F(DrawnGuidePage, TakesItsFaceFromTheSettingsAndItsTextFunctionsFromTheDevice) {
    settings.languageId = 41;
    // The two platform kinds are set against each other to show which one decides what. The
    // settings' kind picks the face name, and the device's kind picks wide or narrow text, seen in
    // the u before the quotes.
    settings.platformKind = PlatformKind::Ansi;
    platformKind = PlatformKind::Nt;
    EXPECT_THAT(Draw(), Contains("right-to-left 375,4875 4425,4987 Ms Sans Serif/178/200 u\"2202\""));
    settings.platformKind = PlatformKind::Nt;
    platformKind = PlatformKind::Ansi;
    EXPECT_THAT(Draw(), Contains("right-to-left 375,4875 4425,4987 Microsoft Sans Serif/178/200 \"2202\""));
}

TEST_F(DrawnGuidePage, OfALandscapeJobIsUprightAndClearedToItsLastByte) {
    // The portrait drawing is the reference: a landscape job must give the same lines on a sheet
    // with its sides swapped.
    const std::vector<std::string> portrait = Draw();
    // A header may leave the image size to be worked out from the sides.
    pageSurface.header.biSizeImage = 0;
    EXPECT_EQ(Draw(), portrait);
    EXPECT_THAT(bits, Each(0xFF));
    // With their padding the upright rows take more bytes than the page's, then fewer.
    for (const Size page : {Size{64, 33}, Size{33, 64}}) {
        TurnToLandscape(page);
        EXPECT_EQ(Draw(), portrait);
        EXPECT_EQ(guide.GetSize(), (Size{page.cy, page.cx}));
        EXPECT_EQ(guide.header.biSizeImage, bits.size());
        EXPECT_THAT(bits, Each(0xFF));
    }
}

TEST_F(DrawnGuidePage, OfATopDownPageLiesBottomUpAsTheBlitReadsIt) {
    const std::vector<std::string> portrait = Draw();
    // A negative height marks a bitmap whose first row is the top one. The guide's own header must
    // have the positive height.
    pageSurface.header.biHeight = -6600;
    EXPECT_EQ(Draw(), portrait);
    EXPECT_EQ(guide.header.biHeight, 6600);
    // 5100 dots at one bit each are 638 bytes, padded to 640 for a multiple of four.
    EXPECT_EQ(guide.header.biSizeImage, 640U * 6600);

    TurnToLandscape({6600, 5100});
    pageSurface.header.biHeight = -5100;
    EXPECT_EQ(Draw(), portrait);
    EXPECT_EQ(guide.GetSize(), (Size{5100, 6600}));
    EXPECT_THAT(bits, Each(0xFF));
}

TEST_F(DrawnGuidePage, TakesThePagesColoursButNoMoreThanItsDepthHas) {
    pageSurface.Reset({8, 8}, 4);
    // At 4 bits a dot the last colour is entry 15. Entry 16 is marked as well, to show that the
    // copying stops before it although biClrUsed asks for far more.
    pageSurface.colors[15].rgbRed = pageSurface.colors[16].rgbRed = 77;
    pageSurface.header.biClrUsed = 100000;
    Draw();
    EXPECT_EQ(guide.header.biBitCount, 4);
    EXPECT_EQ(guide.colors[15].rgbRed, 77);
    EXPECT_EQ(guide.colors[16].rgbRed, 0);

    // Either surface without a table: the sheet is still drawn, and the guide keeps its own colours.
    guide.colors[15].rgbRed = 0;
    for (bool* present : {&pageSurface.hasColorTable, &guide.hasColorTable}) {
        *present = false;
        EXPECT_THAT(Draw(), Contains(EndsWith("u\"2205\"")));
        *present = true;
    }
    EXPECT_EQ(guide.colors[15].rgbRed, 0);
}

// The host makes the guide's bitmap in whatever format the page has, however deep.
TEST_F(DrawnGuidePage, TakesThePagesDepthWhateverItIs) {
    pageSurface.Reset({8, 8});
    pageSurface.header.biBitCount = 64;
    EXPECT_THAT(Draw(), Contains(EndsWith("u\"2205\"")));
    EXPECT_EQ(guide.header.biBitCount, 64);
    // 8 dots of 8 bytes are 64 bytes a row, and 8 rows make 512.
    EXPECT_EQ(guide.header.biSizeImage, 8U * 8 * 8);
    EXPECT_THAT(bits, AllOf(testing::SizeIs(512), Each(0xFF)));
}

TEST_F(DrawnGuidePage, IsNotDrawnWithoutWhatItNeeds) {
    expectsFailure = true;
    // One thing is missing at a time. Each flag is put back before the next, so every refusal has
    // a single cause.
    for (bool* present : {&hasEngine, &hasSettings, &guide.hasBits, &pageSurface.hasHeader, &guide.hasHeader}) {
        *present = false;
        EXPECT_THAT(Draw(), IsEmpty());
        *present = true;
    }
    // Beside the zero and negative widths, INT32_MIN is a height whose sign cannot be turned in 32
    // bits, and the last pair would overflow the image size.
    for (const Size impossible : {Size{0, 8}, Size{-8, 8}, Size{8, INT32_MIN}, Size{INT32_MAX, INT32_MAX}}) {
        pageSurface.header.biWidth = impossible.cx;
        pageSurface.header.biHeight = impossible.cy;
        EXPECT_THAT(Draw(), IsEmpty());
    }
    pageSurface.Reset({8, 8});
    // The page is valid again here, so the refusal comes from the guide having no means of making
    // a bitmap.
    guide.Reset({});
    guide.makeSystemBitmap = nullptr;
    EXPECT_THAT(Draw(), IsEmpty());
}

TEST_F(VerbalineGuidePage, BoundOnTheLongEdge) {
    // The steps add up to zero both ways, so the outline closes at the tip where PMZP put it. Its
    // first step goes up, so the arrow points down.
    const std::string outline =
        "PDRP 1.25,  -1.5, -0.75, 0,"
        "0,  -1.5, -1,    0,"
        "0,   1.5, -0.75, 0,"
        "1.25,   1.5;";
    // The spacing is part of what is compared: the tab after one MZP, the two spaces before one
    // FILL and the space after the last EXIT must stay as they are.
    EXPECT_EQ(
        Send(),
        "!R! RES; UNIT C;CSET  9U;MZP 3.5, 3;SFNT 'Arial', 30;TEXT \"8920 \";"
        "MZP 1, 3.25;BOX 18.5, 0.3; BLK 18.5, 0.5; PAT 9;"
        "MZP 1, 4.5;BOX 18.5, 4;MZP 1.1, 8.5; SPD 0.15; DRP 18.5, 0, 0, -3.9;"
        "MZP 3, 6.5; SFNT 'Arial', 45;TEXT \"8921\";MZP 6, 7.5;SFNT 'Arial', 20;TEXT \"8928\";"
        "NEWP;PMZP 10.5, 12.5;" +
            outline + "GPAT 0.875; FILL;NEWP;PMZP 7, 15;" + outline + "GPAT 0.625; FILL;NEWP;PMZP 14, 15;" + outline +
            "GPAT 0.625; FILL;NEWP;PMZP 4, 18;" + outline + "GPAT 0.375;  FILL;NEWP;PMZP 10.5, 18;" + outline +
            "GPAT 0.375; FILL;NEWP;PMZP 16.5, 18;" + outline +
            "GPAT 0.375; FILL;"
            "SLS 0.8;SFNT 'Arial', 24;MZP \t1, 20; SPD 0.02; BOX 18.5, 5;MZP 1.1, 25; SPD 0.15;DRP 18.45, 0, 0, -4.9;"
            "MZP 1.8, 21; TEXT \"8922\";MZP 1.8, 22; TEXT \"8923\";MZP 1.8, 23; TEXT \"8924\";"
            "MZP 1.8, 24; TEXT \"8925\";PAGE; EXIT; ");
}

TEST_F(VerbalineGuidePage, BoundOnTheShortEdgeHasItsOwnTextsAndArrows) {
    settings.job.wBinding = 0x4003;
    // The first step now goes down from the tip, so the arrow points up.
    const std::string outline =
        "PDRP 1,  1.5,  -0.5, 0,"
        "0,  1.5,    -1, 0,"
        "0, -1.5,  -0.5, 0,"
        "1, -1.5;";
    // The note changes too, from 8928 to 8927, unlike on the drawn page. The tips move up with the
    // arrows, the first from 12.5 to 9.
    EXPECT_THAT(Send(), HasSubstr("TEXT \"8929\";MZP 6, 7.5;SFNT 'Arial', 20;TEXT \"8927\";"
                                  "NEWP;PMZP 10.5, 9;" +
                                  outline + "GPAT 0.875; FILL;NEWP;PMZP 7, 12;" + outline +
                                  "GPAT 0.625; FILL;NEWP;PMZP 14, 12;" + outline + "GPAT 0.625; FILL;NEWP;PMZP 4, 15;" +
                                  outline + "GPAT 0.375; FILL;NEWP;PMZP 10.5, 15;" + outline +
                                  "GPAT 0.375; FILL;NEWP;PMZP 16.5, 15;" + outline + "GPAT 0.375; FILL;SLS 0.8;"));
}

TEST_F(VerbalineGuidePage, HasAFixedLengthApartFromItsTexts) {
    settings.strings.clear();
    EXPECT_EQ(Send().size(), 1123U);
    settings.job.wBinding = 3;
    // It is 64 shorter than the long-edge form: each of the six outlines saves 10, writing 9 for
    // 12.5 saves 3, and the doubled space before one FILL saves 1.
    EXPECT_EQ(Send().size(), 1059U);
    // Without its settings service the host has neither texts nor a binding to give: the sheet of the long edge.
    hasSettings = false;
    EXPECT_EQ(Send().size(), 1123U);
}

TEST_F(VerbalineGuidePage, IsTranslatedOnlyIntoWesternLanguages) {
    const struct {
        u16 languageId;
        // The sizes are not those of the drawn page throughout: language 22 has a title of 28 here
        // and 25 there, and its note is 18, not 20. Language 17 keeps the 892 series, as the
        // default does.
        std::string series, title, headline, note, instructions;
    } cases[] = {
        {0x0407, "220", "20", "45", "20", "20"}, {10, "220", "24", "27", "19", "22"},
        {12, "220", "28", "40", "20", "18"},     {16, "220", "28", "40", "20", "18"},
        {19, "220", "26", "35", "20", "21"},     {22, "220", "28", "37", "18", "18"},
        {17, "892", "30", "45", "20", "24"},
    };
    for (const auto& c : cases) {
        settings.languageId = c.languageId;
        EXPECT_THAT(Send(), AllOf(HasSubstr("'Arial', " + c.title + ";TEXT \"" + c.series + "0 \";"),
                                  HasSubstr("'Arial', " + c.headline + ";TEXT \"" + c.series + "1\";"),
                                  HasSubstr("'Arial', " + c.note + ";TEXT \"" + c.series + "8\";"),
                                  HasSubstr("SLS 0.8;SFNT 'Arial', " + c.instructions + ";"),
                                  HasSubstr("TEXT \"" + c.series + "5\";PAGE;")));
    }
}

TEST_F(VerbalineGuidePage, KeepsTheHostsTextsInsideTheirCommands) {
    Machine().ansiCodePage = 932;
    // A double quote would end the TEXT string, so it becomes an apostrophe, and then the EXIT
    // inside is plain text. The escape below becomes a space, while tab and line breaks pass
    // through.
    settings.strings[8922] = u"Press \"Go\"; EXIT;";
    settings.strings[8923] =
        u"2.\tTurn\r\n\x1B"
        u"E";
    // Each of these characters is two bytes in code page 932. The text is cut to 258 bytes, 129
    // whole characters, so that no character is split.
    settings.strings[8924] = std::u16string(300, u'あ');
    std::string longest;
    while (longest.size() < 258) longest += "\x82\xA0";
    EXPECT_THAT(Send(),
                HasSubstr("TEXT \"Press 'Go'; EXIT;\";MZP 1.8, 22; TEXT \"2.\tTurn\r\n E\";MZP 1.8, 23; TEXT \"" +
                          longest + "\";"));
}

// The texts share one buffer, cleared before the first: a host that writes nothing for a text it lacks leaves the
// text before it there, and one that writes the whole buffer without its zero has it end at the buffer's edge.
class ReusedTextBuffer : public GuidePage {
protected:
    ReusedTextBuffer() {
        settings.loadString = [this](u32 id, char16_t* buffer, u32 capacity) {
            // Fills the whole buffer without a terminating zero, for the last instruction of
            // either series.
            if (id % 10 == 5) {
                std::fill_n(buffer, capacity, u'x');
                return;
            }
            const auto text = settings.strings.find(id);
            // copy returns the number of characters written, so the zero goes right after them. A
            // text that is not found leaves the buffer untouched.
            if (text != settings.strings.end()) buffer[text->second.copy(buffer, capacity - 1)] = 0;
        };
        // The drawn page reads the first series and the VERBALINE form the second, so both get the
        // same gaps.
        for (const u32 series : {2200, 8920}) {
            settings.strings.erase(series);      // the title, first of all
            settings.strings.erase(series + 4);  // the third instruction
            // Shorter than the text before it, so any leftover would show if the reader went past
            // the terminating zero.
            settings.strings[series + 2] = u"The longer first instruction";
            settings.strings[series + 3] = u"Next";
        }
    }

    // One less than the buffer, which is where a text without its zero must end.
    const std::string filled = std::string(kMaxPath - 1, 'x');
};

TEST_F(ReusedTextBuffer, OnTheDrawnPage) {
    // The missing title is empty because nothing came before it in the cleared buffer. The missing
    // third instruction repeats "Next" from the second.
    EXPECT_THAT(Draw(),
                AllOf(Contains("centred 0,500 5100,1000 Arial/0/250/bold u\"\""),
                      Contains("text 600,4875 Arial/0/200 u\"The longer first instruction\""),
                      Contains("text 600,5100 Arial/0/200 u\"Next\""), Contains("text 600,5325 Arial/0/200 u\"Next\""),
                      Contains("text 600,5550 Arial/0/200 u\"" + filled + "\"")));
}

TEST_F(ReusedTextBuffer, InTheVerbalineForm) {
    // The space in the empty title's TEXT is the one that the command itself puts after the title.
    EXPECT_THAT(Send(), AllOf(HasSubstr("SFNT 'Arial', 30;TEXT \" \";"),
                              HasSubstr("MZP 1.8, 21; TEXT \"The longer first instruction\";"
                                        "MZP 1.8, 22; TEXT \"Next\";MZP 1.8, 23; TEXT \"Next\";"
                                        "MZP 1.8, 24; TEXT \"" +
                                        filled + "\";PAGE;")));
}

}  // namespace
}  // namespace pcl5e::test
