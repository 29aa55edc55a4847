// The dialogs' texts in ANSI, for the window functions of the ANSI platform.
#pragma once

#include <string>
#include <string_view>

#include "support/code_page.h"

namespace pcl5e {

// Wide to ANSI in the dialog's code page; with none, each character's low byte. As many whole characters as a
// buffer of `capacity` bytes holds before its terminator, so that no control or path is given half a character.
inline std::string CopyString(std::u16string_view text, u32 codePage, size_t capacity) {
    return NarrowToFit(text, codePage, capacity);
}

}  // namespace pcl5e
