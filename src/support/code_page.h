// Text in the code page that an object of the module chooses when it is constructed.
#pragma once

#include <string>
#include <string_view>

#include "platform/types.h"

namespace pcl5e {

// The system's ANSI code page, or 0 for none: on Western systems a character's low byte is its code.
u32 ChooseCodePage();

// With no code page they copy character by character, unless `force` asks for the system's. A text that cannot be
// converted gives an empty one.
std::u16string WidenText(std::string_view text, u32 codePage, bool force = false);
std::string NarrowText(std::u16string_view text, u32 codePage, bool force = false);

// As many whole characters as a buffer of `capacity` bytes holds before its terminator.
std::string NarrowToFit(std::u16string_view text, u32 codePage, size_t capacity);

}  // namespace pcl5e
