// Scan conversion for the stand-in host. A dot belongs to a polygon when its centre does.
#include "standin/path_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "standin/path_figures.h"
#include "standin/surface.h"

namespace pcl5e::standin {
namespace {

// Fills polygons into a 1-bit surface row by row. Both entry points check the target, flatten the
// path and call Paint; a stroke is widened into polygons first. Paint gathers the places where
// edges cross the middle of each row, sorts them by row and column, and keeps a running winding
// count that tells which spans between neighbouring crossings to mix into the row. The number of
// crossings is capped, and a path beyond the cap fails before a dot is drawn.
constexpr size_t kMostCrossings = size_t{1} << 21;
constexpr f64 kDashUnit = 15;  // a fortieth of an inch at 600 dpi

struct Crossing {
    i32 y;
    i32 x;
    int winding;
};

// The first dot whose centre lies beyond the position.
i32 DotAfter(f64 position, i32 limit) {
    // Position 2.3 gives dot 2, whose centre is at 2.5, while 2.5 itself gives 3. Positions off
    // the surface are moved to its edge rather than dropped, which keeps the winding count right
    // for what is visible.
    return static_cast<i32>(std::clamp(std::floor(position + 0.5), 0.0, static_cast<f64>(limit)));
}

// Where the figures' edges cross the middle of each row.
bool FindCrossings(const Figures& figures, Size size, std::vector<Crossing>& crossings) {
    for (const Figure& figure : figures) {
        for (size_t i = 0; i < figure.vertices.size(); ++i) {
            Vertex top = figure.vertices[i];
            // The last vertex joins the first even in an open figure, because a fill needs a
            // closed outline.
            Vertex bottom = figure.vertices[(i + 1) % figure.vertices.size()];
            const int winding = top.imag() < bottom.imag() ? 1 : -1;
            if (winding < 0) std::swap(top, bottom);
            const Vertex edge = bottom - top;
            // A horizontal edge has equal first and end rows and never reaches the division by its
            // height.
            for (i32 y = DotAfter(top.imag(), size.cy), end = DotAfter(bottom.imag(), size.cy); y < end; ++y) {
                if (crossings.size() == kMostCrossings) return false;
                const f64 x = top.real() + (y + 0.5 - top.imag()) * edge.real() / edge.imag();
                crossings.push_back({y, DotAfter(x, size.cx), winding});
            }
        }
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& a, const Crossing& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
    return true;
}

// One less than a mix is its truth table, indexed by paint (2) and destination (1).
void PaintSpan(u8* row, i32 from, i32 to, bool white, u32 mix) {
    // White paint uses the upper two bits of the table and black the lower two. For a mix of 13
    // the table is 1100 in binary, so black clears the dots and white sets them.
    const u32 table = (MixOf(Rop2Of(mix)) - 1) >> (white ? 2 : 0);
    for (i32 x = from; x < to; x += 8 - x % 8) {
        // The leftmost dot is the highest bit. A span from 3 to 13 changes the first byte under
        // 0x1F and the second under 0xF8, and the bits outside the mask keep their old value.
        const u32 mask = (0xFFu >> x % 8) & ~(0xFFu >> std::min(to - x / 8 * 8, 8));
        const u32 old = row[x / 8];
        const u32 mixed = (Bit(table, 1) ? old : 0) | (Bit(table, 0) ? ~old : 0);
        row[x / 8] = static_cast<u8>((old & ~mask) | (mixed & mask));
    }
}

bool Paint(Surface& surface, const Figures& figures, bool nonZero, bool white, u32 mix) {
    std::vector<Crossing> crossings;
    // A negative height is a surface whose rows lie from the top down.
    const Size size{surface.header.biWidth, std::abs(surface.header.biHeight)};
    if (!FindCrossings(figures, size, crossings)) return false;
    int winding = 0;
    for (size_t i = 0; i + 1 < crossings.size(); ++i) {
        // Closed outlines cross a row as often downwards as upwards, so the count is back at 0
        // after a row's last crossing and no span runs on into the next row.
        winding += crossings[i].winding;
        const bool inside = nonZero ? winding != 0 : winding % 2 != 0;
        if (inside) PaintSpan(surface.Row(crossings[i].y), crossings[i].x, crossings[i + 1].x, white, mix);
    }
    return true;
}

Surface* Canvas(CApiHostSurface* target) {
    auto* surface = static_cast<Surface*>(target);
    const bool usable = surface && surface->header.IsMonochrome() && surface->Bits();
    return usable ? surface : nullptr;
}

bool IsWhite(CApiHostBrush* brush) {
    const BrushInfo* info = brush->GetRealization();
    // Patterns, other colours and a brush without a realization all count as black.
    return info && info->type == BrushType::Solid && info->color == kWhite;
}

std::vector<f64> DashesOf(CApiHostPen& pen) {
    // At this unit a dash is 60 dots, a dot 15 and a gap 30. The solid style gets an empty list,
    // which leaves the line whole.
    constexpr f64 kDash = 4 * kDashUnit, kDot = kDashUnit, kGap = 2 * kDashUnit;
    switch (pen.GetStyle().Dash()) {
        case DashStyle::Dash: return {kDash, kGap};
        case DashStyle::Dot:
        case DashStyle::Alternate: return {kDot, kGap};
        case DashStyle::DashDot: return {kDash, kGap, kDot, kGap};
        case DashStyle::DashDotDot: return {kDash, kGap, kDot, kGap, kDot, kGap};
        case DashStyle::User: return {pen.GetDashArray(), pen.GetDashArray() + pen.GetDashCount()};
        default: return {};
    }
}

}  // namespace

bool PaintFill(CApiHostSurface* target, CApiHostPath* path, CApiHostBrush* brush, u32 mix, FillOptions options) {
    Surface* surface = Canvas(target);
    if (!surface || !path) return false;
    // The target and path are checked first, so a missing brush counts as success only where there
    // was something to draw on.
    return !brush || Paint(*surface, Flatten(path->FirstRecord()), options.IsNonZeroWinding(), IsWhite(brush), mix);
}

bool PaintStroke(CApiHostSurface* target, CApiHostPath* path, CApiHostPen* pen, u32 mix, f32 miterLimit) {
    Surface* surface = Canvas(target);
    if (!surface || !path) return false;
    if (!pen || pen->GetStyle().Dash() == DashStyle::Null) return true;
    // A pen of width 0 still draws a line one dot wide.
    const Stroke stroke{static_cast<f64>(std::max(pen->GetWidth(), 1u)), pen->GetStyle(), DashesOf(*pen), miterLimit};
    const bool white = IsWhite(pen->GetBrush(PenBrush::ToRealize));
    // The non-zero rule is needed here, since even-odd would leave holes where bars, joins and
    // caps overlap.
    return Paint(*surface, Widen(Flatten(path->FirstRecord()), stroke), true, white, mix);
}

}  // namespace pcl5e::standin
