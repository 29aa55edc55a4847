// Text as raster graphics: the dots on the page are the host's glyphs, cut to the clip.
#include <random>

#include "tests/harness/fake_platform/fake_platform.h"
#include "tests/text/text_page.h"
#include "text/bitmap_1bpp.h"

namespace pcl5e::test {
namespace {

using testing::ElementsAre;

// What the host's glyphs put on a page of that size, within `limits`.
Dots Expected(const Dots& page, TextRun& run, const Rect& limits) {
    Dots dots(page.Width(), page.Height());
    for (size_t i = 0; i < run.codes.size(); ++i) {
        const GlyphImage& image = run.font.GlyphOf(run.codes[i])->Image();
        const Point corner{run.positions[i].x + image.record.nOffsetX, run.positions[i].y + image.record.nOffsetY};
        for (i32 y = std::max(corner.y, limits.top); y < std::min(corner.y + image.record.nHeight, limits.bottom);
             ++y) {
            for (i32 x = std::max(corner.x, limits.left); x < std::min(corner.x + image.record.nWidth, limits.right);
                 ++x) {
                if (image.Ink(x - corner.x, y - corner.y)) dots.Set(x, y);
            }
        }
    }
    return dots;
}

class GraphicsText : public TextPage {
protected:
    // The glyph 'a' of the font is one dot, which the page scales to two million dots a side.
    Font& HugeDot() {
        ClipText();
        Font& font = NewFont();
        GlyphImage dot = GlyphImage::Blank(1, 1);
        dot.SetInk(0, 0);
        font.SetGlyph('a', dot);
        job.host.glyphScale = {1 << GlyphScaleInfo::kScaledBit, 2000000.0F};
        return font;
    }
};

TEST_F(GraphicsText, ARunThatTheClipCutsIsCutToTheDotAndGlyphsOutsideSendNothing) {
    ClipText();
    TextRun run(NewFont({.points = 24}), {100, 400}, u"HHg\u00C9HH");
    const Rect bounds{283, 241, 701, 419};
    standin::Clip clip{bounds};
    run.params.pClip = &clip;
    Draw(run);

    const Printout printout = Finish();
    EXPECT_EQ(Difference(printout.Page(), Expected(printout.Page(), run, bounds)), "");
    EXPECT_EQ(printout.stream.Count("*rA"), 4U);
    EXPECT_TRUE(printout.fonts.empty());
}

TEST_F(GraphicsText, WithoutAClipARunOffThePageIsCutToThePageAndItsBox) {
    ClipText();
    TextRun run(NewFont({.family = u"Arial", .points = 24, .resident = true}), {-200, 100}, u"WWWW");
    run.params.rcText.right = 250;
    EXPECT_TRUE(run.Draw(job).IsNumberedDeviceFont());

    const Printout printout = Finish();
    EXPECT_EQ(Difference(printout.Page(), Expected(printout.Page(), run, {0, 0, 250, 1000})), "");
    // The first and the last glyph lie beside the box, and leave an empty graphic each.
    EXPECT_THAT(printout.stream.Values("*rS"), ElementsAre(0, testing::Gt(0), testing::Gt(0), 0));
}

TEST_F(GraphicsText, ACutRowKeepsWholeBytesOfTheGlyphAndItsWidthDoesTheRest) {
    ClipText();
    Font& font = NewFont();
    GlyphImage image = GlyphImage::Blank(16, 1);
    image.bits = {0x12, 0x34};
    font.SetGlyph('a', image);
    TextRun run(font, {100, 200}, u"a");
    standin::Clip clip{{104, 0, 107, 999}};
    run.params.pClip = &clip;
    EXPECT_THAT(Readable(Draw(run)), testing::EndsWith("<ESC>*p104x200Y<ESC>*r3s1t1A<ESC>*b0m1W#"));
}

// Target dot x shows source dot x * source width / target width, however far into the row the part begins.
TEST(ScaledRows, ShowTheNearestSourceDotFromAnyFirstColumn) {
    // Three dots 1, 0, 1 to seven: x * 3 / 7 gives 0, 0, 0, 1, 1, 2, 2.
    const u8 steps[] = {0b10100000};
    std::vector<u8> row(1);
    ScaleRowPart(steps, {3, 1}, {7, 1}, 0, 0, row);
    EXPECT_EQ(row[0], 0b11100110);
    ScaleRowPart(steps, {3, 1}, {7, 1}, 0, 4, row);
    EXPECT_EQ(row[0], 0b01100000);

    std::mt19937 random(7);
    for (const auto& [source, target, first] : {std::tuple{17, 300, 0}, {17, 300, 123}, {40, 13, 5}, {9, 9001, 8000}}) {
        std::vector<u8> bits(BytesForDots(source));
        for (u8& byte : bits) byte = static_cast<u8>(random());
        std::vector<u8> part(BytesForDots(target - first));
        ScaleRowPart(bits.data(), {source, 1}, {target, 1}, 0, first, part);
        for (i64 x = 0; x < target - first; ++x) {
            const i64 shown = (first + x) * source / target;
            ASSERT_EQ((part[x / 8] >> (7 - x % 8)) & 1, (bits[shown / 8] >> (7 - shown % 8)) & 1)
                << source << " to " << target << " from " << first << ", dot " << x;
        }
    }
}

// Each row is scaled from the host's bits as it is sent, so what a clip shows of a glyph counts, not its whole size.
TEST_F(GraphicsText, TheShownPartOfAScaledGlyphIsScaledFromTheHostsBits) {
    ClipText();
    Font& font = NewFont();
    GlyphImage steps = GlyphImage::Blank(2, 2);
    steps.bits = {0b10000000, 0b01000000};
    font.SetGlyph('a', steps);
    job.host.glyphScale = {1 << GlyphScaleInfo::kScaledBit, 3.0F};
    TextRun run(font, {100, 200}, u"a");
    standin::Clip clip{{102, 201, 105, 205}};
    run.params.pClip = &clip;
    Draw(run);

    // Glyph rows 1 to 4 and columns 2 to 4 of the 6 x 6 dots.
    EXPECT_THAT(Finish().Page().Picture({101, 200, 106, 206}),
                ElementsAre(".....", ".#...", ".#...", "..##.", "..##.", "....."));
}

// A glyph larger than a raster graphic's count of columns or rows, or than the spooler could hold, still shows
// where the clip or its box cuts it small.
TEST_F(GraphicsText, AHugeGlyphPrintsTheLittleThatTheClipOrTheBoxShows) {
    Font& font = HugeDot();

    TextRun clipped(font, {50, 60}, u"a");
    standin::Clip clip{{100, 100, 110, 105}};
    clipped.params.pClip = &clip;
    Draw(clipped);
    TextRun boxed(font, {-1000000, 300}, u"a");
    boxed.params.rcText = {200, 300, 204, 302};
    Draw(boxed);

    const Printout printout = Finish();
    EXPECT_EQ(printout.Page().Cut({0, 0, 150, 150}).InkBounds(), (DotBox{100, 100, 110, 105}));
    EXPECT_EQ(printout.Page().Cut({150, 250, 250, 350}).InkBounds(), (DotBox{50, 50, 54, 52}));
    EXPECT_EQ(printout.Page().CountInk(), 50U + 8U);
}

// No sheet is 32,768 dots long or wide: a box larger than any sheet shows no more of a huge glyph than that.
TEST_F(GraphicsText, AHugeGlyphInAHugeBoxShowsNoMoreThanASheetHolds) {
    Font& font = HugeDot();

    TextRun wide(font, {-1000000, 300}, u"a");
    wide.params.rcText = {0, 300, 40000, 302};
    Draw(wide);
    TextRun tall(font, {-1000000, -1000000}, u"a");
    tall.params.rcText = {0, 0, 2, 40000};
    Draw(tall);

    const Printout printout = Finish();
    EXPECT_THAT(printout.stream.Values("*rS"), ElementsAre(32767, 2));
    EXPECT_THAT(printout.stream.Values("*rT"), ElementsAre(2, 32767));
}

// Positions beyond 16 bits stay where they are: cut to 16 bits, a glyph far beyond the page would land on it.
TEST_F(GraphicsText, AGlyphFarBeyondThePageDoesNotWrapOntoIt) {
    ClipText();
    Font& font = NewFont();
    GlyphImage bar = GlyphImage::Blank(8, 2);
    bar.bits = {0xFF, 0xFF};
    font.SetGlyph('a', bar);
    TextRun run(font, {0, 0}, u"aaa");
    run.positions = {{10, 200}, {65536 + 30, 200}, {40, 65536 + 200}};
    standin::Clip clip{{0, 0, 1000, 1000}};
    run.params.pClip = &clip;
    Draw(run);

    EXPECT_EQ(Finish().Page().InkBounds(), (DotBox{10, 200, 18, 202}));
}

TEST_F(GraphicsText, OneGlyphTooLargeForACharacterMakesTheWholeRunGraphics) {
    TextRun run(NewFont({.points = 130}), {100, 1000}, u".W");
    Draw(run);

    const Printout printout = Finish();
    EXPECT_EQ(Difference(printout.Page(), Expected(printout.Page(), run, run.params.rcText)), "");
    EXPECT_TRUE(printout.fonts.empty());
}

// However long the run, none of it goes into a soft font: not even its first 28,000 codes.
TEST_F(GraphicsText, OneGlyphTooLargeForACharacterMakesAVeryLongRunGraphicsToo) {
    Font& font = NewFont({.points = 130});
    font.SetGlyph('.', GlyphImage::Blank(1, 1));
    Draw(font, {100, 1000}, std::u16string(28000, u'.') + u"W");

    const Printout printout = Finish();
    EXPECT_TRUE(printout.fonts.empty());
    EXPECT_EQ(printout.stream.Count(")sW"), 0U);
    EXPECT_EQ(printout.stream.Count("*rA"), 28001U);
}

// The printer refuses a character whose offset or size passes 16384 dots, however few bytes it has.
TEST_F(GraphicsText, AGlyphFurtherFromItsPositionThanACharacterCanBeMakesTheRunGraphics) {
    Font& font = NewFont();
    GlyphImage far = GlyphImage::Blank(8, 8, -16900, -8);
    for (i32 i = 0; i < 8; ++i) far.SetInk(i, i);
    font.SetGlyph('a', far);
    TextRun run(font, {17000, 1000}, u"a");
    run.params.rcText = {100, 992, 108, 1000};
    Draw(run);

    const Printout printout = Finish();
    EXPECT_TRUE(printout.fonts.empty());
    EXPECT_EQ(printout.Page().InkBounds(), (DotBox{100, 992, 108, 1000}));
}

TEST_F(GraphicsText, GlyphsThatAreMissingOrPassedOverAreLeftOutAndCodeZeroEndsTheRun) {
    Machine().ansiCodePage = 932;
    ClipText();
    Font& font = NewFont();
    for (const u16 code : {0x3000, 0, +'a'}) font.SetGlyph(code, GlyphImage::Blank(8, 1));
    font.SetGlyph('m', std::nullopt);
    TextRun run(font, {0, 200}, std::vector<u16>{'a', 0x3000, 'm', 'a', 0, 'a'});
    // On long paper a position takes more than 16 bits.
    const Point positions[] = {{10, 200}, {20, 200}, {30, 200}, {40, 40000}, {50, 200}, {-1, 200}};
    run.params.pPositions = positions;
    run.params.rcText = {0, 0, 100, 50000};

    Draw(run);

    // The page setup has put the cursor at 0, 0.
    const Stream stream = Finish().stream;
    EXPECT_THAT(stream.Values("*pX"), ElementsAre(0, 10, 40));
    EXPECT_THAT(stream.Values("*pY"), ElementsAre(0, 200, 40000));
}

}  // namespace
}  // namespace pcl5e::test
