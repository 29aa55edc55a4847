// Device fonts: their weight and style, and which of their glyphs the clip lets through.
#include <cmath>

#include "tests/text/text_page.h"
#include "text/font_style.h"
#include "text/text_clip.h"

namespace pcl5e::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class DeviceFontText : public TextPage {
protected:
    std::string Printed() {
        std::string text;
        for (const PrintedCharacter& character : Finish().characters) text += static_cast<char>(character.code);
        return text;
    }
};

TEST(DeviceFontStyle, FollowsTheModelsFontFileAndTheFontsNumber) {
    const FontFileName plain = "ZvAgf14.fdf", bitmap = "ZvBitPCL.fdf", other = "zvbitpcl.fdf", none;
    const struct {
        const FontFileName& file;
        u32 number;
        bool boldAndSlanted;
        const char16_t* styleName;
        int weight;
        int style;
    } cases[] = {
        {none, 18, true, u"Bold", 0, 0},
        {plain, 1, false, u"Bold", 0, 0},
        {plain, 18, true, nullptr, 3, 4},
        {bitmap, 25, false, nullptr, 3, 4},
        {bitmap, 26, true, nullptr, 1, 1},
        {bitmap, 27, false, nullptr, 4, 0},
        {bitmap, 15, false, u"Bold", 0, 5},
        {bitmap, 28, false, nullptr, 0, 1},
        {bitmap, 29, true, nullptr, 3, 0},
        {bitmap, 18, false, nullptr, 0, 0},
        {other, 1, false, nullptr, 4, 0},
        {other, 2, true, nullptr, 1, 1},
        {other, 18, false, nullptr, 3, 4},
        {other, 62, true, u"Bold", -3, 1},
        {other, 65, false, nullptr, 2, 0},
        {other, 57, true, nullptr, 0, 5},
        {other, 19, false, u"Demi", 3, 1},
        {other, 31, true, u"Regular", 3, 0},
        {other, 25, false, u"Demi Bold", 0, 0},
        {other, 0, false, u"Kursiv Halbfett", 3, 0},
        // Every other number that the two tables name.
        {bitmap, 13, true, nullptr, 3, 4},
        {bitmap, 14, false, nullptr, 0, 4},
        {bitmap, 16, true, nullptr, 3, 5},
        {other, 59, false, nullptr, 2, 0},
        {other, 61, true, nullptr, 2, 1},
        {other, 63, false, nullptr, 2, 0},
        {other, 64, false, nullptr, -3, 0},
        {other, 41, false, nullptr, 0, 4},
        {other, 42, true, nullptr, 0, 4},
        {other, 43, false, nullptr, 0, 5},
        {other, 44, false, nullptr, 0, 5},
        {other, 54, false, nullptr, 0, 4},
        {other, 55, false, nullptr, 0, 4},
        {other, 56, true, nullptr, 0, 5},
    };
    for (const auto& row : cases) {
        FontInfo font{};
        font.UseDeviceFont(row.number);
        font.Set(FontFlag::Emboldened, row.boldAndSlanted);
        font.Set(FontFlag::Slanted, row.boldAndSlanted);
        font.pwszStyleName = row.styleName;
        SCOPED_TRACE(row.file.value_or("no file") + " " + std::to_string(row.number));
        EXPECT_EQ(GetDeviceFontStrokeWeight(font, row.file), row.weight);
        EXPECT_EQ(GetDeviceFontStyle(font, row.file), row.style);

        font.bCharSet = CharSet::ShiftJis;
        EXPECT_EQ(GetDeviceFontStrokeWeight(font, row.file), row.boldAndSlanted ? 3 : 0);
    }
}

TEST_F(DeviceFontText, ARunSelectsItsFontFromTheHostsTableAndPrintsInItsCodePage) {
    Font& font = NewFont({.family = u"Courier", .points = 9.5F, .bold = true, .italic = true, .resident = true});
    EXPECT_THAT(Readable(Draw(font, {100, 200}, u"\u00E9a")),
                EndsWith("<ESC>*c100G<ESC>*v2t1O<ESC>*l184O<ESC>(s0p14h1s3B<ESC>&t0P<ESC>(19U<ESC>(s4099T"
                         "<ESC>*p100x200Y<E9><ESC>*p148Xa"));
    EXPECT_EQ(Readable(Draw(font, {100, 200}, u"b")), "<ESC>*p100x200Yb");
    // The host is asked for the font's file once a run, and nothing of it is sent.
    EXPECT_EQ(font.fileRequests, 2U);
}

// Only a first code of 0 ends a run before its font is selected. A count of 0 gives no code and no position, so the
// font is selected and nothing is placed or printed.
TEST_F(DeviceFontText, ARunOfNoCodesGetsItsBackgroundAndItsFontButNoText) {
    TextRun run(NewFont({.family = u"Courier", .points = 10, .resident = true}), {100, 200}, u"a");
    run.params.nCount = 0;
    const Rect background{0, 0, 9, 9};
    run.params.prcOpaque = &background;
    run.params.pOpaqueBrush = &run.brush;
    EXPECT_THAT(Readable(Draw(run)), EndsWith("<ESC>(s0p14h0s0B<ESC>&t0P<ESC>(19U"));
    const Printout printout = Finish();
    EXPECT_EQ(printout.stream.Count("*cP"), 1U);
    EXPECT_THAT(printout.stream.Values("(sT"), ElementsAre(4099));
    EXPECT_TRUE(printout.characters.empty());
}

// A height that is no number makes no size: the selection says 0 points.
TEST_F(DeviceFontText, AHeightThatIsNoNumberSelectsNoSize) {
    Font& font = NewFont({.family = u"Arial", .resident = true});
    font.info.fHeight = NAN;
    EXPECT_THAT(Readable(Draw(font, {100, 200}, u"a")), testing::HasSubstr("<ESC>(s1p0v0s0B"));
    EXPECT_EQ(Finish().characters.size(), 1U);
}

TEST_F(DeviceFontText, AFontThatAnEarlierRunPrintedAsBitmapsIsSelectedAndPlacedLikeAnyOther) {
    Font& font = NewFont({.family = u"Courier", .points = 10, .resident = true});
    font.info.Set(FontFlag::BitmapDownload);
    TextRun run(font, {100, 200}, u"a^");
    run.positions[1] = run.positions[0];
    EXPECT_THAT(Readable(Draw(run)),
                EndsWith("<ESC>(s0p14h0s0B<ESC>&t0P<ESC>(19U<ESC>(s4099T<ESC>*p100x200Ya<ESC>*p100X^"));
}

TEST_F(DeviceFontText, AGlyphStaysWhenTheCentreOfItsCellIsWithinOneDotOfTheClip) {
    // Cells of 40 by 100 dots.
    Font& font = NewFont({.family = u"Arial", .resident = true});
    font.info.dwCellWidth = 40;
    standin::Clip clip{{500, 500, 1000, 1000}};
    const Point positions[] = {{478, 700}, {479, 700}, {980, 700},  {981, 700},
                               {700, 548}, {700, 549}, {700, 1050}, {700, 1051}};
    TextRun run(font, {500, 700}, u"abcdefgh");
    run.params.pPositions = positions;
    run.params.pClip = &clip;
    Draw(run);

    // Turned upward, the centre lies 50 dots to the left and 20 up.
    Font& turned = NewFont({.family = u"Arial", .escapement = 900, .resident = true});
    turned.info.dwCellWidth = 40;
    const Point turnedPositions[] = {{540, 700}, {1040, 700}, {700, 510}, {700, 1010}};
    TextRun upward(turned, {700, 700}, u"ijkl");
    upward.params.pPositions = turnedPositions;
    upward.params.pClip = &clip;
    Draw(upward);
    EXPECT_EQ(Printed(), "bcfgjl");
}

// Without a vertical resolution in the device mode the cell's centre is measured at the print quality: from a height
// of 0 it would be the baseline, and from a negative one below it, and glyphs within the clip would be lost.
TEST_F(DeviceFontText, ACellsCentreIsMeasuredAtThePrintQualityWhenTheDeviceModeHasNoResolution) {
    Font& font = NewFont({.family = u"Arial", .resident = true});
    font.info.dwCellWidth = 40;
    standin::Clip clip{{500, 500, 1000, 1000}};
    const Point positions[] = {{700, 548}, {700, 549}, {700, 1050}, {700, 1051}};
    for (const i16 resolution : {0, -600}) {
        job.settings.devMode.dmYResolution = resolution;
        TextRun run(font, {700, 700}, u"efgh");
        run.params.pPositions = positions;
        run.params.pClip = &clip;
        Draw(run);
    }
    EXPECT_EQ(Printed(), "fgfg");
}

TEST_F(DeviceFontText, WithoutASimpleClipTheTextBoxFiltersAndWithoutPaperNothingDoes) {
    TextRun run(NewFont({.family = u"Courier", .resident = true}), {-10, 200}, u"abcd");
    standin::Clip complex{{0, 0, 5, 5}, {5, 5, 9, 9}};
    run.params.pClip = &complex;
    run.params.rcText.right = 160;
    Draw(run);
    job.settings.missing.job = true;
    Draw(run);
    EXPECT_EQ(Printed(), "bcabcd");
}

TEST_F(DeviceFontText, ThePrintableLimitsFollowTheWayThatThePageLiesOnItsSheet) {
    const struct {
        i16 orientation;
        u16 pagesPerSheet;
        bool forcePortrait;
        bool alternateLayout;
        bool rotatedGlyphs;
        u16 booklet;
        bool landscape;
    } cases[] = {
        {1, 1, false, true, false, 0, false},       {2, 1, false, true, false, 0, true},
        {2, 1, true, false, false, 0, false},       {2, 0, false, false, false, 0, false},
        {2, 2, true, true, true, 0, true},          {2, 2, false, false, true, 0, false},
        {1, 2, false, false, true, 0, true},        {1, 2, false, false, false, 0, false},
        {2, 2, false, false, false, 0x4001, false}, {2, 2, false, false, false, 0x0001, true},
    };
    for (PaperRecord& paper : job.settings.papers) {
        paper.wLimitX = 1000, paper.wLimitY = 2000, paper.wLimitXLandscape = 3000, paper.wLimitYLandscape = 4000;
    }
    job.settings.devMode.dmPrintQuality = 300;
    for (const auto& row : cases) {
        job.settings.devMode.dmOrientation = row.orientation;
        job.settings.job.wPagesPerSheet = row.pagesPerSheet;
        job.settings.job.bForcePortrait = row.forcePortrait;
        job.settings.job.dwNupLayout = row.alternateLayout ? 8 : 0;
        job.settings.job.wBooklet = row.booklet;
        job.host.glyphScale->dwGlyphFlags = row.rotatedGlyphs ? 4 : 0;
        Rect rect{-5, 7, 9999, 9999};
        ASSERT_TRUE(AdjustRectToPrintable(job.host, rect));
        EXPECT_EQ(rect, (row.landscape ? Rect{0, 7, 1500, 2000} : Rect{0, 7, 500, 1000})) << "row " << &row - cases;
    }
}

TEST_F(DeviceFontText, AFontThatThePrinterLacksIsPrintedFromTheHostsGlyphs) {
    Font& font = NewFont({.family = u"Arial", .resident = true});
    font.info.dwDeviceFont = 999;
    Draw(font, {100, 200}, u"a");
    const std::vector<PrintedCharacter> printed = Finish().characters;
    ASSERT_TRUE(printed.at(0).glyph);
    EXPECT_EQ(printed[0].glyph->bitmap, DotsOf(font.GlyphOf('a')->Image()));
}

}  // namespace
}  // namespace pcl5e::test
