// Cutting and converting names.
#include "support/name_text.h"

#include <algorithm>

#include "platform/code_pages.h"
#include "support/text.h"

namespace pcl5e {
namespace {

// A malformed sequence comes back as a replacement character.
bool IsUtf8(std::string_view text) {
    return ToUtf8(platform::ToWide(text, platform::kUtf8CodePage)) == text;
}

constexpr bool IsContinuationByte(char byte) {
    return (static_cast<u8>(byte) & 0xC0) == 0x80;
}

constexpr bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

NameCharacters::NameCharacters(std::string_view name) : m_name(name), m_isUtf8(IsUtf8(name)) {}

size_t NameCharacters::EndOf(size_t start) const {
    if (!m_isUtf8) return std::min(start + (platform::IsLeadByte(m_name[start]) ? 2 : 1), m_name.size());
    size_t end = start + 1;
    while (end < m_name.size() && IsContinuationByte(m_name[end])) ++end;
    return end;
}

std::string CutName(std::string_view name, size_t maxBytes) {
    if (name.size() <= maxBytes) return std::string(name);
    const NameCharacters characters(name);
    size_t length = 0;
    while (characters.EndOf(length) <= maxBytes) length = characters.EndOf(length);
    return std::string(name.substr(0, length));
}

std::u16string CutName(std::u16string_view name, size_t maxUnits) {
    const bool splitsPair =
        maxUnits != 0 && maxUnits < name.size() && UnitsOfFirstCharacter(name.substr(maxUnits - 1)) == 2;
    return std::u16string(name.substr(0, splitsPair ? maxUnits - 1 : maxUnits));
}

size_t UnitsOfFirstCharacter(std::u16string_view name) {
    return name.size() >= 2 && IsHighSurrogate(name[0]) && IsLowSurrogate(name[1]) ? 2 : 1;
}

std::u16string DecodeName(std::string_view name) {
    return MultiByteToWide(name, IsUtf8(name) ? platform::kUtf8CodePage : platform::kSystemCodePage);
}

std::string ToUtf8(std::u16string_view name) {
    return platform::ToMultiByte(name, platform::kUtf8CodePage);
}

std::string ToAnsi(std::u16string_view name) {
    return platform::ToMultiByte(name, platform::kSystemCodePage);
}

}  // namespace pcl5e
