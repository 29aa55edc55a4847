// Code pages through iconv, replacing what cannot be converted as Windows does.
#include "platform/code_pages.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "tests/harness/fake_platform/fake_platform.h"

namespace pcl5e::platform {
namespace {

// Naming the byte order keeps iconv from putting a byte order mark before the text.
constexpr const char* kWide = "UTF-16LE";

std::string NameOf(u32 codePage) {
    if (codePage == kUtf8CodePage) return "UTF-8";
    // Only 1252 gets an OEM page of its own here. With any other system page, both names lead to
    // the same one.
    if (codePage == kOemCodePage) return AnsiCodePage() == 1252 ? "CP437" : NameOf(kSystemCodePage);
    return "CP" + std::to_string(codePage == kSystemCodePage ? AnsiCodePage() : codePage);
}

template <class To, class From>
std::basic_string<To> Convert(std::basic_string_view<From> text, const std::string& to, const std::string& from,
                              std::basic_string_view<To> replacement) {
    std::basic_string<From> input(text);
    // Four units for each input unit leave room for the worst case, a UTF-16 unit that becomes
    // three bytes of UTF-8 or of its replacement.
    std::basic_string<To> output(input.size() * 4, To{});
    iconv_t converter = iconv_open(to.c_str(), from.c_str());
    // A page that iconv does not know gives an empty text.
    if (converter == reinterpret_cast<iconv_t>(-1)) return {};

    char* in = reinterpret_cast<char*>(input.data());
    char* out = reinterpret_cast<char*>(output.data());
    size_t inLeft = input.size() * sizeof(From);
    size_t outLeft = output.size() * sizeof(To);
    while (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) && errno != E2BIG) {
        in += sizeof(From);
        inLeft -= sizeof(From);
        out += replacement.copy(reinterpret_cast<To*>(out), replacement.size()) * sizeof(To);
        outLeft -= replacement.size() * sizeof(To);
    }
    // Writes out what the converter may still hold back, so it must come before the unused space
    // is measured.
    iconv(converter, nullptr, nullptr, &out, &outLeft);
    iconv_close(converter);
    output.resize(output.size() - outLeft / sizeof(To));
    return output;
}

}  // namespace

u32 AnsiCodePage() {
    return test::Machine().ansiCodePage;
}

bool IsLeadByte(char byte) {
    // A char may be signed, and 0x81 would then be negative and miss every range.
    const auto value = static_cast<u8>(byte);
    switch (AnsiCodePage()) {
        case 932: return (value >= 0x81 && value <= 0x9F) || (value >= 0xE0 && value <= 0xFC);
        case 936:
        case 949:
        case 950: return value >= 0x81 && value <= 0xFE;
        default: return false;
    }
}

std::u16string ToWide(std::string_view text, u32 codePage) {
    return Convert<char16_t>(text, kWide, NameOf(codePage), codePage == kUtf8CodePage ? u"\uFFFD" : u"?");
}

std::string ToMultiByte(std::u16string_view text, u32 codePage) {
    if (codePage == kUtf8CodePage) return Convert<char>(text, NameOf(codePage), kWide, "\xEF\xBF\xBD");
    // Windows gives a missing character its nearest likeness. This is the one that can end a quoted text.
    std::u16string fitted(text);
    // Done for every page but UTF-8, whether or not the page has the character.
    std::replace(fitted.begin(), fitted.end(), u'\uFF02', u'"');
    return Convert<char, char16_t>(fitted, NameOf(codePage), kWide, "?");
}

}  // namespace pcl5e::platform
