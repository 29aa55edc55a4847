// The host's paths as HP-GL/2 figures, and the memory of the one that the printer's polygon buffer holds.
#include <algorithm>

#include "drawing/gl_curves.h"
#include "host/job_rules.h"
#include "module/pdl_pcl5e.h"
#include "pcl/pcl5e_printer.h"

namespace pcl5e {
namespace {

void SendSegments(CPcl5ePrinter& printer, const PathRecord& record, std::span<const Point> points) {
    if (!record.IsBezier()) {
        printer.GLPenDown(points);
        return;
    }
    constexpr size_t kPointsPerCurve = 3;
    printer.GLPenDown();
    if (points.size() % kPointsPerCurve != 0) return;
    for (; !points.empty(); points = points.subspan(kPointsPerCurve)) {
        printer.GLBezierAbsolute(points.first(kPointsPerCurve));
    }
}

// Sends moves, lines and curves. `begun` is called after the first move, `close` with the start of a figure that is
// to be closed (none before the first move). The answer is whether there was a figure.
template <class Begun, class Close>
bool WalkPath(CPcl5ePrinter& printer, const PathRecord& first, Begun begun, Close close) {
    std::span<const Point> start;
    for (const PathRecord* record = &first; record; record = record->Next()) {
        std::span<const Point> points = record->Points();
        if (record->StartsFigure() && !points.empty()) {
            if (start.empty()) {
                printer.GLPlotAbsolute(points.first(1));
                begun();
            } else {
                printer.GLPenUp(points.first(1));
            }
            start = points.first(1);
            points = points.subspan(1);
        }
        SendSegments(printer, *record, points);
        if (record->ClosesFigure()) close(start);
    }
    return !start.empty();
}

void SendOutlineGL2(CPcl5ePrinter& printer, const PathRecord& first) {
    const auto close = [&printer](std::span<const Point> start) {
        if (!start.empty()) printer.GLPenDown(start);
        printer.GLPenUp();
    };
    const auto begun = [] {};
    WalkPath(printer, first, begun, close);
    printer.GLPenUp();
}

// True when the path is now in the polygon buffer.
bool SendPolygonGL2(CPcl5ePrinter& printer, const PathRecord& first) {
    const auto begun = [&printer] { printer.GLPolygonMode(PolygonMode::Begin); };
    // The buffer closes a sub-polygon itself; the pen is lifted after it as after the closing line of a stroke.
    const auto close = [&printer](std::span<const Point>) {
        printer.GLPolygonMode(PolygonMode::NextSubpolygon);
        printer.GLPenUp();
    };
    const bool buffered = WalkPath(printer, first, begun, close);
    printer.GLPolygonMode(PolygonMode::End);
    printer.GLPenUp();
    return buffered;
}

}  // namespace

// EP and FP paint whatever the polygon buffer holds, so neither may follow a figure that did not get there.
void CPdlPcl5e::SendPathGL2(const PathRecord& first) {
    CPcl5ePrinter& printer = *m_pPrinter;
    const bool mayReuseBuffer = first.IsCircle() || first.IsEllipse() || first.IsArc();
    if (!mayReuseBuffer && !first.IsChord()) {
        SendOutlineGL2(printer, first);
        return;
    }
    const bool wasBuffered = IsSamePathAsLast(first);
    if (mayReuseBuffer && wasBuffered) {
        printer.GLEdgePolygon();
        return;
    }

    const i32 dpi = PrintResolution(*m_pHost);
    bool buffered = false;
    if (first.IsWedge()) {
        buffered = SendEllipseGL2(printer, first, dpi, WedgePaint::Edge);
    } else {
        buffered = first.IsCircle() ? SendCircleGL2(printer, first, dpi) : SendArcGL2(printer, first, dpi);
        if (buffered) printer.GLEdgePolygon();
    }
    if (buffered && mayReuseBuffer) {
        RememberPath(first);
    } else if (mayReuseBuffer || (buffered && !wasBuffered)) {
        ForgetPath();
    }
}

bool CPdlPcl5e::SendFillPathGL2(const PathRecord& first, bool hasBrush) {
    if (IsSamePathAsLast(first)) return true;

    CPcl5ePrinter& printer = *m_pPrinter;
    const i32 dpi = PrintResolution(*m_pHost);
    bool buffered = false;
    if (first.IsCircle()) {
        buffered = SendCircleGL2(printer, first, dpi);
    } else if (first.IsWedge()) {
        buffered = SendEllipseGL2(printer, first, dpi, hasBrush ? WedgePaint::Fill : WedgePaint::Nothing);
    } else if (first.IsArc() || first.IsChord()) {
        buffered = SendArcGL2(printer, first, dpi);
    } else {
        buffered = SendPolygonGL2(printer, first);
    }
    if (buffered) {
        RememberPath(first);
    } else {
        ForgetPath();
    }
    return buffered;
}

void CPdlPcl5e::RememberPath(const PathRecord& first) {
    m_PathCache.isSet = first.IsLast() && first.count <= m_PathCache.points.size();
    if (!m_PathCache.isSet) return;
    m_PathCache.flags = first.flags;
    m_PathCache.count = first.count;
    std::ranges::copy(first.Points(), m_PathCache.points.begin());
}

bool CPdlPcl5e::IsSamePathAsLast(const PathRecord& first) const {
    return m_PathCache.isSet && m_PathCache.flags == first.flags &&
           std::ranges::equal(first.Points(), std::span(m_PathCache.points).first(m_PathCache.count));
}

}  // namespace pcl5e
