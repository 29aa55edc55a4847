// The description of a cached font and the codes of its downloaded glyphs.
#include "pcl/download_font.h"

#include <algorithm>

#include "support/bits.h"

namespace pcl5e {
namespace {

// Characters are numbered from 1 and pass over every multiple of 256.
constexpr size_t kCharacterCodeCount = CDownloadFont::kCodeCount - (CDownloadFont::kCodeCount + 255) / 256;

}  // namespace

void FontDescription::CopyFrom(const FontInfo& info) {
    isDeviceFont = info.IsDeviceFont();
    isBitmapDownload = info.IsBitmapDownload();
    usesGlyphIndices = info.UsesGlyphIndices();
    isEmboldened = info.IsEmboldened();
    isSlanted = info.IsSlanted();
    deviceFont = info.dwDeviceFont;
    // A font with a device number but not the device flag is downloaded like any other, and only its names let it
    // find the entry that holds its glyphs again.
    if (!isDeviceFont) {
        familyName = info.FamilyName();
        styleName = info.StyleName();
    }
    charSet = info.bCharSet;
    height = info.fHeight;
    std::ranges::copy(info.fTransform, transform.begin());
    escapement = info.nEscapement;
    variant = info.dwFontVariant;
}

bool CDownloadFont::AssignNextCode(u16 glyph, u32 size) {
    if (m_Description.isDeviceFont) return true;
    if (!GetGlyphCode(glyph)) {
        if (CodesLeft() == 0) return false;
        std::unique_ptr<CodeBlock>& block = m_CodeBlocks[HighByte(glyph)];
        if (!block) block = std::make_unique<CodeBlock>();
        (*block)[LowByte(glyph)] = TakeCode(glyph);
    }
    m_nBytes += size;
    return true;
}

bool CDownloadFont::AssignCurrentCode(u16 glyph, u32 size) {
    return IsGlyphDownloaded(glyph) && AssignNextCode(glyph, size);
}

size_t CDownloadFont::CodesLeft() const {
    return CodeCapacity(m_Description.usesGlyphIndices) - m_nCodesTaken;
}

size_t CDownloadFont::CodeCapacity(bool glyphIndices) {
    return glyphIndices ? kCodeCount : kCharacterCodeCount;
}

std::optional<u16> CDownloadFont::GetGlyphCode(u16 glyph) const {
    const CodeBlock* block = m_CodeBlocks[HighByte(glyph)].get();
    return block ? (*block)[LowByte(glyph)] : std::nullopt;
}

u16 CDownloadFont::CodeToPrint(u16 glyph) const {
    if (const std::optional<u16> code = GetGlyphCode(glyph)) return *code;
    return m_Description.usesGlyphIndices ? FreeCodeOfIndex(glyph).value_or(kCodeCount) : u16{0};
}

// A glyph index is its own code. Those beyond the last row start again at row 16, where they may meet a lower index.
std::optional<u16> CDownloadFont::FreeCodeOfIndex(u16 glyphIndex) const {
    constexpr u16 kFoldBack = (128 - 16) * kCodesPerRow;
    const auto code = static_cast<u16>(glyphIndex > kCodeCount ? glyphIndex - kFoldBack : glyphIndex);
    if (code >= kCodeCount || m_CodesTaken[code]) return std::nullopt;
    return code;
}

u16 CDownloadFont::TakeCode(u16 glyph) {
    u16 code = 0;
    if (!m_Description.usesGlyphIndices) {
        if (LowByte(++m_nLastCode) == 0) ++m_nLastCode;
        code = m_nLastCode;
    } else if (const std::optional<u16> own = FreeCodeOfIndex(glyph)) {
        code = *own;
    } else {
        do code = --m_nSpareCode;
        while (m_CodesTaken[code]);
    }
    m_CodesTaken[code] = true;
    ++m_nCodesTaken;
    return code;
}

}  // namespace pcl5e
