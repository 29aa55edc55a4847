// The test page of grays, hatches, lines and figures.
#include <cmath>
#include <numbers>

#include "standin/clip.h"
#include "standin/figure_painter.h"
#include "standin/sample/captions.h"
#include "standin/sample/sample.h"
#include "support/numbers.h"
#include "support/text.h"

namespace pcl5e::standin {
namespace {

// Most rows have six square tiles, each with a caption below it.
constexpr i32 kTile = 580;
// This is (4080 - 580) / 5 = 700, which leaves 120 dots between tiles and ends the sixth at 5 *
// 700 + 580 = 4080, flush with the content's right edge.
constexpr i32 kTilePitch = (kContentWidth - kTile) / 5;
constexpr i32 kBelowHeading = 70;
constexpr i32 kCaptionDrop = 100;

constexpr ColorRef Gray(i32 percent) {
    // The multiplication repeats one level in all three colour bytes. For 15 percent the level is
    // 255 - 38 = 217, for 0 it is 255, white, and for 100 it is 0, black.
    return static_cast<ColorRef>(255 - 255 * percent / 100) * 0x010101;
}

Point Middle(const Rect& box) {
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

Rect Inset(const Rect& box, i32 x, i32 y) {
    // Moves each side inwards, by x on the left and right and by y at the top and bottom.
    return {box.left + x, box.top + y, box.right - x, box.bottom - y};
}

// On the circle within a square, clockwise from the top.
Point OnCircle(const Rect& box, f64 turns) {
    // The radius comes from the width alone, so a box that is not square gives points off its
    // inscribed circle.
    const f64 radius = (box.right - box.left) / 2.0;
    const f64 angle = 2 * std::numbers::pi * turns;
    // Sine for x and minus cosine for y put 0 turns at the top and 0.25 at the right, as y grows
    // downwards.
    return {Middle(box).x + TruncateToI32(radius * std::sin(angle)),
            Middle(box).y - TruncateToI32(radius * std::cos(angle))};
}

std::vector<Point> Star(const Rect& box) {
    std::vector<Point> points(5);
    // Steps of 0.4 turns skip every second corner of a pentagon, so the sides cross and the middle
    // is wound twice. That is what sets the two fill rules apart in DrawClipping.
    for (i32 i = 0; i < 5; ++i) points[i] = OnCircle(box, 0.4 * i);
    return points;
}

// Lays the page out in rows from top to bottom. Each row's method calls StartRow, which places the
// heading and resets the tile position, and most then take their boxes from NextTile. One painter
// serves the whole page, so whatever a row changes in its options, mix or clip also holds for
// later drawing until it is set back.
class FiguresPage {
public:
    explicit FiguresPage(Job& job) : m_captions(job), m_paint(job) {}

    void Draw() {
        m_captions.Title(u"Figures, fills and hatches",
                         u"Grays should darken evenly, lines be unbroken, and every fill stay within its outline.");
        DrawGrays(850);
        DrawHatches(1830);
        DrawLines(2890);
        DrawCorners(3590);
        DrawFigures(4650);
        // This row leaves the painter on the non-zero winding rule, so a row drawn after it would
        // inherit that.
        DrawClipping(5710);
    }

private:
    void StartRow(i32 baseline, std::u16string_view heading) {
        m_captions.Heading(baseline, heading);
        // Has to run before the first NextTile of a row. A baseline of 1830 puts the tiles' top at
        // 1900.
        m_top = baseline + kBelowHeading;
        m_left = kLeftMargin;
    }

    Rect NextTile(std::u16string_view caption, i32 height = kTile) {
        const Rect tile{m_left, m_top, m_left + kTile, m_top + height};
        m_captions.Caption({Middle(tile).x, tile.bottom + kCaptionDrop}, caption);
        // Each call uses up a place, so tiles must be asked for in the order in which they stand,
        // from left to right. The height affects only the tile and its caption, not the step.
        m_left += kTilePitch;
        return tile;
    }

    void Frame(const Rect& box) { m_paint.Stroke(Path().Rectangle(box), &m_thinPen); }

    void DrawGrays(i32 baseline) {
        StartRow(baseline, u"Grays");
        constexpr i32 kSteps = 11;
        for (i32 step = 0; step < kSteps; ++step) {
            // Multiplying before dividing gives neighbours the same edge, at 370, 741 and so on,
            // so the boxes are 370 or 371 dots wide without gaps and the last ends exactly at
            // 4080.
            const Rect box{kLeftMargin + kContentWidth * step / kSteps, m_top,
                           kLeftMargin + kContentWidth * (step + 1) / kSteps, m_top + 280};
            Brush gray(Gray(10 * step));
            m_paint.FillRect(&gray, box);
            Frame(box);
            m_captions.Caption({Middle(box).x, box.bottom + kCaptionDrop}, WidenBytes(Decimal(i64{10} * step) + "%"));
        }

        // The boxes above end 280 below the top and their captions stand at 380, so the ramp at
        // 440 clears both.
        const Rect ramp{kLeftMargin, m_top + 440, kLeftMargin + kContentWidth, m_top + 600};
        // One more than a hundred, so that both 0 and 100 percent get a strip.
        constexpr i32 kShades = 101;
        for (i32 percent = 0; percent < kShades; ++percent) {
            Brush gray(Gray(percent));
            m_paint.PatBlt(&gray, {ramp.left + kContentWidth * percent / kShades, ramp.top,
                                   ramp.left + kContentWidth * (percent + 1) / kShades - 1, ramp.bottom});
        }
        Frame(ramp);
    }

    void DrawHatches(i32 baseline) {
        StartRow(baseline, u"Hatches: the printer's own above, the driver's below");
        const std::pair<Hatch, std::u16string_view> hatches[] = {
            {Hatch::Horizontal, u"Horizontal"},
            {Hatch::Vertical, u"Vertical"},
            {Hatch::ForwardDiagonal, u"Falling"},
            {Hatch::BackwardDiagonal, u"Rising"},
            {Hatch::Cross, u"Cross"},
            {Hatch::DiagonalCross, u"Diagonal cross"},
        };
        for (const auto& [hatch, name] : hatches) {
            const Rect tile = NextTile(name);
            const i32 middle = Middle(tile).y;
            Brush brush(hatch);
            brush.isDevicePattern = true;
            // The upper half goes through the path calls and the lower through PatBlt with the
            // same brush, with 40 dots between them. In a tile of 580 each half is 270 high.
            m_paint.StrokeAndFill(Path().Rectangle({tile.left, tile.top, tile.right, middle - 20}), &brush, &m_thinPen);
            const Rect lower{tile.left, middle + 20, tile.right, tile.bottom};
            m_paint.PatBlt(&brush, lower);
            Frame(lower);
        }
    }

    void DrawLines(i32 baseline) {
        StartRow(baseline, u"Lines of 1, 2, 4 and 8 dots");
        const std::pair<DashStyle, std::u16string_view> styles[] = {
            {DashStyle::Solid, u"Solid"},
            {DashStyle::Dash, u"Dash"},
            {DashStyle::Dot, u"Dot"},
            {DashStyle::DashDot, u"Dash, dot"},
            {DashStyle::DashDotDot, u"Dash, dot, dot"},
            {DashStyle::User, u"Custom"},
        };
        for (const auto& [style, name] : styles) {
            // The four lines lie 30, 90, 150 and 210 dots below the top, which a height of 220
            // just holds.
            const Rect tile = NextTile(name, 220);
            for (i32 line = 0; line < 4; ++line) {
                // The shift gives widths of 1, 2, 4 and 8 dots.
                Pen pen(kBlack, 1U << line, PenStyle::Of(style, EndCap::Flat));
                pen.dashes = {130, 20, 20, 20};
                const i32 y = tile.top + 30 + 60 * line;
                m_paint.Stroke(Path().Polyline({{tile.left, y}, {tile.right, y}}), &pen);
            }
        }
    }

    void DrawCorners(i32 baseline) {
        StartRow(baseline, u"Ends, joins and fine detail");
        DrawCorner(u"Flat, mitred", EndCap::Flat, LineJoin::Miter);
        DrawCorner(u"Round", EndCap::Round, LineJoin::Round);
        DrawCorner(u"Square, bevelled", EndCap::Square, LineJoin::Bevel);

        const Rect rays = NextTile(u"Hairlines");
        constexpr i32 kRays = 36;
        for (i32 ray = 0; ray < kRays; ++ray) {
            // Each ray is a full diameter, so half a turn is enough for all of them: 36 rays lie 5
            // degrees apart.
            const f64 turns = ray / (2.0 * kRays);
            m_paint.Lines(&m_black, {OnCircle(rays, turns), OnCircle(rays, turns + 0.5)});
        }

        const Rect rings = NextTile(u"Rings");
        // Insets from 0 to 288 give 13 rings, the innermost with a radius of 2 dots.
        for (i32 inset = 0; inset < kTile / 2; inset += 24)
            m_paint.Stroke(Path().Circle(Inset(rings, inset, inset)), &m_thinPen);

        Surface bricks({16, 8});
        for (i32 i = 0; i < 16; ++i) {
            bricks.SetPixel(i, 0, kBlack);
            bricks.SetPixel(i, 4, kBlack);
            // Over 16 steps each of the 8 rows is visited twice. Rows 0 to 3 get their upright
            // joint in column 0 and rows 4 to 7 in column 8, so the courses are offset by half a
            // brick when the pattern repeats.
            bricks.SetPixel(i % 8 < 4 ? 0 : 8, i % 8, kBlack);
        }
        Brush wall(bricks);
        m_paint.StrokeAndFill(Path().Rectangle(NextTile(u"Bitmap brush")), &wall, &m_thinPen);
    }

    // The white line shows where the path itself runs.
    void DrawCorner(std::u16string_view name, EndCap cap, LineJoin join) {
        // The inset leaves room for the wide pen. The path is 420 wide and 360 high, so a mitred
        // tip reaches about 50 / 0.504 = 99 dots above the corner, just inside the 110 kept free.
        const Rect box = Inset(NextTile(name), 80, 110);
        Path corner;
        corner.Polyline({{box.left, box.bottom}, {Middle(box).x, box.top}, {box.right, box.bottom}});
        Pen wide(kBlack, 100, PenStyle::Of(DashStyle::Solid, cap, join, true));
        Pen white(kWhite, 6);
        m_paint.Stroke(corner, &wide);
        // Has to follow the wide stroke, which would otherwise cover it.
        m_paint.Stroke(corner, &white);
    }

    void DrawFigures(i32 baseline) {
        StartRow(baseline, u"Figures");
        m_paint.StrokeAndFill(Path().Circle(NextTile(u"Circle")), &m_lightGray, &m_boldPen);
        m_paint.StrokeAndFill(Path().Ellipse(Inset(NextTile(u"Ellipse"), 0, 110)), &m_midGray, &m_boldPen);
        Rect box = NextTile(u"Pie");
        // OnCircle counts clockwise but a pie runs counter-clockwise from its start, so from 0.15
        // to 0.35 it goes the long way round: 0.8 of the circle is filled and a slice is missing
        // at the right. The chord and the arc below likewise cover 0.75 and 0.8 of a turn.
        m_paint.StrokeAndFill(Path().Pie(box, OnCircle(box, 0.15), OnCircle(box, 0.35)), &m_lightGray, &m_boldPen);
        box = NextTile(u"Chord");
        m_paint.StrokeAndFill(Path().Chord(box, OnCircle(box, 0.3), OnCircle(box, 0.55)), &m_midGray, &m_boldPen);
        box = NextTile(u"Arc");
        m_paint.Stroke(Path().Arc(box, OnCircle(box, 0.4), OnCircle(box, 0.6)), &m_boldPen);

        box = NextTile(u"Curves");
        const Point tip{Middle(box).x, box.bottom};
        const Point notch{tip.x, box.top + 150};
        Path heart;
        // One start point and two curves of three points each, which meet at the notch and return
        // to the tip. The control points lie outside the tile, but the curves only bend towards
        // them: the left one comes within about 4 dots of the tile's edge and stays inside.
        heart.Add(PathRecord::kMove | PathRecord::kBezier | PathRecord::kClose, {tip,
                                                                                 {box.left - 290, box.top + 130},
                                                                                 {box.left + 170, box.top - 170},
                                                                                 notch,
                                                                                 {box.right - 170, box.top - 170},
                                                                                 {box.right + 290, box.top + 130},
                                                                                 tip});
        m_paint.StrokeAndFill(heart, &m_lightGray, &m_boldPen);
    }

    void DrawClipping(i32 baseline) {
        StartRow(baseline, u"Fill rules, mixing and clipping");
        m_paint.StrokeAndFill(Path().Polygon(Star(NextTile(u"Even-odd"))), &m_midGray, &m_thinPen);
        // Stays set for the rest of the page, where the circles come out the same under either
        // rule.
        m_paint.options.bits = FillOptions::kNonZeroWinding;
        m_paint.StrokeAndFill(Path().Polygon(Star(NextTile(u"Winding"))), &m_midGray, &m_thinPen);

        Rect box = NextTile(u"Scan lines");
        Path triangle;
        for (i32 y = box.top; y < box.bottom; y += 20) {
            // Half the width grows from 10 dots in the first band to 290 in the last, where the
            // triangle fills the tile. Bands are 11 high and 20 apart, so 9 dots of paper show
            // between them.
            const i32 half = (y - box.top + 20) / 2;
            triangle.Rectangle({Middle(box).x - half, y, Middle(box).x + half, y + 11});
        }
        m_paint.ScanLines(&m_black, triangle);

        box = NextTile(u"Inverted");
        m_paint.Fill(Path().Circle(Inset(box, 60, 60)), &m_black);
        m_paint.mix = MixOf(Rop2::Invert);
        // Covers only the right half of the tile, so there the black disc turns white and the
        // paper around it black.
        m_paint.PatBlt(&m_black, {Middle(box).x, box.top, box.right, box.bottom});
        // Without this the circles below would be drawn inverted too.
        m_paint.mix = MixOf(Rop2::CopyPen);

        box = NextTile(u"One window");
        // The window is 40 dots smaller than the circle on each side, so the circle is visibly cut
        // off at all four.
        Clip window{Inset(box, 50, 50)};
        DrawClippedCircle(box, window);

        // More than one window, so the host renders the circle.
        box = NextTile(u"Four windows");
        const Point m = Middle(box);
        // The panes leave a cross 50 dots wide unpainted between them.
        Clip panes{{box.left, box.top, m.x - 25, m.y - 25},
                   {m.x + 25, box.top, box.right, m.y - 25},
                   {box.left, m.y + 25, m.x - 25, box.bottom},
                   {m.x + 25, m.y + 25, box.right, box.bottom}};
        DrawClippedCircle(box, panes);
    }

    void DrawClippedCircle(const Rect& box, Clip& clip) {
        m_paint.clip = &clip;
        m_paint.StrokeAndFill(Path().Circle(Inset(box, 10, 10)), &m_midGray, &m_boldPen);
        // The clip belongs to the caller and ends with its scope, while the painter lives on, so
        // the pointer must not stay behind.
        m_paint.clip = nullptr;
    }

    Captions m_captions;
    FigurePainter m_paint;
    Brush m_black;
    Brush m_lightGray{Gray(15)};
    Brush m_midGray{Gray(40)};
    Pen m_thinPen{kBlack, 4};
    Pen m_boldPen{kBlack, 12};
    // Where the next tile goes.
    i32 m_left = 0;
    // Both are set by StartRow; only the left position moves as tiles are handed out.
    i32 m_top = 0;
};

}  // namespace

void DrawFiguresPage(Job& job) {
    // Nothing in the class starts or ends a page, so the caller does both around this call.
    FiguresPage(job).Draw();
}

}  // namespace pcl5e::standin
