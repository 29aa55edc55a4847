// The Windows registry.
#include "platform/registry.h"

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/user_registry.h"
#include "platform/win32/wide.h"

namespace pcl5e::platform {
namespace {

struct CloseKey {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using Key = std::unique_ptr<std::remove_pointer_t<HKEY>, CloseKey>;

std::optional<RegistryValue> ReadValue(HKEY key, const wchar_t* name) {
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
    std::vector<u8> bytes(size);
    if (size != 0) {
        if (RegQueryValueExW(key, name, nullptr, &type, bytes.data(), &size) != ERROR_SUCCESS) return std::nullopt;
        bytes.resize(size);
    }
    return RegistryValue{static_cast<ValueType>(type), std::move(bytes)};
}

}  // namespace

std::optional<RegistryValue> ReadMachineValue(const char* key, const char* name) {
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return std::nullopt;
    const Key guard(opened);
    const std::string_view ascii = name;
    return ReadValue(opened, std::wstring(ascii.begin(), ascii.end()).c_str());
}

UserKey UserKey::Open(UserHive hive, const std::u16string& path, KeyAccess access) {
    REGSAM rights = access == KeyAccess::Full ? KEY_ALL_ACCESS : KEY_READ;
    HKEY root = HKEY_CURRENT_USER;
    Key threadHive;
    if (hive == UserHive::OfThread) {
        rights |= KEY_WOW64_64KEY;
        if (RegOpenCurrentUser(rights, &root) != ERROR_SUCCESS) return {};
        threadHive.reset(root);
    }
    HKEY key = nullptr;
    return RegOpenKeyExW(root, AsWin32(path.c_str()), 0, rights, &key) == ERROR_SUCCESS ? UserKey(key) : UserKey();
}

UserKey UserKey::OpenOrCreate(const std::u16string& path) {
    HKEY key = nullptr;
    const LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, AsWin32(path.c_str()), 0, nullptr,
                                           REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    return status == ERROR_SUCCESS ? UserKey(key) : UserKey();
}

std::optional<RegistryValue> UserKey::Read(const std::u16string& name) const {
    if (!m_handle) return std::nullopt;
    return ReadValue(static_cast<HKEY>(m_handle.get()), AsWin32(name.c_str()));
}

bool UserKey::Delete(const std::u16string& name) const {
    return m_handle && RegDeleteValueW(static_cast<HKEY>(m_handle.get()), AsWin32(name.c_str())) == ERROR_SUCCESS;
}

void UserKey::Close::operator()(void* handle) const {
    RegCloseKey(static_cast<HKEY>(handle));
}

}  // namespace pcl5e::platform
