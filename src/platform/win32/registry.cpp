// The Windows registry.
#include "platform/registry.h"

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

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

}  // namespace pcl5e::platform
