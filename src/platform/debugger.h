// The debugger output of the process.
#pragma once

namespace pcl5e::platform {

void WriteToDebugger(const char* line);
void WriteToDebugger(const char16_t* line);

}  // namespace pcl5e::platform
