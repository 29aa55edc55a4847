// A host font, as the font cache remembers it: what tells it from others, and what of it the printer holds.
#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <string>

#include "host/font.h"

namespace pcl5e {

struct FontDescription {
    void CopyFrom(const FontInfo& info);

    bool isDeviceFont = false;
    bool isBitmapDownload = false;
    bool usesGlyphIndices = false;
    bool isEmboldened = false;
    bool isSlanted = false;
    u32 deviceFont = 0;
    std::u16string familyName;
    std::u16string styleName;
    CharSet charSet = CharSet::Ansi;
    f32 height = 0;
    std::array<f32, 6> transform{};
    i32 escapement = 0;
    u32 variant = 0;
};

class CDownloadFont {
public:
    // A code is printed as two bytes, the first from 128 and the second from 32, which leaves 128 rows of 224.
    static constexpr u16 kCodesPerRow = 224;
    // The last one prints as 255, 255: to the printer that is a glyph without a code, so it is never handed out.
    static constexpr u16 kCodeCount = 128 * kCodesPerRow - 1;

    static constexpr u16 kFirstFontId = 16384;
    static constexpr u16 kFontIdCount = 16384;

    // Gives the glyph a code that no other glyph of the font has, and counts `size` bytes for the font. With no code
    // left the answer is false and nothing changes. A device font needs no codes.
    bool AssignNextCode(u16 glyph, u32 size);
    // For a continuation block: the glyph keeps the code that it was given last.
    bool AssignCurrentCode(u16 glyph, u32 size);
    size_t CodesLeft() const;
    // The codes that a new font has for glyphs of either kind.
    static size_t CodeCapacity(bool glyphIndices);

    std::optional<u16> GetGlyphCode(u16 glyph) const;
    bool IsGlyphDownloaded(u16 glyph) const { return m_Description.isDeviceFont || GetGlyphCode(glyph); }
    // The glyph's code; for a glyph without one, a code that prints no other glyph.
    u16 CodeToPrint(u16 glyph) const;

    FontDescription m_Description;
    u32 m_dwKey = 0;
    bool m_bInPrinter = false;  // its header has been sent, or it is a device font
    u64 m_nBytes = 0;
    u64 m_nStamp = 0;
    u16 m_nFontNumber = 0;

private:
    static constexpr size_t kGlyphsPerBlock = 256;
    using CodeBlock = std::array<std::optional<u16>, kGlyphsPerBlock>;

    std::optional<u16> FreeCodeOfIndex(u16 glyphIndex) const;
    u16 TakeCode(u16 glyph);

    std::array<std::unique_ptr<CodeBlock>, kGlyphsPerBlock> m_CodeBlocks;  // by the glyph's high byte
    std::bitset<kCodeCount> m_CodesTaken;
    u16 m_nCodesTaken = 0;
    u16 m_nLastCode = 0;            // characters count up from here
    u16 m_nSpareCode = kCodeCount;  // glyph indices whose own code is taken count down from here
};

}  // namespace pcl5e
