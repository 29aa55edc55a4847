// Pattern blits, rectangle fills and scan lines.
#include "tests/drawing/figure_page.h"
#include "tests/harness/allocations.h"

namespace pcl5e::test {
namespace {

using testing::ElementsAre;

// Fills rectangles, pattern blits and scan lines, and checks the PCL commands or the dots that
// come of them. Rectangles to fill include their right and bottom edges, while clip rectangles
// exclude theirs. Position, size and raster operation carry over from fill to fill, so expected
// text leaves out values that are still in force. The last tests call the module with incomplete
// blocks, without an engine or without a host, and count allocations.
class RectFills : public FigurePage {
protected:
    std::string TakeAreas() { return TakeCommands({"*pX", "*pY", "*cA", "*cB", "*cP"}); }
};

// From 10 to 29 is 20 dots and from 20 to 24 is 5. The scan line keeps the column and width and so
// sends only its row and height; the blit after it sends just the new column.
TEST_F(RectFills, EachOperationSetsItsOwnStateBeforeItFills) {
    paint.FillRect(&black, {10, 20, 29, 24});
    EXPECT_EQ(Readable(TakeBytes()), "<ESC>*l0R<ESC>*v1n1O<ESC>*l252O<ESC>*p10x20Y<ESC>*c20a5b100g2P");

    paint.ScanLines(&black, Path().Rectangle({10, 30, 29, 30}));
    EXPECT_EQ(Readable(TakeBytes()), "<ESC>*l1r240O<ESC>*p30Y<ESC>*c1b2P");

    paint.mix = MixOf(Rop2::Invert);
    paint.PatBlt(&black, {11, 30, 30, 30});
    EXPECT_EQ(Readable(TakeBytes()), "<ESC>*l0r85O<ESC>*p11X<ESC>*c2P");
    // Unlike paths drawn by the printer, each of these operations begins a drawing with the host's
    // engine.
    EXPECT_EQ(host.engine.drawsBegun, 3);
}

TEST_F(RectFills, OnlyWhatTheClipShowsIsPainted) {
    // The fill ends with column 6 and starts with column 1, so the last two rectangles, which
    // begin at column 7 and end before column 1, must add nothing.
    Clip clip{{0, 0, 3, 2}, {5, 1, 9, 4}, {7, 4, 9, 5}, {0, 2, 1, 4}};
    paint.clip = &clip;
    paint.FillRect(&black, {1, 1, 6, 4});
    EXPECT_THAT(TakeDots(8, 5).Picture(), ElementsAre("........",  //
                                                      ".##..##.",  //
                                                      ".....##.",  //
                                                      ".....##.",  //
                                                      "........"));
}

TEST_F(RectFills, NothingIsFilledBesideTheClipOrWhenTheHostCannotTellIt) {
    Clip clip{{10, 10, 20, 20}};
    paint.clip = &clip;
    // One rectangle for each side, just missing the clip: 20 is the first dot outside it, and 9
    // the last one before it.
    const Rect beside[] = {{20, 15, 40, 16}, {15, 20, 16, 40}, {0, 15, 9, 16}, {15, 0, 16, 9}};
    paint.FillRects(&black, beside);
    clip.fails = true;
    // This rectangle is the very clip area, so only the failure can keep it off the page.
    paint.FillRect(&black, {10, 10, 19, 19});
    EXPECT_EQ(TakeAreas(), "");
}

// A negative start moves to 0 and the size shrinks: -5 to 9 leaves 10 dots. Edges out of order
// give a size of 0. From 0 to INT32_MAX would be one more than 31 bits hold, so the width stops at
// 2147483647.
TEST_F(RectFills, EdgesOffThePageOrOutOfOrderGiveNoNegativeValue) {
    const Rect rects[] = {{-5, -7, 9, 2}, {30, 40, 20, 30}, {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MIN}};
    paint.FillRects(&black, rects);
    EXPECT_EQ(TakeAreas(),
              "*p0X *p0Y *c10A *c3B *c2P "
              "*p30X *p40Y *c0A *c0B *c2P "
              "*p0X *p0Y *c2147483647A *c2P");
}

// The blit's rectangle lies outside the clip, yet 4 by 2 dots of the clip are painted.
TEST_F(RectFills, APatternBlitWithAClipPaintsTheClipInPlaceOfItsRectangle) {
    Clip clip{{2, 3, 6, 5}};
    paint.clip = &clip;
    paint.PatBlt(&black, {0, 0, 0, 0});
    EXPECT_EQ(TakeAreas(), "*p2X *p3Y *c4A *c2B *c2P");

    // An empty rectangle in the clip leaves nothing to paint, and then not even the new mix is
    // written.
    clip.rects = {Rect{}};
    paint.mix = MixOf(Rop2::Invert);
    paint.PatBlt(&black, {0, 0, 9, 9});
    EXPECT_EQ(TakeBytes(), "");
}

TEST_F(RectFills, OnlyFiguresOfFourPointsAreScanLines) {
    Path lines;
    // The first record has four points but no move to start a figure, and the polygon has three
    // points. Only the rectangle is painted.
    lines.Add(0, {{0, 0}, {5, 0}, {5, 0}, {0, 0}}).Polygon({{0, 0}, {5, 0}, {5, 1}}).Rectangle({1, 2, 4, 3});
    paint.ScanLines(&black, lines);
    EXPECT_EQ(TakeAreas(), "*p1X *p2Y *c4A *c2B *c2P");
}

// The polyline goes through HP-GL/2 between the two PCL fills. All 100 dots must still be black;
// the line at row 20 is below the part that is counted.
TEST_F(RectFills, ScanLinesAfterALineKeepTheirFill) {
    // The right edge is one less than the left, so the blit has no size and serves to set the
    // fill.
    paint.PatBlt(&black, {0, 0, -1, -1});
    paint.Lines(&black, {{0, 20}, {10, 20}});
    paint.ScanLines(&black, Path().Rectangle({0, 0, 9, 9}));
    EXPECT_EQ(TakeDots(10, 10).CountInk(), 100U);
}

TEST_F(RectFills, EveryMixActsOnPatternAndPageAndAnUnknownOneCopies) {
    std::vector<f64> expected;
    for (paint.mix = 1; paint.mix <= 16; ++paint.mix) {
        paint.PatBlt(&black, {});
        // A raster operation has a bit for each mix of pattern, source and page. The source plays
        // no part here, so each pair of bits appears twice: mix 6 gives 1 * 80 + 1 * 5 = 85, and
        // mix 13 gives 240, the copy.
        expected.push_back((paint.mix - 1) / 4 * 80 + (paint.mix - 1) % 4 * 5);
    }
    // Only the low byte counts: 0x0D06 is mix 6 and gives 85, while 17 and 255 are out of range
    // and copy.
    for (const u32 mix : {17U, 0x0D06U, 0xFFFFFFFFU}) {
        paint.mix = mix;
        paint.PatBlt(&black, {});
    }
    expected.insert(expected.end(), {240, 85, 240});
    EXPECT_EQ(TakeStream().Values("*lO"), expected);
}

// No block at all comes first, while the engine is still there; then complete blocks are tried
// without the engine.
TEST_F(RectFills, WithoutABlockOrAnEngineNothingIsDrawn) {
    pdl.EmitPatBlt(0, nullptr);
    pdl.EmitFillRect(0, nullptr);
    pdl.EmitScanLines(0, nullptr);
    pdl.EmitLineTo(0, nullptr);
    pdl.EmitFillPath(0, nullptr);
    pdl.EmitStrokePath(0, nullptr);
    pdl.EmitStrokeAndFillPath(0, nullptr);

    host.hasEngine = false;
    pdl.UpdateEngine();
    Path square;
    square.Rectangle({0, 0, 9, 9});
    paint.PatBlt(&black, {});
    paint.FillRect(&black, {});
    paint.ScanLines(&black, square);
    paint.Lines(&black, {{0, 0}, {1, 1}});
    paint.Fill(square, &black);
    paint.Stroke(square, &pen);
    paint.StrokeAndFill(square, &black, &pen);
    EXPECT_EQ(TakeBytes(), "");
}

// The blocks first claim rectangles and points that they do not point to, and the paths are null.
// Later the same blocks are completed and given to a module that has no host.
TEST_F(RectFills, ABlockWithoutItsObjectsOrAModuleWithoutItsHostDrawsNothing) {
    CApiHostSurface* target = &host.pageSurface;
    Pen pen;
    FillRectParams rects{.pTarget = target, .pBrush = &black, .nRects = 3};
    LineToParams line{.pTarget = target, .pBrush = &black, .nPoints = 2};
    ScanLinesParams scanLines{.pTarget = target, .pBrush = &black};
    FillPathParams fill{.pTarget = target, .pBrush = &black};
    StrokePathParams stroke{.pTarget = target, .pPen = &pen};
    StrokeFillPathParams strokeAndFill{.pTarget = target, .pBrush = &black, .pPen = &pen};
    // Takes the blocks by reference, so the second call sees the pointers that are filled in
    // between.
    const auto drawAll = [&](CApiPDL& module) {
        module.EmitFillRect(0, &rects);
        module.EmitLineTo(0, &line);
        module.EmitScanLines(0, &scanLines);
        module.EmitFillPath(0, &fill);
        module.EmitStrokePath(0, &stroke);
        module.EmitStrokeAndFillPath(0, &strokeAndFill);
    };
    drawAll(pdl);
    EXPECT_EQ(TakeCommands({"*cP", "PE", "FP", "EP"}), "");

    // Before the host has given it a device, the module has nowhere to write and no engine to ask.
    CPdlPcl5e bare;
    Path square;
    square.Rectangle({0, 0, 9, 9});
    const Point points[] = {{0, 0}, {9, 9}};
    const Rect rect{0, 0, 9, 9};
    rects.pRects = &rect;
    line.pPoints = points;
    scanLines.pScanLines = fill.pPath = stroke.pPath = strokeAndFill.pPath = &square;
    drawAll(bare);
    standin::Surface bitmap({8, 8});
    BitBltParams copy{.pTarget = target, .pSource = &bitmap, .nWidth = 8, .nHeight = 8, .dwRop = kRop4SourceCopy};
    StretchBltParams stretch{.pSource = &bitmap,
                             .pTarget = target,
                             .nSrcWidth = 8,
                             .nSrcHeight = 8,
                             .nDestWidth = 16,
                             .nDestHeight = 16,
                             .dwRop = kRop4SourceCopy};
    // An image that cannot be drawn is reported by a return value of 0.
    EXPECT_EQ(bare.EmitBitBlt(0, &copy), 0u);
    EXPECT_EQ(bare.EmitStretchBlt(0, &stretch), 0u);
    EXPECT_EQ(TakeBytes(), "");
}

// The host tells how many rectangles there are and gives none: as for a clip of none, nothing is clipped.
TEST_F(RectFills, AClipThatGivesACountButNoRectanglesClipsNothing) {
    Clip clip{{0, 0, 1, 1}, {2, 2, 3, 3}};
    // Unlike a clip that fails, which stops the drawing, this one answers but brings no
    // rectangles, and the drawing goes on unclipped.
    clip.countOnly = true;
    paint.clip = &clip;
    paint.FillRect(&black, {5, 1, 8, 2});
    paint.Lines(&black, {{0, 4}, {9, 4}});
    paint.Fill(Path().Rectangle({0, 0, 3, 3}), &black);  // rendered by the host, within the bounds of the clip
    EXPECT_THAT(TakeDots(10, 5).Picture(), ElementsAre("###.......",  //
                                                       "###..####.",  //
                                                       "###..####.",  //
                                                       "..........",  //
                                                       "#########."));
}

// Covers the paths that need no host rendering, with a gray brush, the dashes of a pen and a
// stretched ellipse.
TEST_F(RectFills, SolidFillsLinesAndFiguresAllocateNothing) {
    Brush gray(Gray(100));
    Pen dashed(Gray(50), 3, PenStyle::Of(DashStyle::User));
    dashed.dashes = {5, 5};
    Path ellipse;
    ellipse.Ellipse({0, 0, 400, 200});
    const std::vector<Point> points = {{0, 0}, {50, 60}};
    const auto draw = [&] {
        paint.FillRect(&black, {0, 0, 9, 9});
        paint.PatBlt(&gray, {0, 0, 9, 9});
        paint.Lines(&gray, points);
        paint.StrokeAndFill(ellipse, &gray, &dashed);
    };
    // Room for both rounds, so that growth of the output is not counted.
    host.output.reserve(10'000);
    draw();  // the cache keeps a copy of each gray that is new to it
    // Counts the second round only, when the grays are already in the cache.
    EXPECT_EQ(AllocationsOf(draw), 0U);
}

}  // namespace
}  // namespace pcl5e::test
