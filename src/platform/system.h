// What the running system and the loaded module say about themselves.
#pragma once

#include <string>

#include "platform/types.h"

namespace pcl5e::platform {

struct SystemVersion {
    bool isNt = false;
    u32 major = 0;
    u32 minor = 0;
};
SystemVersion GetSystemVersion();

// The full path of a loaded module's file, cut to 259 characters.
std::string ModulePathAnsi(void* module);
std::u16string ModulePath(void* module);

// Without a backslash at its end; empty when it cannot be had.
std::u16string SystemDirectory();

}  // namespace pcl5e::platform
