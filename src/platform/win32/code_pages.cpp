// Code-page conversion by Windows.
#include "platform/code_pages.h"

#include <windows.h>

#include "platform/win32/wide.h"

namespace pcl5e::platform {

u32 AnsiCodePage() {
    return GetACP();
}

bool IsLeadByte(char byte) {
    return IsDBCSLeadByte(static_cast<BYTE>(byte)) != 0;
}

std::u16string ToWide(std::string_view text, u32 codePage) {
    const auto convert = [&](std::u16string& out) {
        return MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), AsWin32(out.data()),
                                   static_cast<int>(out.size()));
    };
    std::u16string wide;
    wide.resize(convert(wide));  // With no room it answers the room needed.
    if (!wide.empty()) wide.resize(convert(wide));
    return wide;
}

std::string ToMultiByte(std::u16string_view text, u32 codePage) {
    const auto convert = [&](std::string& out) {
        return WideCharToMultiByte(codePage, 0, AsWin32(text.data()), static_cast<int>(text.size()), out.data(),
                                   static_cast<int>(out.size()), nullptr, nullptr);
    };
    std::string bytes;
    bytes.resize(convert(bytes));
    if (!bytes.empty()) bytes.resize(convert(bytes));
    return bytes;
}

}  // namespace pcl5e::platform
