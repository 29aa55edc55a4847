// The geometry of the round figures. Single precision is meant where it stands: the radius and the angles show it.
#include "drawing/gl_curves.h"

#include <cmath>
#include <optional>

#include "drawing/gl_units.h"
#include "pcl/pcl5e_printer.h"

namespace pcl5e {
namespace {

constexpr u32 kCirclePoints = 2;
constexpr u32 kArcPoints = 5;
constexpr size_t kStartRadial = 2;
constexpr size_t kEndRadial = 3;

constexpr f64 kDegreesPerRadian = 57.29578;
constexpr f64 kRadiansPerDegree = 0.017453;
constexpr f32 kFullTurn = 360;

i32 RoundHalfAway(f64 value) {
    return TruncateToI32(value > 0 ? value + 0.5 : value - 0.5);
}

// In degrees, counter-clockwise as seen on the page, where y grows downward.
f32 GetVectorAngle(f64 dx, f64 dy) {
    if (dx == 0) return dy < 0 ? 90.0F : dy > 0 ? 270.0F : 0.0F;
    const f64 slope = std::atan(std::abs(dy) / std::abs(dx)) * kDegreesPerRadian;
    if (dy <= 0) return static_cast<f32>(dx > 0 ? slope : 180 - slope);
    return static_cast<f32>(dx < 0 ? 180 + slope : 360 - slope);
}

// Counter-clockwise, and a full turn when the two are equal.
f32 Sweep(f32 from, f32 to) {
    return (to <= from ? to + kFullTurn : to) - from;
}

// The box of a figure, and the user units in which the figure is a circle.
class Oval {
public:
    enum class Stretch { LongerSide, Height };

    // Nothing for a record that is not a whole path of `pointCount` points, or whose box no scaling makes square.
    static std::optional<Oval> Of(const PathRecord& record, u32 pointCount, i32 dpi, Stretch stretch) {
        if (!record.IsLast() || record.count != pointCount) return std::nullopt;
        Oval oval(record.Points()[0], record.Points()[1], dpi);
        if (!oval.IsStretched()) return oval;
        if (oval.width == 0 || oval.height == 0) return std::nullopt;

        const auto w = static_cast<f32>(oval.width);
        const auto h = static_cast<f32>(oval.height);
        if (stretch == Stretch::LongerSide && oval.width > oval.height) {
            oval.m_xFactor *= w / h;
            oval.m_sx = h / w;
        } else {
            oval.m_yFactor *= h / w;
            oval.m_sy = w / h;
        }
        // A smaller factor would be written as 0.
        constexpr f32 kSmallestFactor = 1e-6F;
        if (std::min(std::abs(oval.m_xFactor), std::abs(oval.m_yFactor)) < kSmallestFactor) return std::nullopt;
        return oval;
    }

    bool IsStretched() const { return width != height; }
    bool IsMirrored() const { return m_sx < 0 || m_sy < 0; }

    void StretchScale(CPcl5ePrinter& printer) const {
        if (IsStretched()) printer.GLScale(ScaleType::PointFactor, 0, m_xFactor, 0, -m_yFactor);
    }
    void RestoreScale(CPcl5ePrinter& printer) const {
        if (IsStretched()) printer.GLScaleToDots(m_dpi);
    }

    // In the stretched units. The radius is negative for a box that is given from right to left.
    f32 Radius() const { return static_cast<f32>(width) * m_sx / 2; }
    Point UserCentre() const {
        return {RoundHalfAway(static_cast<f32>(centre.x) * m_sx), RoundHalfAway(static_cast<f32>(centre.y) * m_sy)};
    }
    template <class Real>
    std::pair<Real, Real> FromCentre(Point point) const {
        const Point origin = UserCentre();
        return {static_cast<Real>(point.x) * m_sx - static_cast<Real>(origin.x),
                static_cast<Real>(point.y) * m_sy - static_cast<Real>(origin.y)};
    }
    f32 AngleOf(Point point) const {
        const auto [dx, dy] = FromCentre<f32>(point);
        return GetVectorAngle(dx, dy);
    }

    // In dots.
    i64 width;
    i64 height;
    Point centre;

private:
    Oval(Point first, Point second, i32 dpi)
        : width(i64{second.x} - first.x),
          height(i64{second.y} - first.y),
          centre{static_cast<i32>((i64{first.x} + second.x) / 2), static_cast<i32>((i64{first.y} + second.y) / 2)},
          m_dpi(dpi) {}

    i32 m_dpi;
    // Plotter units for each user unit.
    f32 m_xFactor = static_cast<f32>(kPlotterUnitsPerInch / m_dpi);
    f32 m_yFactor = m_xFactor;
    // User units for each dot.
    f32 m_sx = 1;
    f32 m_sy = 1;
};

void MoveTo(CPcl5ePrinter& printer, Point point) {
    printer.GLPlotAbsolute({&point, 1});
}

}  // namespace

bool SendCircleGL2(CPcl5ePrinter& printer, const PathRecord& record, i32 dpi) {
    const std::optional<Oval> oval = Oval::Of(record, kCirclePoints, dpi, Oval::Stretch::Height);
    if (!oval || oval->width <= 0) return false;

    MoveTo(printer, oval->centre);
    oval->StretchScale(printer);
    printer.GLPolygonMode(PolygonMode::Begin);
    printer.GLCircle(static_cast<u16>(oval->width) / 2);
    printer.GLPolygonMode(PolygonMode::NextSubpolygon);
    printer.GLPolygonMode(PolygonMode::End);
    oval->RestoreScale(printer);
    printer.GLPenUp();
    return true;
}

bool SendEllipseGL2(CPcl5ePrinter& printer, const PathRecord& record, i32 dpi, WedgePaint paint) {
    const std::optional<Oval> oval = Oval::Of(record, kArcPoints, dpi, Oval::Stretch::LongerSide);
    if (!oval) return false;
    const u16 radius = TruncateToU16(std::abs(oval->Radius()));
    f32 from = oval->AngleOf(record.Points()[kStartRadial]);
    f32 to = oval->AngleOf(record.Points()[kEndRadial]);
    if (oval->IsMirrored()) std::swap(from, to);

    // With y growing downward the printer's angles run clockwise, so the wedge starts at the host's end.
    MoveTo(printer, oval->centre);
    oval->StretchScale(printer);
    if (paint == WedgePaint::Fill) printer.GLFillWedge(radius, -to, Sweep(from, to));
    if (paint == WedgePaint::Edge) printer.GLEdgeWedge(radius, -to, Sweep(from, to));
    oval->RestoreScale(printer);
    printer.GLPenUp();
    return paint != WedgePaint::Nothing;
}

bool SendArcGL2(CPcl5ePrinter& printer, const PathRecord& record, i32 dpi) {
    const std::optional<Oval> oval = Oval::Of(record, kArcPoints, dpi, Oval::Stretch::LongerSide);
    if (!oval) return false;
    const u16 radius = TruncateToU16(oval->Radius());
    const Point centre = oval->UserCentre();
    const auto [dx, dy] = oval->FromCentre<f64>(record.Points()[kStartRadial]);
    const f32 from = GetVectorAngle(dx, dy);
    const f64 across = radius * std::cos(from * kRadiansPerDegree);
    const f64 up = radius * std::sin(from * kRadiansPerDegree);
    const Point start{RoundHalfAway(centre.x + across), RoundHalfAway(centre.y + (dy < 0 ? -up : std::abs(up)))};

    oval->StretchScale(printer);
    MoveTo(printer, start);
    if (record.IsChord()) printer.GLPolygonMode(PolygonMode::Begin);
    printer.GLPenDown();
    printer.GLArcAbsolute(centre, -Sweep(from, oval->AngleOf(record.Points()[kEndRadial])));
    if (record.IsChord()) printer.GLPolygonMode(PolygonMode::End);
    printer.GLPenUp();
    oval->RestoreScale(printer);
    // The writer knows the pen at the start point, which is where only a chord leaves it.
    if (!record.IsChord()) {
        printer.ForgetCursor();
    } else if (oval->IsStretched()) {
        printer.NotePenInStretchedUnits();
    }
    return record.IsChord();
}

}  // namespace pcl5e
