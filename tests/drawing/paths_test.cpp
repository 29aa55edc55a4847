// Paths as HP-GL/2 figures, and the reuse of the printer's polygon buffer.
#include "tests/drawing/figure_page.h"

namespace pcl5e::test {
namespace {

// Sends paths to the painter as strokes, fills or both, and checks the HP-GL/2 figures, or the
// dots printed from them. Round figures become circles, wedges and arcs, with the scale stretched
// where the box is not square; the rest becomes lines and curves. The printer's polygon buffer
// outlives an operation, so a figure drawn again can shrink to a bare FP or EP. Many expected
// strings therefore depend on the figures drawn earlier in the same test.
constexpr Rect kSquare{100, 100, 300, 300};
// With kTop, the middle of an edge of kSquare, whose center is 200,200 and radius 100: a quarter
// turn apart.
constexpr Point kRight{300, 200};
constexpr Point kTop{200, 100};
// The scale to go back to after a stretched figure: 1016 plotter units per inch / 600 dots =
// 1.693333, with y negative because page rows count downwards.
const std::string kPageScale = "SC0,1.693333,0,-1.693333,2";

class Paths : public FigurePage {
protected:
    // Without the attributes of lines and fills.
    std::string TakeFigure() {
        return TakeCommands({"PE", "PD", "BZ", "PM", "CI", "AA", "WG", "EW", "SC", "FP", "EP"});
    }
    // Uses the fixture's pen and takes the output, but leaves the polygon buffer as the stroke
    // left it, so a following Filled may find the figure there.
    std::string Stroked(Path& path) {
        paint.Stroke(path, &pen);
        return TakeFigure();
    }
    std::string Filled(Path& path) {
        paint.Fill(path, &black);
        return TakeFigure();
    }
};

// The three operations share one circle, which is sent only by the first; the others need just EP
// and FP0. FP1 fills by nonzero winding and FP0 by even-odd. A bare IW opens the window again once
// the clip is gone.
TEST_F(Paths, EachOperationSetsItsStateInItsOwnOrder) {
    Clip clip{{5, 6, 700, 800}};
    paint.clip = &clip;
    paint.options.bits = FillOptions::kNonZeroWinding;
    paint.StrokeAndFill(Path().Circle(kSquare), &black, &pen);
    EXPECT_EQ(TakeCommands(),
              "*l1R %1B IW5,6,700,800 TR0 MC1,240 PE(<=200,200) PM CI100 PM1 PM2 FT10,100 FP1 "
              "PW0.042333,1 LA1,4,2,4,3,10 SV1,100 EP %1A");

    Pen dotted(Gray(100), 6, PenStyle::Of(DashStyle::Dot, EndCap::Flat));
    paint.clip = nullptr;
    paint.mix = MixOf(Rop2::MaskPen);
    paint.Stroke(Path().Circle(kSquare), &dotted);
    EXPECT_EQ(TakeCommands(),
              "*c1G *c44W *c1G *v4T %1B MC1,160 SV22,1 LA1,1 PW0.254000,1 IW UL1,15,30 LT1,1.905000,1 EP %1A");

    paint.clip = &clip;
    paint.mix = MixOf(Rop2::CopyPen);
    paint.options = {};
    paint.Fill(Path().Circle(kSquare), &black);
    EXPECT_EQ(TakeCommands(), "%1B MC1,240 IW5,6,700,800 FP0 %1A");
    EXPECT_EQ(host.engine.drawsBegun, 0);
}

// A null style, a white pen of width 0 and no pen at all leave no mark, and a clip that fails
// stops fills as well. The same white pen at width 1 does stroke.
TEST_F(Paths, APenThatLeavesNoMarkOrAClipThatFailsWritesNothing) {
    Path circle;
    circle.Circle(kSquare);
    Pen null(kBlack, 1, PenStyle::Of(DashStyle::Null, EndCap::Flat));
    Pen white(kWhite, 0);
    for (Pen* invisible : {&null, &white, static_cast<Pen*>(nullptr)}) paint.Stroke(circle, invisible);
    Clip clip{kSquare};
    clip.fails = true;
    paint.clip = &clip;
    paint.Stroke(circle, &pen);
    paint.Fill(circle, &black);
    paint.StrokeAndFill(circle, &black, &pen);
    EXPECT_EQ(TakeBytes(), "");

    paint.clip = nullptr;
    // Without a pen the fill still goes out, alone.
    paint.StrokeAndFill(circle, &black, nullptr);
    EXPECT_EQ(TakeCommands({"FP", "EP"}), "FP0");
    white.width = 1;
    paint.Stroke(circle, &white);
    // A bare EP, because the fill above left the circle in the polygon buffer.
    EXPECT_EQ(TakeFigure(), "EP");
}

TEST_F(Paths, TheHostRendersAPathWhenItWantsToOrOneWindowCannotClipIt) {
    Path circle;
    circle.Circle(kSquare);
    Clip clip{{0, 0, 200, 200}, {200, 200, 400, 400}};
    for (const bool wantsTo : {false, true}) {
        // In the second pass there is no clip, so the engine's wish is the only reason left to
        // hand the path over.
        paint.clip = wantsTo ? nullptr : &clip;
        host.engine.rendersEveryPath = wantsTo;
        paint.Fill(circle, &black);
        paint.Stroke(circle, &pen);
        paint.StrokeAndFill(circle, &black, &pen);
    }
    EXPECT_EQ(TakeCommands({"*lR", "%B"}), "*l0R");
    // Three operations in each of two passes. None of them enters HP-GL/2.
    EXPECT_EQ(host.engine.drawsBegun, 6);
}

// The curves end at 11,12 and their figure began at 30,30, so the closing line is 19,18. In a fill
// PM1 closes each figure, and no such line is sent.
TEST_F(Paths, FiguresAreClosedByALineInAStrokeAndByThePolygonBufferInAFill) {
    Path path;
    path.Polygon({{10, 10}, {20, 10}, {20, 20}}).Polyline({{30, 30}, {40, 30}});
    path.Add(PathRecord::kBezier | PathRecord::kClose, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}});
    const std::string curves = " BZ1,2,3,4,5,6 BZ7,8,9,10,11,12 ";
    EXPECT_EQ(Stroked(path), "PE(<=10,10 10,0 0,10 -10,-10 <0,0 <20,20 10,0)" + curves + "PE(19,18 <0,0)");
    // The second round expects the same full text: a path of several figures is not taken from the
    // buffer.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Filled(path),
                  "PE(<=10,10) PM PE(10,0 0,10) PM1 PE(<0,0 <20,20 10,0)" + curves + "PM1 PE(<0,0) PM2 FP0");
    }
    // One start and two more points are too few for a curve, which needs three after its start, so
    // no BZ is written.
    EXPECT_EQ(Stroked(Path().Curves({{1, 1}, {2, 2}, {3, 3}})), "PE(<=1,1) PD PE(<0,0)");
}

// A box of 400 by 200 is a circle of radius 200 with the y scale halved, 1.693333 to 0.846667.
// Wedges take the shorter radius, 100, and double the other scale instead. The page scale is
// restored before FP but after WG or EW, which draw at once.
TEST_F(Paths, RoundFiguresAreCirclesInStretchedUnits) {
    EXPECT_EQ(Stroked(Path().Circle(kSquare)), "PE(<=200,200) PM CI100 PM1 PM2 EP");
    EXPECT_EQ(Filled(Path().Circle({0, 0, 400, 200})),
              "PE(<=200,100) SC0,1.693333,0,-0.846667,2 PM CI200 PM1 PM2 " + kPageScale + " FP0");
    // Positive angles run clockwise here, as y points down. The wedge starts at the end point, the
    // top at -90, and sweeps 90 to the right.
    EXPECT_EQ(Filled(Path().Pie({0, 0, 400, 200}, {400, 100}, {200, 0})),
              "PE(<=200,100) SC0,3.386667,0,-1.693333,2 WG100,-90,90 " + kPageScale + " FP0");
    // Start and end are the same corner, which means the full turn and not an empty one.
    EXPECT_EQ(Stroked(Path().Pie({0, 0, 200, 400}, {0, 400}, {0, 400})),
              "PE(<=100,200) SC0,1.693333,0,-3.386667,2 EW100,-225,360 " + kPageScale);
    EXPECT_EQ(Stroked(Path().Arc(kSquare, kRight, kTop)), "PE(<=300,200) PD AA200,200,-90 PE(<0,0)");
    // From the top counterclockwise to the right is three quarters, hence -270.
    EXPECT_EQ(Stroked(Path().Chord(kSquare, kTop, kRight)), "PE(<=200,100) PM PD AA200,200,-270 PM2 EP");

    paint.Fill(Path().Ellipse({0, 0, 23, 14}), &black);
    EXPECT_THAT(TakeStream().Values("WG"), testing::ElementsAre(6));
}

// A quality code, or 0, names no resolution: the page is set up at 600 dpi, and its figures and pens must keep to it.
TEST_F(Paths, AJobThatNamesNoResolutionDrawsInTheUnitsOfItsPage) {
    const struct {
        i16 quality;
        Rect box;
        const char* circle;
        u32 penWidth;
        const char* look;
    } cases[] = {
        {0,
         {0, 0, 400, 200},
         "PE(<=200,100) SC0,1.693333,0,-0.846667,2 PM CI200 PM1 PM2 ",
         6,
         "PW0.254000,1 UL1,60,30 LT1,3.810000,1"},
        {-4,
         {0, 0, 200, 400},
         "PE(<=100,200) SC0,1.693333,0,-3.386667,2 PM CI100 PM1 PM2 ",
         3,
         "PW0.127000,1 UL2,60,30 LT2"},  // the length stays as it was
    };
    // The printer's state carries over between the cases. Widths confirm 600 dpi: 6 / 600 inch is
    // 0.254 mm.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quality);
        settings.devMode.dmPrintQuality = c.quality;
        EXPECT_EQ(Filled(Path().Circle(c.box)), c.circle + kPageScale + " FP0");
        Pen dashed(kBlack, c.penWidth, PenStyle::Of(DashStyle::Dash));
        paint.Stroke(Path().Polyline({{0, 0}, {9, 9}}), &dashed);
        EXPECT_EQ(TakeCommands({"PW", "UL", "LT"}), c.look);
    }
}

// Each case is one quarter of the ellipse, so a wrong direction would ink the other three quarters
// and give a far larger box.
TEST_F(Paths, PiesAndChordsRunCounterClockwiseOnThePage) {
    const struct {
        Point start;
        Point end;
        DotBox ink;
    } cases[] = {
        {{400, 100}, {200, 0}, {200, 0, 400, 100}},
        {{200, 0}, {0, 100}, {0, 0, 200, 100}},
        {{0, 100}, {200, 200}, {0, 100, 200, 200}},
        {{200, 200}, {400, 100}, {200, 100, 400, 200}},
    };
    for (const auto& c : cases) {
        for (const auto figure : {&Path::Pie, &Path::Chord}) {
            // A job of its own for each figure, so that neither buffer nor attributes come from
            // the one before.
            TestJob job;
            Path path;
            standin::FigurePainter(job).Fill((path.*figure)({0, 0, 400, 200}, c.start, c.end), &black);
            job.PassThrough("");
            const DotBox ink = PrintFragment(job.host.output, {500, 300}).Page().InkBounds();
            // The four edges together may be off by 4 dots, which leaves room for rounding but not
            // for a wrong quarter.
            EXPECT_LE(std::abs(ink.left - c.ink.left) + std::abs(ink.top - c.ink.top) +
                          std::abs(ink.right - c.ink.right) + std::abs(ink.bottom - c.ink.bottom),
                      4)
                << ink << " for " << c.ink;
        }
    }
}

TEST_F(Paths, AFigureThatIsFlatOrMalformedDrawsNeitherItselfNorTheFigureBefore) {
    // Puts a good circle into the polygon buffer. A stray FP or EP for one of the bad paths would
    // paint it.
    Filled(Path().Circle(kSquare));
    // One more than is filled in below: the last path stays empty and must draw nothing either.
    Path paths[10];
    paths[0].Ellipse({0, 0, 400, 0});
    paths[1].Ellipse({0, 0, 0, 400});
    paths[2].Arc({0, 0, 400, 0}, kRight, kTop);
    paths[3].Chord({0, 0, 0, 400}, kRight, kTop);
    paths[4].Circle({0, 0, 400, 0});
    paths[5].Circle({400, 0, 0, 400});
    paths[6].Circle({0, 0, 2'000'000'000, 1});
    // Two round figures in one path are refused too, though each would do alone.
    paths[7].Circle(kSquare).Circle(kSquare);
    // A chord record with two points, without the box that it also needs.
    paths[8].Add(PathRecord::kChord, {kRight, kTop});
    for (Path& path : paths) {
        paint.StrokeAndFill(path, &black, &pen);
        EXPECT_EQ(TakeFigure(), "") << &path - paths;
    }
}

// The widths of these boxes do not fit in 32 bits, and the second has its left edge beyond its
// right. Exact output is not fixed here, only that the stream can be read and has figures in it.
TEST_F(Paths, TheFarthestCoordinatesStillGiveAWellFormedStream) {
    const Rect boxes[] = {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
                          {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MAX - 1},
                          {INT32_MAX - 1, INT32_MIN, INT32_MAX, INT32_MAX}};
    for (const Rect& box : boxes) {
        for (const u32 kind : {PathRecord::kEllipse, PathRecord::kArc, PathRecord::kChord, PathRecord::kMove}) {
            const Point first{box.left, box.top};
            const Point second{box.right, box.bottom};
            paint.StrokeAndFill(Path().Add(kind, {first, second, first, second, {}}), &black, &pen);
        }
    }
    EXPECT_GT(TakeStream().Count("PE"), 0U);

    // A radius has 16 bits. One beyond them would wrap (100,000 to 34,464) and draw a small figure for a huge one.
    paint.Fill(Path().Ellipse({0, 0, 200'000, 200'000}), &black);
    // The radius would be 100,000 and is held at 65535.
    EXPECT_EQ(TakeCommands({"WG"}), "WG65535,0,360");
}

// Follows one circle through figures that do or do not replace it in the buffer. The order
// matters, as each step relies on what the last one left there.
TEST_F(Paths, ThePolygonBufferIsUsedAgainOnlyWhileItHoldsTheFigure) {
    Path circle;
    circle.Circle(kSquare);
    Filled(circle);
    EXPECT_EQ(Stroked(circle), "EP");
    // A stroked rectangle goes out as plain lines and leaves the buffer alone.
    Stroked(Path().Rectangle(kSquare));
    EXPECT_EQ(Filled(circle), "FP0");
    Stroked(Path().Chord({0, 0, 0, 400}, kRight, kTop));
    EXPECT_EQ(Filled(circle), "FP0") << "after a chord too flat to be sent";

    const std::string whole = "PE(<=200,200) PM CI100 PM1 PM2 FP0";
    // A chord that is really sent goes through polygon mode and replaces the circle, which must
    // then be sent whole.
    Stroked(Path().Chord(kSquare, kRight, kTop));
    EXPECT_EQ(Filled(circle), whole);
    // A new page forgets the buffer as well. What it writes is taken away so that only the fill is
    // compared.
    StartPage();
    TakeBytes();
    EXPECT_EQ(Filled(circle), whole);

    Path arc;
    arc.Arc(kSquare, kRight, kTop);
    const std::string first = Stroked(arc);
    // An open arc is drawn by the pen and not kept, so the second stroke repeats all of it.
    EXPECT_EQ(Stroked(arc), first);

    Path ellipse;
    ellipse.Ellipse(kSquare);
    paint.StrokeAndFill(ellipse, nullptr, &pen);
    // Without a brush there is no WG to leave an outline for EP, so the edge is drawn as a wedge
    // by EW.
    EXPECT_EQ(TakeCommands({"WG", "FP", "EW", "EP"}), "EW100,0,360");
}

TEST_F(Paths, APolygonOfUpTo256PointsIsRemembered) {
    for (const size_t count : {256, 257}) {
        Path polygon;
        polygon.Polygon(std::vector<Point>(count, {1, 1}));
        Filled(polygon);
        // A repeated fill is a bare FP0 up to the limit; at 257 points the polygon is sent again.
        EXPECT_EQ(Filled(polygon) == "FP0", count == 256);
    }
}

TEST_F(Paths, AHatchedEllipseDoesNotTakeTheFillOfTheFigureBefore) {
    Brush hatch(Hatch::Horizontal);
    hatch.allowsDeviceHatch = true;
    for (const bool opaque : {false, true}) {
        TestJob job;
        standin::FigurePainter painter(job);
        painter.options.bits = opaque ? FillOptions::kOpaqueHatch : 0;
        painter.Fill(Path().Ellipse({0, 0, 400, 200}), &hatch);
        const Printout printout = PrintFragment(job.TakeBytes(), {400, 200});
        EXPECT_GT(printout.Page().CountInk(), 0U);
        // A solid ellipse in this box would ink about 62,800 dots. The limit of 20,000 fails on
        // any solid coat, and the check above on a blank page.
        EXPECT_LT(printout.Page().CountInk(), 400U * 200 / 4);
        EXPECT_EQ(printout.stream.First("WG")->offset < printout.stream.First("FT")->offset, opaque);
    }
}

// The groups hold all 16 mixes. Group one ignores the page or leaves it alone, so a first coat in
// the old fill is covered or harmless. Group two gives the same result when repeated, but a wrong
// first coat would stay, so FT comes first. In group three a second coat shows: with mix 7,
// exclusive or, it would undo the first. Mix 6 inverts the page whatever the fill, so FT may
// follow, but only one coat is allowed.
TEST_F(Paths, AWedgeIsPaintedTwiceUnlessTheMixWouldShowIt) {
    const std::pair<std::vector<u32>, std::string> cases[] = {
        {{1, 4, 11, 13, 16}, "WG100,0,360 FT10,100 FP0"},
        {{3, 9, 12, 15}, "FT10,100 WG100,0,360 FP0"},
        {{2, 5, 7, 8, 10, 14}, "FT10,100 WG100,0,360"},
        {{6}, "WG100,0,360 FT10,100"},
    };
    Brush gray(Gray(100));
    for (const auto& [mixes, commands] : cases) {
        for (const u32 mix : mixes) {
            // Replaces both the fill type and the remembered figure, so that the black ellipse has
            // to send each again.
            paint.Fill(Path().Rectangle(kSquare), &gray);
            TakeBytes();
            paint.mix = mix;
            paint.Fill(Path().Ellipse(kSquare), &black);
            EXPECT_EQ(TakeCommands({"FT", "WG", "FP"}), commands) << mix;
            // Nothing has changed since, and WG left its wedge in the buffer: FP0 is enough, and a
            // single coat.
            paint.Fill(Path().Ellipse(kSquare), &black);
            EXPECT_EQ(TakeCommands({"FT", "WG", "FP"}), "FP0") << mix;
        }
    }
}

// With a brush this mix puts FT before WG. Without one neither WG nor FP is sent, and FT comes
// after the move.
TEST_F(Paths, AnEllipseWithoutABrushPaintsNoFirstCoatAndSoNeedsNoEarlyFillType) {
    constexpr u32 kMaskPen = 9;
    paint.mix = kMaskPen;
    paint.Fill(Path().Ellipse(kSquare), nullptr);
    EXPECT_EQ(TakeCommands({"PE", "WG", "FT", "FP"}), "PE(<=200,200) FT1,0");
}

// The rectangle is one dot at the arc's start. Both coordinates must be written, since the pen has
// moved on to the arc's end.
TEST_F(Paths, AFillAfterAnArcDoesNotTakeThePenToBeAtTheArcsStart) {
    paint.Stroke(Path().Arc(kSquare, kRight, kTop), &pen);
    paint.FillRect(&black, {300, 200, 300, 200});
    EXPECT_EQ(TakeCommands({"*pX", "*pY"}), "*p300X *p200Y");
}

TEST_F(Paths, AStretchedChordLeavesThePenRightForItsOwnEdgeButNotForTheCursor) {
    paint.StrokeAndFill(Path().Chord({0, 0, 400, 200}, {400, 100}, {200, 0}), &black, &pen);
    // The first fill has to state its position, although the pen was last sent to this very point;
    // the second finds the cursor there and writes none.
    paint.FillRect(&black, {200, 100, 200, 100});
    paint.FillRect(&black, {200, 100, 200, 100});
    EXPECT_EQ(TakeCommands({"PE", "*pX", "*pY"}), "PE(<=200,100) PE(<0,0) *p200X *p100Y");
}

// A move needs its point; without one the record would be read past its end, into the next or beyond the path.
TEST_F(Paths, AMoveWithoutItsPointStartsNoFigure) {
    // A record of kind 0 continues a figure that was never started, so its first point is sent as
    // an absolute position. The closing move that follows has no point and adds no line.
    Path path;
    path.Add(0, {{10, 10}, {20, 10}}).Add(PathRecord::kMove | PathRecord::kClose, {});
    EXPECT_EQ(Stroked(path), "PE(=10,10 10,0 <0,0)");
    paint.Fill(path, &black);
    EXPECT_EQ(TakeCommands({"PM", "FT", "FP"}), "PM1 PM2 FT10,100");
}

// Closing needs the point of a move. Without one, the stroke gets no line back to 10,10, and the
// fill ends without FP.
TEST_F(Paths, APathThatNeverMovesHasNoStartToCloseToAndFillsNothing) {
    Path path;
    path.Add(PathRecord::kClose, {{10, 10}, {20, 10}});
    EXPECT_EQ(Stroked(path), "PE(=10,10 10,0 <0,0)");
    paint.Fill(path, &black);
    EXPECT_EQ(TakeCommands({"PM", "FT", "FP"}), "PM1 PM2 FT10,100");
}

}  // namespace
}  // namespace pcl5e::test
