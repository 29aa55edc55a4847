// The debugger output of Windows.
#include "platform/debugger.h"

#include <windows.h>

#include "platform/win32/wide.h"

namespace pcl5e::platform {

void WriteToDebugger(const char* line) {
    OutputDebugStringA(line);
}

void WriteToDebugger(const char16_t* line) {
    OutputDebugStringW(AsWin32(line));
}

}  // namespace pcl5e::platform
