// The version of Windows and the paths of its modules.
#include "platform/system.h"

#include <windows.h>

#include "platform/win32/wide.h"

namespace pcl5e::platform {

SystemVersion GetSystemVersion() {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!GetVersionExA(&info)) return {};
    return {info.dwPlatformId == VER_PLATFORM_WIN32_NT, info.dwMajorVersion, info.dwMinorVersion};
}

std::string ModulePathAnsi(void* module) {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(static_cast<HMODULE>(module), path, MAX_PATH);
    path[MAX_PATH - 1] = 0;  // Older systems leave a path that they cut unterminated.
    return path;
}

std::u16string ModulePath(void* module) {
    char16_t path[MAX_PATH] = {};
    GetModuleFileNameW(static_cast<HMODULE>(module), AsWin32(path), MAX_PATH);
    path[MAX_PATH - 1] = 0;
    return path;
}

std::u16string SystemDirectory() {
    char16_t directory[MAX_PATH];
    const UINT length = GetSystemDirectoryW(AsWin32(directory), MAX_PATH);
    return {directory, length < MAX_PATH ? length : 0};
}

}  // namespace pcl5e::platform
