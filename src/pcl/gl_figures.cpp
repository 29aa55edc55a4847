// The HP-GL/2 commands that move the pen and draw. Points go out polyline-encoded, as steps of a few bytes each.
#include <algorithm>

#include "pcl/pcl5e_printer.h"

namespace pcl5e {
namespace {

constexpr char kPEPenUp = '<';
constexpr char kPEAbsolute = '=';

}  // namespace

// Base 64, the lowest digit first, with the sign in the lowest bit. The last digit comes from a range of its own.
void CPcl5ePrinter::PutPENumber(i64 value) {
    constexpr i64 kLargest = (1 << 30) - 1;
    constexpr i64 kBase = 64;
    constexpr i64 kDigitZero = 63;
    constexpr i64 kLastDigitZero = 191;

    value = std::clamp(value, -kLargest, kLargest);
    i64 rest = value >= 0 ? 2 * value : 2 * -value + 1;
    for (; rest >= kBase; rest /= kBase) PutByte(static_cast<char>(kDigitZero + rest % kBase));
    PutByte(static_cast<char>(kLastDigitZero + rest));
}

void CPcl5ePrinter::PutPEStep(i64 dx, i64 dy, bool penUp) {
    if (penUp) PutByte(kPEPenUp);
    PutPENumber(dx);
    PutPENumber(dy);
    m_nGLState = GLCommandState::HasParameters;
    FlushIfHalfFull();
}

void CPcl5ePrinter::PutPEPointsFromPen(std::span<const Point> points, bool penUp) {
    NotePolygonStart(points.front());
    Point& pen = m_Page.cursor;
    if (pen.x < 0 || pen.y < 0) {  // unset, or off the page
        pen = points.front();
        points = points.subspan(1);
        if (penUp) PutByte(kPEPenUp);
        PutByte(kPEAbsolute);
        PutPENumber(pen.x);
        PutPENumber(pen.y);
        m_nGLState = GLCommandState::HasParameters;
    }
    for (const Point& point : points) {
        PutPEStep(i64{point.x} - pen.x, i64{point.y} - pen.y, penUp);
        pen = point;
    }
}

void CPcl5ePrinter::NotePolygonStart(Point point) {
    if (m_GL.bPolygonMode && m_GL.polyStart == kUnsetPoint) m_GL.polyStart = point;
}

void CPcl5ePrinter::GLPlotAbsolute(std::span<const Point> points) {
    if (points.empty()) {
        NotePolygonStart(m_Page.cursor);
        return;
    }
    BeginGLCommand("PE");
    PutPEPointsFromPen(points, !m_GL.bPenDown);
}

void CPcl5ePrinter::GLPenDown(std::span<const Point> points) {
    if (points.empty()) {
        NotePolygonStart(m_Page.cursor);
        if (!m_GL.bPenDown) GLCommand("PD");
    } else {
        BeginGLCommand("PE");
        PutPEPointsFromPen(points, false);
    }
    m_GL.bPenDown = true;
}

void CPcl5ePrinter::GLPenUp(std::span<const Point> points) {
    if (!points.empty()) {
        BeginGLCommand("PE");
        PutPEPointsFromPen(points, true);
    } else if (m_GL.bPenDown) {
        BeginGLCommand("PE");
        PutPEStep(0, 0, true);
    }
    m_GL.bPenDown = false;
}

void CPcl5ePrinter::GLBezierAbsolute(std::span<const Point> points) {
    NotePolygonStart(m_Page.cursor);
    BeginGLCommand("BZ");
    GLPutPointList(points);
    // A curve of no points leaves the pen where it was.
    if (!points.empty()) m_Page.cursor = points.back();
}

void CPcl5ePrinter::GLPolygonMode(PolygonMode mode) {
    if (mode == PolygonMode::Begin) {
        GLCommand("PM");
        m_GL.polyStart = m_Page.cursor;
        m_GL.bSavedPenDown = m_GL.bPenDown;
    } else {
        // Closing a polygon takes the pen back to its first point.
        GLCommand("PM", mode);
        m_Page.cursor = std::exchange(m_GL.polyStart, kUnsetPoint);
        if (mode == PolygonMode::End) m_GL.bPenDown = m_GL.bSavedPenDown;
    }
    m_GL.bPolygonMode = mode != PolygonMode::End;
}

void CPcl5ePrinter::GLFillPolygon(FillMethod method) {
    GLCommand("FP", method);
}

void CPcl5ePrinter::GLEdgePolygon() {
    GLCommand("EP");
}

void CPcl5ePrinter::GLCircle(u16 radius) {
    GLCommand("CI", radius);
}

void CPcl5ePrinter::GLFillWedge(u16 radius, f32 start, f32 sweep) {
    GLCommand("WG", radius, start, sweep);
}

void CPcl5ePrinter::GLEdgeWedge(u16 radius, f32 start, f32 sweep) {
    GLCommand("EW", radius, start, sweep);
}

void CPcl5ePrinter::GLArcAbsolute(Point centre, f32 sweep) {
    GLCommand("AA", centre.x, centre.y, sweep);
}

// From the pen, which stays where it is.
void CPcl5ePrinter::GLFillRectRelative(i32 dx, i32 dy) {
    GLCommand("RR", dx, dy);
}

}  // namespace pcl5e
