// The commands that download a soft font: its header under a font id, then its characters under their codes.
#include <bitset>

#include "pcl/pcl5e_printer.h"

namespace pcl5e {

void CPcl5ePrinter::SetFontScalingMode(FontInfo& font, bool bitmap) {
    font.Set(FontFlag::BitmapDownload, bitmap);
    font.Set(FontFlag::OutlineDownload, !bitmap);
}

bool CPcl5ePrinter::QueryFont(const FontInfo& font) {
    return FindOrAddFont(font).m_bInPrinter;
}

std::vector<MissingGlyph> CPcl5ePrinter::GetMissingGlyphsWithIndex(const FontInfo& font, std::span<const u16> codes) {
    const CDownloadFont& entry = MakeRoomForCodes(font, codes);
    std::vector<MissingGlyph> missing;
    std::bitset<UINT16_MAX + 1> listed;
    for (size_t index = 0; index < codes.size(); ++index) {
        const u16 code = codes[index];
        if (listed[code] || entry.IsGlyphDownloaded(code)) continue;
        listed[code] = true;
        missing.push_back({code, index});
    }
    return missing;
}

bool CPcl5ePrinter::BeginFontDownload(const FontInfo& font, u32 headerSize) {
    CDownloadFont& entry = FindOrAddFont(font);
    if (entry.m_bInPrinter) return false;
    m_pDownloadFont = &entry;
    PutEscape("*c#D", GetSoftFontID(entry));
    PutEscape(")s#W", headerSize);
    EndEscape();
    return true;
}

void CPcl5ePrinter::SendFontData(std::span<const u8> bytes) {
    AddDownloadedBytes(static_cast<u32>(bytes.size()));
    WriteDirect(bytes);
}

void CPcl5ePrinter::EndFontDownload() {
    if (m_pDownloadFont) std::exchange(m_pDownloadFont, nullptr)->m_bInPrinter = true;
}

void CPcl5ePrinter::SelectSoftFont(const FontInfo& font) {
    m_pDownloadFont = &FindOrAddFont(font);
    PutEscape("*c#D", GetSoftFontID(*m_pDownloadFont));
    PutEscape("(#X", GetSoftFontID(*m_pDownloadFont));
    // The printer has left the font that it was printing with, even if this run never gets to its text.
    if (m_pSelectedFont != m_pDownloadFont) m_pSelectedFont = nullptr;
}

bool CPcl5ePrinter::IsGlyphDownloaded(u16 character) const {
    return m_pDownloadFont && m_pDownloadFont->IsGlyphDownloaded(character);
}

void CPcl5ePrinter::DownloadGlyph(u16 character, std::span<const u8> block, bool continuation) {
    if (!m_pDownloadFont) return;

    u32 printerCode = kUncodedCharacter;
    if (character != kUncodedCharacter) {
        const auto size = static_cast<u32>(block.size());
        const bool recorded = continuation
                                  ? IsGlyphDownloaded(character) && m_pDownloadFont->AssignCurrentCode(character, size)
                                  : m_pDownloadFont->AssignNextCode(character, size);
        // Without a code of its own, the glyph would print in the place of others.
        if (!recorded) return;
        m_nMemoryUsed += size;
        printerCode = GetGlyphCodeBytes(m_pDownloadFont, character).AsNumber().value_or(character);
    }
    PutEscape("*c#E", printerCode);
    PutEscape("(s#W", block.size());
    EndEscape();
    WriteDirect(block);
}

u16 CPcl5ePrinter::GetSoftFontID(const CDownloadFont& entry) {
    return static_cast<u16>(CDownloadFont::kFirstFontId + entry.m_nFontNumber);
}

void CPcl5ePrinter::DeleteSoftFont(const CDownloadFont& entry) {
    constexpr i32 kDeleteThisFont = 2;
    PutEscape("*c#D", GetSoftFontID(entry));
    PutEscape("*c#F", kDeleteThisFont);
}

}  // namespace pcl5e
