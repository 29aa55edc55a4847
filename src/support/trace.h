// The debug trace. It never changes what is printed, and no line may carry a password or an access code.
#pragma once

#include <atomic>
#include <initializer_list>
#include <string_view>

#include "platform/types.h"

namespace pcl5e {

// All that the module's objects share.
struct TraceState {
    enum class Switch { NotRead, Off, On };
    std::atomic<Switch> setting = Switch::NotRead;
    std::atomic<i32> depth = 0;
};
extern TraceState g_trace;

bool IsDebugTraceOn();

// One line, cut to 511 characters. No line end is added.
[[gnu::format(printf, 1, 2)]] void DebugTrace(const char* format, ...);

// The same in wide text. Each "%s" of the format takes the next of `texts`.
void DebugTraceW(std::u16string_view format, std::initializer_list<std::u16string_view> texts = {});

// Writes an "Enter" line now and a "Leave" line at the end of its scope.
class CFuncTrace {
public:
    // The label is a literal, or null.
    explicit CFuncTrace(const char* label);
    ~CFuncTrace();
    CFuncTrace(const CFuncTrace&) = delete;
    CFuncTrace& operator=(const CFuncTrace&) = delete;

private:
    const char* m_label;
    bool m_entered;
};

}  // namespace pcl5e
