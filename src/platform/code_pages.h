// The system's conversions between wide text and its code pages.
#pragma once

#include <string>
#include <string_view>

#include "platform/types.h"

namespace pcl5e::platform {

constexpr u32 kSystemCodePage = 0;
constexpr u32 kOemCodePage = 1;
constexpr u32 kUtf8CodePage = 65001;

u32 AnsiCodePage();

// Whether the byte can open a character of two bytes in the system's code page.
bool IsLeadByte(char byte);

// Both give an empty text when the conversion fails. A character that the code page lacks becomes "?".
std::u16string ToWide(std::string_view text, u32 codePage);
std::string ToMultiByte(std::u16string_view text, u32 codePage);

}  // namespace pcl5e::platform
