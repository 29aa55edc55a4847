// Geometry in dots: curves as polygons, the outline of a stroke, and the dots that a polygon covers.
#include "tests/harness/printer/shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace pcl5e::test::printer {
namespace {

// Reduces curves and strokes to polygons and turns polygons into spans of dots. AddStroke cuts a
// line into dashes, and AddSolidStroke builds each from overlapping segments, joins and ends.
// These rely on winding to merge, so a stroke must be scanned with nonZero set. Scan finds where
// the edges cross the centre of each row and reports the runs in between.
constexpr int kSquareEnd = 2;
constexpr int kRoundEnd = 4;
constexpr int kLastMiteredJoin = 2;
constexpr int kRoundJoin = 4;

f64 Length(Spot step) {
    return std::hypot(step.x, step.y);
}

f64 Cross(Spot a, Spot b) {
    return a.x * b.y - a.y * b.x;
}

Spot Scaled(Spot step, f64 length) {
    // The step must not be zero, which is why AddSolidStroke removes repeated points first.
    return step * (length / Length(step));
}

Spot Sideways(Spot step) {
    return {-step.y, step.x};
}

// All pieces turn the same way, so that they never cancel each other where they overlap.
void AddPiece(Shape& shape, Contour piece) {
    f64 area = 0;
    for (size_t i = 2; i < piece.size(); ++i) area += Cross(piece[i - 1] - piece[0], piece[i] - piece[0]);
    if (area < 0) std::reverse(piece.begin(), piece.end());
    shape.push_back(std::move(piece));
}

void AddSegment(Shape& shape, Spot from, Spot to, f64 half) {
    const Spot side = Sideways(Scaled(to - from, half));
    AddPiece(shape, {from + side, to + side, to - side, from - side});
}

void AddJoin(Shape& shape, Spot before, Spot corner, Spot after, const LineStyle& style) {
    const f64 half = style.width / 2;
    // Picks the outer side of the turn, where the two segments leave a gap.
    const f64 outward = Cross(corner - before, after - corner) > 0 ? -half : half;
    const Spot first = Sideways(Scaled(corner - before, outward));
    const Spot second = Sideways(Scaled(after - corner, outward));
    // This is the cosine of half the turn, and the miter is 1 / cosine widths long. A right angle
    // gives 0.707 and 1.41, within a limit of 5. A full reversal gives 0, fails the test below and
    // is bevelled, so nothing is divided by zero.
    const f64 cosine = Length(first + second) / style.width;
    // A gap of at most two dots is bevelled instead of rounded.
    if (style.join == kRoundJoin && Length(first - second) > 2) {
        AddPiece(shape, Arc(corner, half, 0, 360));
    } else if (style.join <= kLastMiteredJoin && cosine * style.miterLimit >= 1) {
        AddPiece(shape, {corner, corner + first, corner + Scaled(first + second, half / cosine), corner + second});
    } else {
        AddPiece(shape, {corner, corner + first, corner + second});
    }
}

void AddEnd(Shape& shape, Spot before, Spot end, const LineStyle& style) {
    const f64 half = style.width / 2;
    if (style.end == kRoundEnd) AddPiece(shape, Arc(end, half, 0, 360));
    if (style.end == kSquareEnd) AddSegment(shape, end, end + Scaled(end - before, half), half);
}

void AddSolidStroke(Shape& shape, Contour line, const LineStyle& style) {
    line.erase(std::unique(line.begin(), line.end(), [](Spot a, Spot b) { return Length(a - b) < 1e-3; }), line.end());
    const size_t count = line.size();
    if (count < 2) return;
    for (size_t i = 1; i < count; ++i) {
        AddSegment(shape, line[i - 1], line[i], style.width / 2);
        if (i + 1 < count) AddJoin(shape, line[i - 1], line[i], line[i + 1], style);
    }
    // A closed line gets a join where its ends meet, not two line ends.
    if (Length(line.front() - line.back()) < 1e-3) return AddJoin(shape, line[count - 2], line[0], line[1], style);
    AddEnd(shape, line[1], line[0], style);
    AddEnd(shape, line[count - 2], line.back(), style);
}

// The first dot whose centre lies beyond the edge.
int DotAfter(f64 edge) {
    // Dot n has its centre at n + 0.5: an edge at 2.4 gives dot 2, one at 2.5 gives dot 3.
    return ToDot(std::floor(edge + 0.5));
}

}  // namespace

int ToDot(f64 value) {
    constexpr f64 kFar = 1 << 28;
    // The clamp comes before the conversion, which could not hold a huge value, and leaves room to
    // add sizes in an int. Halves round away from zero.
    return std::isnan(value) ? 0 : static_cast<int>(std::lround(std::clamp(value, -kFar, kFar)));
}

void AddQuadratic(Contour& contour, Spot control, Spot end) {
    AddCubic(contour, (contour.back() + control * 2) * (1.0 / 3), (end + control * 2) * (1.0 / 3), end);
}

void AddCubic(Contour& contour, Spot first, Spot second, Spot end) {
    const Spot start = contour.back();
    const f64 length = Length(first - start) + Length(second - first) + Length(end - second);
    // The control polygon is at least as long as the curve: a length of 400 gives 20 chords.
    const int steps = std::clamp(ToDot(std::sqrt(length)), 4, 32);
    for (int i = 1; i <= steps; ++i) {
        const f64 t = static_cast<f64>(i) / steps;
        const f64 u = 1 - t;
        contour.push_back(start * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) + end * (t * t * t));
    }
}

Contour Arc(Spot centre, f64 radius, f64 startDegrees, f64 sweepDegrees) {
    constexpr f64 kDegreesPerChord = 5;
    const f64 sweep = std::clamp(sweepDegrees, -360.0, 360.0);
    const int steps = std::max(1, ToDot(std::abs(sweep) / kDegreesPerChord));
    Contour arc;
    for (int i = 0; i <= steps; ++i) {
        const f64 angle = (startDegrees + sweep * i / steps) * kRadiansPerDegree;
        arc.push_back(centre + Spot{std::cos(angle), std::sin(angle)} * radius);
    }
    return arc;
}

void AddStroke(Shape& shape, Contour line, const LineStyle& style) {
    constexpr f64 kMostDashes = 20000;
    f64 total = 0;
    for (size_t i = 1; i < line.size(); ++i) total += Length(line[i] - line[i - 1]);
    const f64 period = std::accumulate(style.dashes.begin(), style.dashes.end(), 0.0);
    // Written as a negation so that a total that is not a number is drawn solid too, as are lines
    // without dashes or with too many. Past this point the dash list is not empty.
    if (!(total < period * kMostDashes) || line.empty()) return AddSolidStroke(shape, std::move(line), style);

    size_t dash = 0;
    f64 remaining = style.dashes[0];
    Contour piece{line[0]};
    for (size_t i = 1; i < line.size(); ++i) {
        const Spot step = line[i] - line[i - 1];
        const f64 length = Length(step);
        f64 done = 0;
        while (length - done > remaining) {
            done += remaining;
            piece.push_back(line[i - 1] + Scaled(step, done));
            if (dash % 2 == 0) AddSolidStroke(shape, piece, style);
            piece = {piece.back()};
            dash = (dash + 1) % style.dashes.size();
            remaining = style.dashes[dash];
        }
        // The rest of a dash carries over to the next segment, so dashes bend around corners.
        remaining -= length - done;
        piece.push_back(line[i]);
    }
    if (dash % 2 == 0) AddSolidStroke(shape, piece, style);
}

void Scan(const Shape& shape, bool nonZero, const DotBox& window, const std::function<void(int, int, int)>& span) {
    std::vector<std::tuple<int, int, int>> crossings;  // row, column, direction
    for (const Contour& contour : shape) {
        for (size_t i = 0; i < contour.size(); ++i) {
            const Spot a = contour[i];
            const Spot b = contour[(i + 1) % contour.size()];
            const int bottom = std::min(window.bottom, DotAfter(std::max(a.y, b.y)));
            // A level edge yields no rows, so the division below is never by zero. Columns are not
            // clipped yet, because crossings left of the window still count for the winding.
            for (int y = std::max(window.top, DotAfter(std::min(a.y, b.y))); y < bottom; ++y) {
                crossings.emplace_back(y, DotAfter(a.x + (b.x - a.x) * (y + 0.5 - a.y) / (b.y - a.y)),
                                       a.y < b.y ? 1 : -1);
            }
        }
    }
    std::sort(crossings.begin(), crossings.end());
    int winding = 0;
    int left = 0;
    for (const auto& [y, x, direction] : crossings) {
        if (winding == 0) left = std::max(x, window.left);
        // Crossings at 3, 5, 7 and 9 with directions 1, 1, -1, -1 give one span from 3 to 9 by
        // winding, but 3 to 5 and 7 to 9 by parity. Contours are closed, so the count is back at
        // zero when a row ends.
        winding = nonZero ? winding + direction : 1 - winding;
        if (winding == 0 && left < std::min(x, window.right)) span(y, left, std::min(x, window.right));
    }
}

}  // namespace pcl5e::test::printer
