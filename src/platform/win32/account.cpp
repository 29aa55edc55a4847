// The names that Windows has for the user and the process.
#include "platform/account.h"

#include <windows.h>

#include "platform/library.h"
#include "platform/system.h"
#include "platform/win32/wide.h"

namespace pcl5e::platform {

std::optional<std::u16string> UserName() {
    char16_t name[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    if (!GetUserNameW(AsWin32(name), &size)) return std::nullopt;
    return name;
}

std::optional<std::string> UserNameAnsi() {
    char name[256] = {};
    DWORD size = sizeof name;
    if (!GetUserNameA(name, &size)) return std::nullopt;
    return name;
}

QualifiedName QualifiedUserName(NameForm form) {
    // Not imported, since the loader would look for it beside the application first.
    const Library security = Library::FromSystemDirectory(u"secur32.dll");
    const auto getUserNameEx = security.Find<BOOLEAN WINAPI(NameForm, char*, ULONG*)>("GetUserNameExA");
    if (!getUserNameEx) return {{}, ERROR_PROC_NOT_FOUND};

    ULONG size = MAX_PATH;
    std::string name(size, 0);
    if (!getUserNameEx(form, name.data(), &size)) {
        if (const DWORD error = GetLastError(); error != ERROR_MORE_DATA) return {{}, error};
        name.assign(size, 0);
        if (!getUserNameEx(form, name.data(), &size)) return {{}, GetLastError(), true};
    }
    return {name.substr(0, name.find('\0'))};
}

std::u16string ProcessPath() {
    return ModulePath(nullptr);
}

std::string ProcessPathAnsi() {
    return ModulePathAnsi(nullptr);
}

}  // namespace pcl5e::platform
