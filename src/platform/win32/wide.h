// Our wide text as Windows' functions take it: the two character types are laid out alike.
#pragma once

namespace pcl5e::platform {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline const wchar_t* AsWin32(const char16_t* text) {
    return reinterpret_cast<const wchar_t*>(text);
}

inline wchar_t* AsWin32(char16_t* text) {
    return reinterpret_cast<wchar_t*>(text);
}

}  // namespace pcl5e::platform
