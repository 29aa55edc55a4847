// The command buffer, the forms of a PCL escape and of an HP-GL/2 command, and the switch between the two languages.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "host/device.h"
#include "pcl/pcl5e_printer.h"
#include "support/bits.h"
#include "support/numbers.h"

namespace pcl5e {

void CPcl5ePrinter::WriteDirect(std::string_view bytes) {
    if (m_pHost) m_pHost->Write(bytes);
}

void CPcl5ePrinter::WriteDirect(std::span<const u8> bytes) {
    if (m_pHost) m_pHost->Write(bytes);
}

void CPcl5ePrinter::FlushBuffer() {
    if (m_nPending > 0) WriteDirect(std::string_view(m_Buffer.data(), std::exchange(m_nPending, 0)));
}

void CPcl5ePrinter::FlushIfHalfFull() {
    if (m_nPending > m_Buffer.size() / 2) FlushBuffer();
}

void CPcl5ePrinter::PrepareForBulkData() {
    EnterPCLMode();
    EndEscape();
    FlushBuffer();
}

void CPcl5ePrinter::PutString(std::string_view text) {
    for (const char byte : text) PutByte(byte);
}

void CPcl5ePrinter::PutNumber(i32 value) {
    char digits[std::numeric_limits<i32>::digits10 + 2];
    PutString({digits, std::to_chars(digits, std::end(digits), value).ptr});
}

void CPcl5ePrinter::PutReal(f32 value) {
    // Neither language has a word for infinity or "not a number".
    const i32 whole = TruncateToI32(value);
    if (static_cast<f32>(whole) == value || !std::isfinite(value)) {
        PutNumber(whole);
        return;
    }
    constexpr int kPlaces = 6;
    char digits[std::numeric_limits<f32>::max_exponent10 + 3 + kPlaces];
    PutString({digits, std::to_chars(digits, std::end(digits), f64{value}, std::chars_format::fixed, kPlaces).ptr});
}

void CPcl5ePrinter::PutEscPrefix(u16 group) {
    PutByte('\x1B');
    PutByte(static_cast<char>(LowByte(group)));
    if (HighByte(group) != 0) PutByte(static_cast<char>(HighByte(group)));
}

void CPcl5ePrinter::BeginEscape(u16 group) {
    EnterPCLMode();
    FlushIfHalfFull();
    if (m_cPendingTerm != 0 && m_wPendingPrefix == group) {
        // A terminator in lower case tells the printer that the group goes on.
        PutByte(static_cast<char>(std::exchange(m_cPendingTerm, 0) - 'A' + 'a'));
        return;
    }
    EndEscape();
    PutEscPrefix(group);
    m_wPendingPrefix = group;
}

bool CPcl5ePrinter::EndEscape() {
    if (m_cPendingTerm == 0) return false;
    PutByte(std::exchange(m_cPendingTerm, 0));
    FlushBuffer();
    return true;
}

// The next mnemonic ends a command with parameters. Any other command needs its ";", and so does PE, whose data may
// look like a mnemonic.
void CPcl5ePrinter::BeginGLCommand(std::string_view mnemonic) {
    EnterGLMode();
    FlushIfHalfFull();
    const bool isPE = mnemonic == "PE";
    if (m_nGLState == GLCommandState::MnemonicOnly || (m_bPEOpen && !isPE)) EndGLCommand();
    if (!m_bPEOpen) PutString(mnemonic);
    m_nGLState = GLCommandState::MnemonicOnly;
    m_bPEOpen = isPE;
}

bool CPcl5ePrinter::EndGLCommand() {
    if (m_nGLState == GLCommandState::Closed) return false;
    PutByte(';');
    m_bPEOpen = false;
    m_nGLState = GLCommandState::Closed;
    FlushBuffer();
    return true;
}

void CPcl5ePrinter::GLPutPointList(std::span<const Point> points) {
    for (const Point& point : points) {
        GLPutParameter(point.x);
        GLPutParameter(point.y);
        FlushIfHalfFull();
    }
}

// In both switches the 1 carries the position over, so that cursor and pen are one.
void CPcl5ePrinter::EnterGLMode() {
    if (m_bGLMode) return;
    EndEscape();
    PutString("\x1B%1B");
    m_bGLMode = true;
    m_GL.bPenDown = false;
    ForgetPrinterPatternIds();
}

void CPcl5ePrinter::EnterPCLMode() {
    if (!m_bGLMode) return;
    EndGLCommand();
    PutString("\x1B%1A");
    m_bGLMode = false;
    ForgetPrinterPatternIds();
}

// The logical pattern stays: it is the caller's choice for a fill that may be yet to come, not the printer's state.
void CPcl5ePrinter::ForgetPrinterPatternIds() {
    m_Page.nAreaFillId = kUnset;
    m_Page.nSelPatternId = kUnset;
}

}  // namespace pcl5e
