// The trace switch and the trace lines.
#include "support/trace.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/debugger.h"
#include "platform/registry.h"
#include "support/text.h"

namespace pcl5e {
namespace {

// Reads the trace switch from the registry at first use, keeps the answer in g_trace, and sends
// prefixed lines to the debugger. Both line writers ask for the switch before they format
// anything, so a trace that is off costs little more than that check. Scope objects share one
// nesting depth, which sets how far their lines are indented.
constexpr std::string_view kPrefix = "Wl User  : ";
constexpr size_t kMaxLine = 511;

bool ReadTraceSwitch() {
    const auto value = platform::ReadMachineValue("SOFTWARE\\Vantrel\\QdDriver", "Debug");
    if (!value || value->bytes.size() > sizeof(u32)) return false;
    u32 number = 0;
    // Low byte first: 01 00 00 00 gives 1, and so does the single byte 01. An empty value gives 0,
    // which is off.
    for (size_t i = 0; i < value->bytes.size(); ++i) number |= u32{value->bytes[i]} << (8 * i);
    return number == 1;
}

}  // namespace

TraceState g_trace;

bool IsDebugTraceOn() {
    using Switch = TraceState::Switch;
    // Threads that both find NotRead may both read the registry. Later calls use the stored
    // answer, so a changed value has no effect while the module stays loaded.
    if (g_trace.setting == Switch::NotRead) g_trace.setting = ReadTraceSwitch() ? Switch::On : Switch::Off;
    return g_trace.setting == Switch::On;
}

void DebugTrace(const char* format, ...) {
    if (!IsDebugTraceOn()) return;
    char line[kMaxLine + 1] = {};
    kPrefix.copy(line, kPrefix.size());
    va_list arguments;
    va_start(arguments, format);
    // The prefix takes 11 of the 512 bytes, so at most 500 characters and the terminator follow
    // it.
    std::vsnprintf(line + kPrefix.size(), sizeof line - kPrefix.size(), format, arguments);
    va_end(arguments);
    platform::WriteToDebugger(line);
}

void DebugTraceW(std::u16string_view format, std::initializer_list<std::u16string_view> texts) {
    if (!IsDebugTraceOn()) return;
    constexpr std::u16string_view kPlace = u"%s";
    std::u16string line = WidenBytes(kPrefix);
    for (const std::u16string_view text : texts) {
        const size_t place = format.find(kPlace);
        // Texts without a place are dropped; a place without a text stays in the line as "%s".
        if (place == std::u16string_view::npos) break;
        line.append(format.substr(0, place)).append(text);
        // The search goes on behind the place, so a "%s" inside an inserted text is not filled.
        format.remove_prefix(place + kPlace.size());
    }
    line.append(format);
    platform::WriteToDebugger(line.substr(0, kMaxLine).c_str());
}

CFuncTrace::CFuncTrace(const char* label) : m_label(label), m_entered(IsDebugTraceOn()) {
    if (!m_entered) return;
    DebugTrace("Enter%*s -->> %s%s \n", g_trace.depth++, "", label ? label : "", label ? " " : "");
}

CFuncTrace::~CFuncTrace() {
    if (!m_entered) return;
    // Lowered even for a null label, because the constructor raised it. The old value is the
    // width, so the outermost scope enters at 0 and leaves at 1.
    const i32 depth = g_trace.depth--;
    if (m_label) DebugTrace("Leave%*s<<-- %s \n", depth, "", m_label);
}

}  // namespace pcl5e
