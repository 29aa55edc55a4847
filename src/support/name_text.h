// Names reach the printer in UTF-8 or in the system's ANSI code page, and nothing says which. These operations
// tell by the bytes, and never split a character: half of one can swallow the quote that closes the name.
#pragma once

#include <string>
#include <string_view>

#include "platform/types.h"

namespace pcl5e {

// The bytes of a name, one character at a time.
class NameCharacters {
public:
    explicit NameCharacters(std::string_view name);

    // Where the character that starts at `start` ends.
    size_t EndOf(size_t start) const;

private:
    std::string_view m_name;
    bool m_isUtf8;
};

// The longest start of a name that has at most that many bytes or units.
std::string CutName(std::string_view name, size_t maxBytes);
std::u16string CutName(std::u16string_view name, size_t maxUnits);

// 2 for a surrogate pair, else 1.
size_t UnitsOfFirstCharacter(std::u16string_view name);

// As UTF-8 where the bytes allow it, else as ANSI.
std::u16string DecodeName(std::string_view name);

std::string ToUtf8(std::u16string_view name);
std::string ToAnsi(std::u16string_view name);

// ASCII or single-byte katakana, which every printer's panel can show.
constexpr bool IsPanelCharacter(char byte) {
    const auto value = static_cast<u8>(byte);
    return (value >= 32 && value <= 127) || (value >= 160 && value <= 223);
}

}  // namespace pcl5e
