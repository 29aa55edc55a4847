// The text operation as a whole: command text, what is dropped, and what every way of printing has to do.
#include "tests/text/text_page.h"

namespace pcl5e::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

using TextOut = TextPage;

TEST_F(TextOut, CommandTextGoesOutRawInTheOemCodePageWhereverItLies) {
    // The run starts 9000 dots left of and above the page and is sent all the same. U+00E9 goes
    // out as the byte 82 of the OEM code page, not as the E9 that it would be in Windows-1252.
    EXPECT_THAT(Readable(Draw(NewFont({.family = u"VERBALINE"}), {-9000, -9000}, u"!R! CMNT \u00E9; EXIT;")),
                EndsWith("<ESC>(s1p12v0s0B<ESC>&t38P<ESC>(19U<ESC>(16384X!R! CMNT <82>; EXIT;"));

    // The resident font is selected by its typeface number, not by a font ID as above. The whole
    // output is compared here: the escape and the form feed pass through unchanged, and no cursor
    // move comes before them.
    Font& last = NewFont({.family = u"VERBALINE", .resident = true});
    EXPECT_EQ(Readable(Draw(last, {100, 200}, u"\x1B&l1H\f")),
              "<ESC>(s1p12v0s0B<ESC>&t0P<ESC>(19U<ESC>(s4099T<ESC>&l1H<FORMFEED>");
}

// A count below 1 gives no code: none is read, where a count cut to 16 bits would read 65,535 of them.
TEST_F(TextOut, CommandTextOfACountBelowOneSendsOnlyItsSelection) {
    TextRun run(NewFont({.family = u"VERBALINE", .resident = true}), {100, 200}, u"!R! EXIT;");
    // The text stays in place behind the count, so any code that was read in spite of it would
    // show up after the selection.
    run.params.nCount = -1;
    EXPECT_THAT(Readable(Draw(run)), EndsWith("<ESC>(19U<ESC>(s4099T"));
}

TEST_F(TextOut, CommandTextIsNeverSentIntoHpGl2) {
    // At 90 degrees the output is in HP-GL/2 when the text is due. The semicolon ends the last
    // HP-GL/2 command and <ESC>%1A returns to PCL, where the text can act as commands.
    Font& font = NewFont({.family = u"VERBALINE", .escapement = 900, .resident = true});
    EXPECT_THAT(Readable(Draw(font, {100, 200}, u"!R! EXIT;")), EndsWith(";<ESC>%1A!R! EXIT;"));
}

TEST_F(TextOut, NoOtherFaceCarriesCommands) {
    // Each run misses the command face by one thing: the case of its name, its character set, or
    // the name altogether. An escape sent raw would start a command, so it has to arrive as a
    // printed character.
    Draw(NewFont({.family = u"Verbaline"}), {100, 200}, u"\x1B");
    Draw(NewFont({.family = u"VERBALINE", .resident = true, .charSet = CharSet::ShiftJis}), {100, 200}, u"\x1B");
    Font& unnumbered = NewFont({.family = u"Arial", .resident = true});
    // With the number 0 and an empty list of device fonts there is no entry to find for this font,
    // and its text must still be printed.
    unnumbered.info.dwDeviceFont = 0;
    job.settings.deviceFonts->fonts.clear();
    Draw(unnumbered, {100, 200}, u"\x1B");
    EXPECT_EQ(Finish().characters.size(), 3U);
}

// A count beyond 16 bits is not cut to its low bits: 65,537 codes are not one. So every code is printed in a device
// font, looked up and printed in a bitmap font, and sent as command text.
TEST_F(TextOut, ARunOfMoreCodesThanSixteenBitsCountIsPrintedWhole) {
    // The single 'b' at the end tells the last code from all the others, so a run that was cut
    // short cannot pass for a whole one.
    const std::u16string text = std::u16string(65536, u'a') + u'b';
    Font& device = NewFont({.family = u"Courier", .resident = true});
    Font& bitmap = NewFont({.family = u"Courier"});
    Font& command = NewFont({.family = u"VERBALINE", .resident = true});
    for (Font* font : {&device, &bitmap}) {
        TextRun run(*font, {100, 200}, text);
        // With every code at the same point the run stays on the page, however many codes it has.
        std::ranges::fill(run.positions, Point{100, 200});
        Draw(run);
    }
    EXPECT_THAT(Draw(command, {100, 200}, text), EndsWith(std::string(65536, 'a') + 'b'));

    const Printout printout = Finish();
    // The command text counts too: it holds no commands, so the printer prints it as characters.
    // The three runs of 65,537 codes end at the indices 65,536, 131,073 and 196,610.
    ASSERT_EQ(printout.characters.size(), 3 * text.size());
    EXPECT_EQ(printout.characters[text.size() - 1].code, 'b');
    EXPECT_EQ(printout.characters[3 * text.size() - 1].code, 'b');
    // The soft font's codes are its own, and its glyphs are the host's.
    const PrintedCharacter& lastBitmap = printout.characters[2 * text.size() - 1];
    // The glyph is read through on the next line, so the test has to stop here if the printer had
    // none for this character.
    ASSERT_TRUE(lastBitmap.glyph);
    EXPECT_EQ(lastBitmap.glyph->bitmap, DotsOf(bitmap.GlyphOf('b')->Image()));
}

TEST_F(TextOut, ARunWhoseBoxMissesThePrintableAreaIsDropped) {
    const Size area = job.settings.PrintableArea(1);
    job.settings.job.bForcePortrait = 1;
    // The edges are not treated alike. A box may begin exactly at the width and height of the
    // area, but not a dot beyond. On the other side a right edge of 0 still prints and -1 does
    // not, while a bottom edge of -1 still prints and -2 does not.
    const std::pair<Rect, bool> cases[] = {
        {{area.cx, area.cy, 9999, 9999}, true},
        {{area.cx + 1, 0, 9999, 9}, false},
        {{0, area.cy + 1, 9, 9999}, false},
        {{-9, -9, 0, -1}, true},
        {{-9, 0, -1, 9}, false},
        {{0, -9, 9, -2}, false},
    };
    TextRun run(NewFont(), {100, 200}, u"a");
    for (const auto& [box, printed] : cases) {
        run.params.rcText = box;
        EXPECT_EQ(!Draw(run).empty(), printed) << box.left << ' ' << box.top;
    }
    // This is checked after all six boxes, so it covers the dropped runs as well as the printed
    // ones.
    EXPECT_EQ(job.host.savedStates, 0);
}

TEST_F(TextOut, ARunThatLacksWhatItNeedsWritesNothing) {
    TextRun run(NewFont(), {100, 200}, u"a");
    // Starting the document and the page has already written output. It is taken away first, so
    // that the empty string expected below speaks for these calls alone.
    job.host.TakeOutput();
    // This call bypasses run.Draw, and pTarget has not been set by hand as it is for the complete
    // run below.
    EXPECT_EQ(job.pdl.EmitTextOut(standin::kHostArg, &run.params), 0U);
    run.params.pPositions = nullptr;
    run.Draw(job);
    run.params.pFont = nullptr;
    run.Draw(job);
    EXPECT_EQ(job.TakeReadable(), "");

    // Nor can a module that the host has not yet given its device object.
    TextRun whole(NewFont(), {100, 200}, u"a");
    // With its target set, this run lacks nothing, so the 0 can only come from the module that was
    // never attached.
    whole.params.pTarget = &job.device.pageSurface;
    CPdlPcl5e unattached;
    EXPECT_EQ(unattached.EmitTextOut(standin::kHostArg, &whole.params), 0U);
}

TEST_F(TextOut, TextIsPrintedWithoutTheSettingsService) {
    job.host.hasSettings = false;
    job.host.glyphScale.reset();
    Draw(NewFont({.family = u"Arial", .resident = true}), {100, 200}, u"ab");
    EXPECT_EQ(Finish().characters.size(), 2U);
}

TEST_F(TextOut, AnEmptyRunWithAClipPaintsItsBackground) {
    ClipText();
    standin::Clip clip{{0, 0, 50, 500}};
    // The background's right and bottom edges belong to it, so its last row, 39, gives a bound of
    // 40. On the right the clip's 50, which is exclusive, cuts it short of 99.
    const Rect background{10, 20, 99, 39};
    TextRun run(NewFont(), {100, 200}, u"");
    run.params.pClip = &clip;
    run.params.prcOpaque = &background;
    run.params.pOpaqueBrush = &run.brush;
    Draw(run);
    EXPECT_EQ(Finish().Page().InkBounds(), (DotBox{10, 20, 50, 40}));
}

TEST_F(TextOut, AWideCodeInADeviceFontWithoutGlyphIdsIsPrintedAsBitmaps) {
    Font& font = NewFont({.family = u"Arial", .resident = true});
    // U+0141 does not fit in the 8 bits of a single-byte device font code, and without glyph ids
    // the outlines cannot be used either. So both options have to end in the same bitmaps.
    for (const TrueTypeOption option : {TrueTypeOption::Bitmap, TrueTypeOption::Download}) {
        SetOption(option);
        TextRun run(font, {100, 200}, u"\u0141");
        run.params.pwGlyphIds = nullptr;
        Draw(run);
    }
    const std::vector<PrintedCharacter> printed = Finish().characters;
    ASSERT_EQ(printed.size(), 2U);
    for (const PrintedCharacter& character : printed) {
        ASSERT_TRUE(character.glyph);
        EXPECT_EQ(character.glyph->bitmap, DotsOf(font.GlyphOf(0x141)->Image()));
    }
}

// The soft-font path takes the device flag away only while it prints; the mark of the download stays, as the host
// may keep the record for the next run.
TEST_F(TextOut, APrintedSoftFontGetsItsDeviceFlagBackAndKeepsItsDownloadMark) {
    SetOption(TrueTypeOption::Download);
    Font& font = NewFont({.family = u"Arial", .resident = true});
    TextRun run(font, {100, 200}, u"a");
    // Without glyph ids the Download option falls back to bitmaps, which is why the bitmap mark is
    // expected below and the outline mark is not.
    run.params.pwGlyphIds = nullptr;
    // The run's own Draw is called because it returns the font record as the operation left it;
    // the fixture's Draw returns the bytes sent.
    const FontInfo after = run.Draw(job);
    EXPECT_TRUE(after.IsDeviceFont());
    EXPECT_TRUE(after.Has(FontFlag::BitmapDownload));
    EXPECT_FALSE(after.Has(FontFlag::OutlineDownload));
    EXPECT_EQ(Finish().characters.at(0).glyph->bitmap, DotsOf(font.GlyphOf('a')->Image()));
}

TEST_F(TextOut, ASoftFontKeepsTheStyleAndWeightOfItsDeviceFontNumber) {
    SetOption(TrueTypeOption::Download);
    job.settings.fontFile.emplace();
    Font& font = NewFont();
    font.info.dwDeviceFont = 18;
    // Style 4 and stroke weight 3 are selected here, where the command text above goes out with
    // 0s0B.
    EXPECT_THAT(Readable(Draw(font, {100, 200}, u"a")), testing::HasSubstr("<ESC>(s1p12v4s3B"));
}

struct Way {
    // The name becomes part of the test's name, so it must be unique and made of letters and
    // digits only.
    const char* name;
    FontRequest font;
    TrueTypeOption option;
};

// GoogleTest finds this function through the namespace of Way, and PrintToStringParamName uses
// what it writes as the name of the test.
void PrintTo(const Way& way, std::ostream* out) {
    *out << way.name;
}

class EveryWay : public TextPage, public testing::WithParamInterface<Way> {
protected:
    // The run is built before this body sets the option. That order does no harm, because the
    // option is only needed once a test draws the run.
    EveryWay() { SetOption(GetParam().option); }
    TextRun run{NewFont(GetParam().font), {300, 1200}, u"W"};
};

INSTANTIATE_TEST_SUITE_P(
    TextOut, EveryWay,
    testing::Values(Way{"DeviceFont", {.family = u"Arial", .resident = true}, TrueTypeOption::Bitmap},
                    Way{"Label", {.family = u"Arial", .escapement = 100, .resident = true}, TrueTypeOption::Bitmap},
                    Way{"BitmapFont", {}, TrueTypeOption::Bitmap},
                    Way{"Graphics", {.points = 130}, TrueTypeOption::Bitmap},
                    Way{"TrueType", {}, TrueTypeOption::Download}),
    testing::PrintToStringParamName());

TEST_P(EveryWay, WhiteTextShowsOnItsBlackBackground) {
    const Rect background{200, 100, 1499, 1299};
    standin::Brush white(kWhite);
    run.params.prcOpaque = &background;
    run.params.pOpaqueBrush = &run.brush;
    run.params.pBrush = &white;
    Draw(run);

    const Dots page = Finish().Page();
    // The host's own glyph serves as the measure of how many dots the white letter should take out
    // of the background.
    const size_t glyphInk = DotsOf(run.font.GlyphOf('W')->Image()).CountInk();
    EXPECT_EQ(page.InkBounds(), (DotBox{200, 100, 1500, 1300}));
    // The background is 1300 by 1200 dots, its last column and row included, and what is not ink
    // there is the letter. A tenth is allowed either way, so the shape need not match the host's
    // bitmap dot for dot.
    EXPECT_NEAR(1300 * 1200 - page.CountInk(), glyphInk, glyphInk / 10);
}

TEST_P(EveryWay, AMaskedRunPutsTheRasterOperationBackAfterwards) {
    run.params.dwRop = kMaskedTextRop;
    Draw(run);
    // The last value of each list is what later objects are printed with. Were the run's own 0, 0
    // or 168 to stay in force, whatever follows on the page would be masked too.
    const Stream stream = Finish().stream;
    EXPECT_THAT(stream.Values("*vN"), ElementsAre(1, 0, 1));  // the first is the page setup's
    EXPECT_THAT(stream.Values("*vO"), ElementsAre(0, 1));
    EXPECT_THAT(stream.Values("*lO"), ElementsAre(168, 184));
}

}  // namespace
}  // namespace pcl5e::test
