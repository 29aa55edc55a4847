// Texts in fields of a fixed size, and the conversions between narrow and wide text.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace pcl5e {

// The characters of a path as Windows and the host hold it, the terminator included.
constexpr size_t kMaxPath = 260;

// A text up to its terminator, or all of it when it has none.
template <class Char>
constexpr std::basic_string_view<Char> UpToTerminator(std::basic_string_view<Char> text) {
    return text.substr(0, text.find(Char{}));
}

// The text of a field, read within the field even if the host left it unterminated.
template <class Char, size_t size>
constexpr std::basic_string_view<Char> TextOf(const Char (&field)[size]) {
    return UpToTerminator(std::basic_string_view<Char>(field, size));
}

// A terminated text that the host points at; null reads as empty.
template <class Char>
constexpr std::basic_string_view<Char> TextAt(const Char* text) {
    return text ? text : std::basic_string_view<Char>();
}

// The wide text that stored bytes hold, terminated or not.
std::u16string WideTextOf(std::span<const u8> bytes);

// Stores a text with its terminator. When it does not fit it is cut, and the answer is false.
template <class Char, size_t size>
constexpr bool StoreText(Char (&field)[size], std::type_identity_t<std::basic_string_view<Char>> text) {
    const size_t length = std::min(text.size(), size - 1);
    *std::copy_n(text.data(), length, field) = Char{};
    return length == text.size();
}

// Character by character, with no code page: a byte keeps its value, a wide character its low byte.
std::u16string WidenBytes(std::string_view text);
std::string WideToNarrow(std::u16string_view text);

// In a code page, up to 4092 characters or bytes. What cannot be converted goes character by character.
std::u16string MultiByteToWide(std::string_view text, u32 codePage);
std::string WideToMultiByte(std::u16string_view text, u32 codePage);

// Bytes 0 to 9 become digits and digits stay; any other byte ends the text.
std::string ValuesToDigits(std::span<const u8> values);

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);
bool ContainsIgnoringAsciiCase(std::u16string_view text, std::u16string_view part);

// A byte 1 to 31, which ends or garbles a line in every language that the printer speaks.
constexpr bool IsControlByte(char byte) {
    return byte >= 1 && byte <= 31;
}

}  // namespace pcl5e
