// Paths that the host renders: their dots come back as runs of area fills, and the host's records as they were.
#include "standin/path.h"
#include "tests/drawing/raster_page.h"

namespace pcl5e::test {
namespace {

using standin::Brush;
using standin::Clip;
using standin::Path;
using standin::Pen;

constexpr Size kPage{260, 60};
constexpr u32 kCopyPen = MixOf(Rop2::CopyPen);
constexpr PenStyle kSharp = PenStyle::Of(DashStyle::Solid, EndCap::Flat, LineJoin::Miter);
constexpr Rect kBox{20, 10, 240, 50};

// Within `half` dots of the box's outline.
bool IsOnFrame(int x, int y, int half) {
    return Holds({kBox.left - half, kBox.top - half, kBox.right + half, kBox.bottom + half}, x, y) &&
           !Holds({kBox.left + half, kBox.top + half, kBox.right - half, kBox.bottom - half}, x, y);
}

struct RenderedPaths : testing::Test, RasterPage {
    RenderedPaths() {
        engine.rendersEveryPath = true;
        box.Rectangle(kBox);
    }

    void Fill(Path& path, Brush& brush, u32 mix = kCopyPen) {
        FillPathParams block{&host.pageSurface, &brush, &clip, &path, path.Bounds(), mix, 0, {}};
        pdl.EmitFillPath(0, &block);
        EXPECT_EQ(std::tie(block.pTarget, block.pClip, block.dwForeMix),
                  std::make_tuple(&host.pageSurface, &clip, mix));
    }
    void Stroke(Pen& pen) {
        StrokePathParams block{&host.pageSurface, &clip, &box, &pen, box.Bounds(8), 10, kCopyPen};
        pdl.EmitStrokePath(0, &block);
    }
    void StrokeAndFill(Brush& brush, Pen* pen, u32 mix = kCopyPen) {
        StrokeFillPathParams block{&host.pageSurface, &brush, &clip, &box, pen, box.Bounds(8), 10, mix, 0x10B, {}};
        pdl.EmitStrokeAndFillPath(0, &block);
        EXPECT_EQ(std::tie(block.pTarget, block.pClip, block.pPen, block.dwForeMix, block.dwBackMix),
                  std::make_tuple(&host.pageSurface, &clip, pen, mix, 0x10Bu));
    }

    // The engine's calls while `draw` runs, and where the substitute pen of a stroke-and-fill was made and destroyed
    // between them. Every run of dots asks for the clip of its area fill: a call repeated counts once.
    std::vector<std::string> CallsOf(const std::function<void()>& draw) {
        std::vector<std::string> calls;
        const auto note = [&](std::string_view call) {
            if (calls.empty() || calls.back() != call) calls.emplace_back(call);
        };
        size_t pens = 0;
        const auto notePens = [&] {
            if (host.createdPens.size() != pens) note(host.createdPens.size() > pens ? "pen made" : "pen destroyed");
            pens = host.createdPens.size();
        };
        engine.onPathCall = [&](std::string_view call) {
            notePens();
            note(call);
        };
        draw();
        notePens();
        engine.onPathCall = nullptr;
        return calls;
    }

    Path box;
    Clip clip;
    Brush black{kBlack};
    Brush white{kWhite};
};

TEST_F(RenderedPaths, EachRunOfDotsIsOneAreaFill) {
    Path bars;
    bars.Rectangle({100, 7, 103, 9}).Rectangle({105, 7, 108, 8});
    Fill(bars, black);
    EXPECT_EQ(Readable(TakeBytes()),
              "<ESC>*l0R<ESC>*c100G<ESC>*v2t1O<ESC>*l240O"
              "<ESC>*p100x7Y<ESC>*c3a1b2P<ESC>*p105X<ESC>*c2P<ESC>*p100x8Y<ESC>*c2P");
}

TEST_F(RenderedPaths, AFillLandsDotForDotInEveryClipRectangle) {
    constexpr Rect kHole{31, 20, 180, 40};
    box.Rectangle(kHole);
    const std::vector<u32> before = box.Words();
    // The one with its edges out of order shows nothing: its rows would have a length below 0.
    clip.rects = {{0, 0, 260, 15}, {33, 15, 201, 45}, {22, 45, 23, 60}, {250, 0, 260, 60}, {190, 20, 60, 40}};
    Fill(box, black);
    EXPECT_TRUE(
        Prints(kPage, [&](int x, int y) { return Holds(kBox, x, y) && !Holds(kHole, x, y) && Shows(clip, x, y); }));
    EXPECT_EQ(box.Words(), before);
}

// The host may give a temporary surface whose rows lie from the top down; its first row is still the area's top.
TEST_F(RenderedPaths, FromATopDownSurfaceLandAsFromABottomUpOne) {
    engine.makesTopDownSurfaces = true;
    Pen pen(kBlack, 7, kSharp);
    clip.rects = {{0, 0, 130, 60}, {150, 0, 260, 35}};
    StrokeAndFill(white, &pen);
    Path inner;
    inner.Rectangle({40, 20, 90, 30});
    Fill(inner, black);
    EXPECT_TRUE(Prints(kPage, [&](int x, int y) {
        return (IsOnFrame(x, y, 2) || Holds({40, 20, 90, 30}, x, y)) && Shows(clip, x, y);
    }));
}

TEST_F(RenderedPaths, TheShapeIsDrawnInBlackAndPaintedWithTheRealBrushAndMix) {
    Path inner;
    inner.Rectangle({40, 20, 90, 30});
    Fill(box, black);
    Fill(inner, white);
    Fill(box, black, MixOf(Rop2::Invert));
    EXPECT_TRUE(Prints(kPage, [](int x, int y) { return Holds({40, 20, 90, 30}, x, y); }));
    EXPECT_EQ(white.info.color, kWhite);
}

TEST_F(RenderedPaths, AStrokeIsPaintedWithItsPensBrush) {
    Pen plain(kBlack, 8, kSharp), erasing(kBlack, 2, kSharp);
    erasing.brush = &white;
    clip.rects = {{0, 0, 100, 60}, {130, 0, 260, 30}};
    Stroke(plain);
    Stroke(erasing);
    EXPECT_TRUE(
        Prints(kPage, [&](int x, int y) { return IsOnFrame(x, y, 4) && !IsOnFrame(x, y, 1) && Shows(clip, x, y); }));
}

TEST_F(RenderedPaths, TheStrokeOfAFilledPathHasItsOwnPaint) {
    // The host draws a pen of 7 dots as one of (7 + 1) / 2.
    Pen blackPen(kBlack, 7, kSharp);
    StrokeAndFill(white, &blackPen);
    EXPECT_TRUE(Prints(kPage, [](int x, int y) { return IsOnFrame(x, y, 2); }));
}

TEST_F(RenderedPaths, NoDotIsPaintedByBothTheFillAndTheStroke) {
    Pen pen(kBlack, 7, kSharp);
    StrokeAndFill(black, &pen, MixOf(Rop2::Invert));
    EXPECT_TRUE(Prints(kPage, [](int x, int y) { return Holds(kBox, x, y) || IsOnFrame(x, y, 2); }));
}

// Half the widest pen is counted beyond 32 bits: there its width and one more would wrap to a substitute of no width,
// and the fill would be painted under the stroke too.
TEST_F(RenderedPaths, TheWidestPenCoversTheFillAsItsStroke) {
    Pen widest(kBlack, UINT32_MAX, kSharp);
    StrokeAndFill(black, &widest, MixOf(Rop2::Invert));
    const Rect bounds = box.Bounds(8);
    EXPECT_TRUE(Prints(kPage, [&](int x, int y) { return Holds(bounds, x, y); }));
}

TEST_F(RenderedPaths, WithoutAPenOrItsSubstituteTheFillStillPrints) {
    Pen pen(kBlack, 7, kSharp);
    StrokeAndFill(black, nullptr);
    host.failsCreation = true;
    StrokeAndFill(black, &pen);
    EXPECT_TRUE(Prints(kPage, [](int x, int y) { return Holds(kBox, x, y); }));
    EXPECT_EQ(printout.stream.Count("*cP"), 2u * 40);
}

TEST_F(RenderedPaths, WhatTheHostCannotDrawSendsNoRun) {
    Pen pen(kBlack, 4);
    const std::vector<u32> before = box.Words();
    const auto drawAll = [&] {
        Fill(box, black);
        Stroke(pen);
        StrokeAndFill(black, &pen);
        return TakeStream().Count("*cP");
    };
    engine.failsPaths = true;
    EXPECT_EQ(drawAll(), 0u);

    engine.failsPaths = false;
    engine.failsTempSurfaces = true;
    host.pageSurface.Reset({100, 100});
    EXPECT_EQ(drawAll(), 0u) << "the block's own target is too small";

    // Bounds with their edges out of order would ask the host for a surface of a negative size; bounds wider than 32
    // bits count cannot be told to it. The host gives no surface for either, and would then draw the path into the
    // block's own target.
    engine.failsTempSurfaces = false;
    for (const Rect bounds :
         {Rect{60, 30, 40, 40}, Rect{30, 40, 40, 30}, Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}}) {
        clip.rects = {bounds};
        EXPECT_EQ(drawAll(), 0u);
    }
    EXPECT_EQ(box.Words(), before);
    for (i32 y = 0; y < 100; ++y) {
        for (i32 x = 0; x < 100; ++x) ASSERT_EQ(host.pageSurface.GetPixel(x, y), kWhite) << x << "," << y;
    }
}

// A path without records is drawn like any other, but has no record to move; its mix goes to the printer all the same.
// Bounds of no width or height are drawn too, and hold no dot to send.
TEST_F(RenderedPaths, WithoutRecordsOrWidthAreDrawnAndSendNoDot) {
    Path empty;
    FillPathParams block{&host.pageSurface, &black, &clip, &empty, {10, 10, 50, 30}, kCopyPen, 0, {}};
    pdl.EmitFillPath(0, &block);
    EXPECT_EQ(Readable(TakeBytes()), "<ESC>*l0R<ESC>*c100G<ESC>*v2t1O<ESC>*l240O");

    for (const Rect bounds : {Rect{30, 10, 30, 50}, Rect{20, 30, 240, 30}}) {
        block = {&host.pageSurface, &black, &clip, &box, bounds, kCopyPen, 0, {}};
        pdl.EmitFillPath(0, &block);
        EXPECT_EQ(TakeStream().Count("*cP"), 0u);
        EXPECT_EQ(block.pTarget, &host.pageSurface);
    }
}

// The path is moved onto the temporary surface before the host makes one, and is back in place before its runs go out,
// for a stroke-and-fill once both passes are sent. The substitute pen is made for a surface that is already white, and
// is gone before the stroke is sent.
TEST_F(RenderedPaths, AskTheHostInTheOrderItExpects) {
    Pen pen(kBlack, 5, kSharp);
    Path empty;
    const struct {
        const char* path;
        std::function<void()> draw;
        std::vector<std::string> calls;
    } kCases[] = {
        {"fill",
         [&] { Fill(box, black); },
         {"OffsetPath", "CreateTempSurface", "FillSurface white", "FillPath", "OffsetPath", "GetMaskRop",
          "GetClipRects", "GetClipRects of none", "ReleaseTempSurface"}},
        {"stroke",
         [&] { Stroke(pen); },
         {"OffsetPath", "CreateTempSurface", "FillSurface white", "StrokePath", "OffsetPath", "GetMaskRop",
          "GetClipRects", "GetClipRects of none", "ReleaseTempSurface"}},
        {"stroke and fill",
         [&] { StrokeAndFill(black, &pen); },
         {"OffsetPath", "CreateTempSurface", "FillSurface white", "pen made", "StrokeAndFillPath", "GetMaskRop",
          "GetClipRects", "GetClipRects of none", "FillSurface black", "StrokeAndFillPath", "pen destroyed",
          "GetClipRects", "GetClipRects of none", "OffsetPath", "ReleaseTempSurface"}},
        {"fill without records",
         [&] {
             FillPathParams block{&host.pageSurface, &black, &clip, &empty, {10, 10, 50, 30}, kCopyPen, 0, {}};
             pdl.EmitFillPath(0, &block);
         },
         {"CreateTempSurface", "FillSurface white", "FillPath", "GetMaskRop", "GetClipRects", "ReleaseTempSurface"}},
        {"fill of no width",
         [&] {
             FillPathParams block{&host.pageSurface, &black, &clip, &box, {30, 10, 30, 50}, kCopyPen, 0, {}};
             pdl.EmitFillPath(0, &block);
         },
         {"OffsetPath", "CreateTempSurface", "FillSurface white", "FillPath", "OffsetPath", "GetMaskRop",
          "ReleaseTempSurface"}},
        {"fill of no width, without a surface, taller than the page",
         [&] {
             FillPathParams block{&host.pageSurface, &black, &clip, &box, {30, 10, 30, 8000}, kCopyPen, 0, {}};
             pdl.EmitFillPath(0, &block);
         },
         {"OffsetPath", "CreateTempSurface", "OffsetPath", "GetMaskRop", "ReleaseTempSurface"}},
        {"fill of no width on a surface of no size",
         [&] {
             engine.makesSurfacesOfNoSize = true;
             FillPathParams block{&host.pageSurface, &black, &clip, &box, {30, 10, 30, 50}, kCopyPen, 0, {}};
             pdl.EmitFillPath(0, &block);
             engine.makesSurfacesOfNoSize = false;
         },
         {"OffsetPath", "CreateTempSurface", "FillSurface white", "FillPath", "OffsetPath", "GetMaskRop",
          "ReleaseTempSurface"}},
        {"stroke and fill of no height on a surface of no size",
         [&] {
             engine.makesSurfacesOfNoSize = true;
             StrokeFillPathParams block{&host.pageSurface, &black, &clip,    &box,  &pen,
                                        {20, 30, 240, 30}, 10,     kCopyPen, 0x10B, {}};
             pdl.EmitStrokeAndFillPath(0, &block);
             engine.makesSurfacesOfNoSize = false;
         },
         {"OffsetPath", "CreateTempSurface", "FillSurface white", "pen made", "StrokeAndFillPath", "GetMaskRop",
          "FillSurface black", "StrokeAndFillPath", "pen destroyed", "OffsetPath", "ReleaseTempSurface"}},
        {"fill with its bounds out of order",
         [&] {
             FillPathParams block{&host.pageSurface, &black, &clip, &box, {60, 30, 40, 40}, kCopyPen, 0, {}};
             pdl.EmitFillPath(0, &block);
         },
         {"OffsetPath", "GetMaskRop"}},
    };
    for (const auto& [path, draw, calls] : kCases) EXPECT_THAT(CallsOf(draw), testing::ElementsAreArray(calls)) << path;
}

// A host that gives nothing back for a released surface gets the block's own target back: the block would otherwise
// name a surface that no longer exists.
TEST_F(RenderedPaths, KeepTheirOwnTargetWhenTheReleaseGivesNone) {
    engine.releasesToNothing = true;
    Fill(box, black);
    EXPECT_EQ(TakeStream().Count("*cP"), 40u);
}

}  // namespace
}  // namespace pcl5e::test
