// A printer stream as a person can read it, for expected values and failure messages alike.
#pragma once

#include <string>
#include <string_view>

#include "platform/types.h"

namespace pcl5e::test {

// Printable ASCII, CR and LF stay; the others become <ESC>, <FORMFEED> or two hexadecimal digits such as <BF>.
inline std::string Readable(std::string_view stream) {
    constexpr std::string_view kHex = "0123456789ABCDEF";
    std::string text;
    for (const char c : stream) {
        const auto byte = static_cast<u8>(c);
        if (c == '\x1B') {
            text += "<ESC>";
        } else if (c == '\f') {
            text += "<FORMFEED>";
        } else if ((byte >= ' ' && byte <= '~') || c == '\r' || c == '\n') {
            text += c;
        } else {
            text += {'<', kHex[byte / 16], kHex[byte % 16], '>'};
        }
    }
    return text;
}

}  // namespace pcl5e::test
