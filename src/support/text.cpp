// Conversions between narrow and wide text.
#include "support/text.h"

#include "platform/code_pages.h"

namespace pcl5e {
namespace {

constexpr size_t kMaxConverted = 4092;

template <class Char>
constexpr bool IsSameLetter(Char a, Char b) {
    const auto lower = [](Char c) { return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c; };
    return lower(a) == lower(b);
}

}  // namespace

std::u16string WideTextOf(std::span<const u8> bytes) {
    std::u16string text;
    for (size_t i = 0; i + 1 < bytes.size() && (bytes[i] != 0 || bytes[i + 1] != 0); i += 2) {
        text += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
    }
    return text;
}

std::u16string WidenBytes(std::string_view text) {
    std::u16string wide(text.size(), 0);
    std::transform(text.begin(), text.end(), wide.begin(), [](char c) { return static_cast<u8>(c); });
    return wide;
}

std::string WideToNarrow(std::u16string_view text) {
    std::string narrow(text.size(), 0);
    std::transform(text.begin(), text.end(), narrow.begin(), [](char16_t c) { return static_cast<char>(c); });
    // A low byte of zero, as that of U+4E00, is a terminator like any other.
    narrow.resize(UpToTerminator<char>(narrow).size());
    return narrow;
}

std::u16string MultiByteToWide(std::string_view text, u32 codePage) {
    std::u16string wide = platform::ToWide(text, codePage);
    if (wide.empty() || wide.size() > kMaxConverted) return WidenBytes(text.substr(0, kMaxConverted));
    return wide;
}

std::string WideToMultiByte(std::u16string_view text, u32 codePage) {
    std::string bytes = platform::ToMultiByte(text, codePage);
    if (bytes.empty() || bytes.size() > kMaxConverted) return WideToNarrow(text.substr(0, kMaxConverted));
    return bytes;
}

std::string ValuesToDigits(std::span<const u8> values) {
    std::string digits;
    for (const u8 value : values) {
        const int digit = value <= 9 ? '0' + value : value;
        if (digit < '0' || digit > '9') break;
        digits += static_cast<char>(digit);
    }
    return digits;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), IsSameLetter<char>);
}

bool ContainsIgnoringAsciiCase(std::u16string_view text, std::u16string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), IsSameLetter<char16_t>) != text.end();
}

}  // namespace pcl5e
