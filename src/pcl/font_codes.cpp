// The bytes that print a character: its code in a soft font, or its bytes in a device font's code page.
#include <algorithm>

#include "pcl/base_printer.h"
#include "platform/code_pages.h"
#include "support/lookup.h"

namespace pcl5e {
namespace {

constexpr u32 kWesternCodePage = 1252;

// Greek and Hebrew are left to the Western page, and Cyrillic goes to the DOS page.
constexpr Entry<CharSet, u32> kCodePages[] = {
    {CharSet::Symbol, CBasePrinter::kSymbolCodePage},
    {CharSet::ShiftJis, 932},
    {CharSet::Hangul, 949},
    {CharSet::Johab, 1361},
    {CharSet::Gb2312, 936},
    {CharSet::Big5, 950},
    {CharSet::Turkish, 1254},
    {CharSet::Vietnamese, 1258},
    {CharSet::Arabic, 1256},
    {CharSet::Baltic, 1257},
    {CharSet::Russian, 866},
    {CharSet::Thai, 874},
    {CharSet::EastEurope, 1250},
};

}  // namespace

GlyphCodeBytes CBasePrinter::GetGlyphCodeBytes(const CDownloadFont* entry, u16 glyph) {
    if (entry && (entry->m_Description.usesGlyphIndices || !entry->m_Description.isDeviceFont)) {
        const u16 code = entry->CodeToPrint(glyph);
        return {{static_cast<char>(code / CDownloadFont::kCodesPerRow + 128),
                 static_cast<char>(code % CDownloadFont::kCodesPerRow + 32)},
                2};
    }
    const char16_t character = glyph;
    const std::string converted = WideToMultiByte(GetEntryCodePage(entry), {&character, 1});
    GlyphCodeBytes result;
    if (converted.size() <= result.bytes.size()) result.count = converted.copy(result.bytes.data(), converted.size());
    return result;
}

u32 CBasePrinter::CharsetToCodePage(CharSet charSet) {
    return Lookup(kCodePages, charSet).value_or(kWesternCodePage);
}

u32 CBasePrinter::GetEntryCodePage(const CDownloadFont* entry) {
    return entry ? CharsetToCodePage(entry->m_Description.charSet) : kWesternCodePage;
}

u32 CBasePrinter::GetFontCodePage(const FontInfo* font) {
    return font ? CharsetToCodePage(font->bCharSet) : kWesternCodePage;
}

std::string CBasePrinter::WideToMultiByte(u32 codePage, std::u16string_view text) {
    if (codePage != kSymbolCodePage) return platform::ToMultiByte(text, codePage);
    // These are character codes, so a low byte of zero ends nothing.
    std::string bytes(text.size(), 0);
    std::ranges::transform(text, bytes.begin(), [](char16_t code) { return static_cast<char>(code); });
    return bytes;
}

}  // namespace pcl5e
