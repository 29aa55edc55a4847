// The HP-GL/2 commands that set the frame, the window, and the look of lines and fills.
#include "pcl/pcl5e_printer.h"

namespace pcl5e {
namespace {

// No window has this left edge, since windows are given in 16 bits.
constexpr i32 kNoInputWindow = 32768;

enum class LineAttribute : u8 { End = 1, Join = 2, MiterLimit = 3 };

// An unset value is recorded without a command, so the next real value counts as a change and is
// written.
bool UpdateToSetValue(i32& slot, i32 value) {
    return Update(slot, value) && value != kUnset;
}

}  // namespace

void CPcl5ePrinter::GLInitialize() {
    GLCommand("IN");
    // Saved first, because InvalidatePageState overwrites m_Page with its defaults.
    const i32 unit = m_Page.nUnit;
    InvalidatePageState();
    // Only a printer reset brings the default unit back, so a later page that wants it has to ask.
    if (unit != m_Page.nUnit) m_Page.nUnit = kUnset;
}

void CPcl5ePrinter::GLInputRelativeP1P2(i32 p1x, i32 p1y, i32 p2x, i32 p2y) {
    GLCommand("IR", p1x, p1y, p2x, p2y);
}

void CPcl5ePrinter::GLScale(ScaleType type, f32 xMin, f32 xFactor, f32 yMin, f32 yFactor) {
    GLCommand("SC", xMin, xFactor, yMin, yFactor, type);
}

void CPcl5ePrinter::GLScaleToDots(i32 resolution) {
    // Plotter units per dot. The y factor is negated to turn the axis downward, and the minimums
    // of 0 put the origin at P1.
    const auto factor = static_cast<f32>(kPlotterUnitsPerInch / resolution);
    GLScale(ScaleType::PointFactor, 0, factor, 0, -factor);
}

void CPcl5ePrinter::GLAnchorCorner(i32 x, i32 y) {
    // Both arguments are evaluated before AnyOf runs, so both slots are updated. With a
    // short-circuiting test, going from 0,0 to 5,7 would leave y recorded as 0, and a later 5,0
    // would not be written.
    if (AnyOf(UpdateToSetValue(m_GL.anchor.x, x), UpdateToSetValue(m_GL.anchor.y, y))) GLCommand("AC", x, y);
}

void CPcl5ePrinter::GLInputWindow(const Rect& window) {
    Rect& last = m_GL.inputWindow;
    if (AnyOf(UpdateToSetValue(last.left, window.left), UpdateToSetValue(last.top, window.top),
              UpdateToSetValue(last.right, window.right), UpdateToSetValue(last.bottom, window.bottom))) {
        GLCommand("IW", window.left, window.top, window.right, window.bottom);
    }
    // Forgotten even when no command went out, so the next polyline opens with an absolute point
    // instead of a step.
    ForgetCursor();
}

void CPcl5ePrinter::GLResetInputWindow() {
    // Only the left edge is marked. That is enough to have the next GLInputWindow written in full,
    // even for the same window as before, while a second reset in a row writes nothing.
    if (Update(m_GL.inputWindow.left, kNoInputWindow)) GLCommand("IW");
    ForgetCursor();
}

void CPcl5ePrinter::GLSelectPen(GLPen pen) {
    if (Update(m_GL.nPen, pen)) GLCommand("SP", pen);
}

void CPcl5ePrinter::GLPenWidth(GLPen pen, f32 width) {
    if (Update(m_GL.fPenWidth[static_cast<size_t>(pen)], width) && width != kUnsetReal) GLCommand("PW", width, pen);
}

void CPcl5ePrinter::GLPenWidthUnit(PenWidthUnit unit) {
    if (Update(m_GL.nPenWidthUnit, unit)) GLCommand("WU", unit);
}

void CPcl5ePrinter::GLLineAttributes(GLLineEnd end, GLLineJoin join, u16 miterLimit) {
    // All three are recorded before the test. Only the changed ones go out, as pairs of kind and
    // value: a new join of 4 alone gives LA2,4.
    const bool newEnd = Update(m_GL.nLineEnd, end);
    const bool newJoin = Update(m_GL.nLineJoin, join);
    const bool newLimit = Update(m_GL.nMiterLimit, miterLimit);
    if (!newEnd && !newJoin && !newLimit) return;

    BeginGLCommand("LA");
    const auto put = [this](LineAttribute kind, auto value) {
        GLPutParameter(kind);
        GLPutParameter(value);
    };
    if (newEnd) put(LineAttribute::End, end);
    if (newJoin) put(LineAttribute::Join, join);
    if (newLimit) put(LineAttribute::MiterLimit, miterLimit);
}

// The printer keeps the parameters that are left off the end.
void CPcl5ePrinter::GLLineType(u8 type, LineTypeMode mode, f32 length) {
    const bool newType = Update(m_GL.nLineType, type);
    // A solid line leaves the recorded length and mode alone, so going back to the same pattern
    // sends just its type.
    if (type == kSolidLineType) {
        if (newType) GLCommand("LT");
        return;
    }
    const bool newLength = Update(m_GL.fLinePatternLength, length) && length != kUnsetReal;
    // Parameters go by position, so a new mode has to take the length with it. For type 2 in an
    // unchanged mode, a length going from 5 to 8 sends only 2 and 8.
    if (Update(m_GL.nLineTypeMode, mode)) {
        GLCommand("LT", type, length, mode);
    } else if (newLength) {
        GLCommand("LT", type, length);
    } else if (newType) {
        GLCommand("LT", type);
    }
}

void CPcl5ePrinter::GLUserLineType(u8 index, std::span<const f32> gaps) {
    GLCommand("UL", index);
    GLPutList(gaps);
}

void CPcl5ePrinter::GLFillType(FillType type, u16 option1, u16 option2) {
    // Resolved to the printer's id before the comparison, so a logical id that has passed to
    // another pattern still counts as a change.
    PutFillType(type, type == FillType::UserPattern ? GetPrinterPatternID(option1) : option1, option2);
}

void CPcl5ePrinter::PutFillType(FillType type, u16 option1, u16 option2) {
    const bool changed = AnyOf(Update(m_GL.nFillType, type), Update(m_GL.nFillOption1, option1));
    if (type == FillType::Hatch || type == FillType::Crossed) {
        // Update stands first so that the second option is recorded even when something else has
        // changed already. Other fill types leave that slot as it was.
        if (Update(m_GL.nFillOption2, option2) || changed) GLCommand("FT", type, option1, option2);
    } else if (changed) {
        GLCommand("FT", type, option1);
    }
}

void CPcl5ePrinter::GLScreenedVectors(ScreenType type, u16 option) {
    const bool newType = Update(m_GL.nScreenType, type);
    if (type == ScreenType::None) {
        if (newType) GLCommand("SV", type);
        return;
    }
    if (type == ScreenType::UserPattern) option = GetPrinterPatternID(option);
    // After None the type is new, so the option is sent even if it equals the recorded one.
    if (Update(m_GL.nScreenOption, option) || newType) GLCommand("SV", type, option);
}

void CPcl5ePrinter::GLMergeControl(Rop3 rop) {
    constexpr i32 kMergeOn = 1;
    if (Update(m_Page.nRop, rop)) GLCommand("MC", kMergeOn, rop);
}

void CPcl5ePrinter::GLTransparencyMode(GLTransparency mode) {
    if (Update(m_GL.nTransparencyMode, mode)) GLCommand("TR", mode);
}

void CPcl5ePrinter::GLCharacterFill(CharacterFill mode, GLPen edgePen) {
    if (!AnyOf(Update(m_GL.nCharFillMode, mode), Update(m_GL.nCharFillPen, edgePen))) return;
    // SolidAndEdged with a white pen gives a bare CF, and with another pen it gives mode and pen.
    // Filled gives the mode alone, whatever the pen.
    if (edgePen != GLPen::White && mode != CharacterFill::Filled) {
        GLCommand("CF", mode, edgePen);
    } else if (mode != CharacterFill::SolidAndEdged) {
        GLCommand("CF", mode);
    } else {
        GLCommand("CF");
    }
}

}  // namespace pcl5e
