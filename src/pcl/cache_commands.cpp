// The PCL side of the download caches: what makes two fonts or two patterns the same, and the commands for them.
#include <algorithm>
#include <cmath>

#include "pcl/pcl5e_printer.h"
#include "support/bits.h"
#include "support/numbers.h"

namespace pcl5e {
namespace {

// Gives the font and pattern caches their hashes and equality tests, and writes a new pattern to
// the printer. Unequal fonts or patterns can share a hash, so the equality tests compare the
// contents too. A pattern download ends by making that pattern the current one and noting it in
// the page state.
u32 TwoCharactersAt(std::u16string_view name, size_t index) {
    return name[index] | u32{name[index + 1]} << 16;
}

// A font must find its own entry again, even when the host describes it with "not a number".
bool IsSameReal(f32 a, f32 b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

u32 CPcl5ePrinter::GetFontHash(const FontInfo& font) const {
    if (font.IsDeviceFont()) return font.dwDeviceFont;

    const std::u16string_view family = font.FamilyName();
    const std::u16string_view style = font.StyleName();
    u32 hash = 0;
    // A three-letter family gives overlapping pairs, 0-1 and 1-2; a shorter one counts only by its
    // length, in the salt.
    if (family.size() > 2) hash = TwoCharactersAt(family, 0) ^ TwoCharactersAt(family, family.size() - 2);
    if (style.size() > 2) hash ^= TwoCharactersAt(style, 0) << 8;
    if (font.UsesGlyphIndices()) ++hash;

    auto salt = static_cast<u32>(family.size());
    if (font.IsBitmapDownload()) {
        // Size and look enter for bitmaps only, so an outline keeps one hash at every height. A
        // height of 0.5 mixes in 300; a five-letter family, emboldened and slanted, has the salt 5
        // + 64 + 128 = 197.
        hash ^= static_cast<u32>(TruncateToI32(font.fHeight * 600.0));
        salt +=
            (font.IsEmboldened() ? 64 : 0) + (font.IsSlanted() ? 128 : 0) + (font.Has(FontFlag::KeyVariant) ? 128 : 0);
    }
    return hash ^ (salt * 1365 + 286327841);
}

bool CPcl5ePrinter::IsSameFont(const CDownloadFont& entry, u32 key, const FontInfo& font) const {
    const FontDescription& cached = entry.m_Description;
    if (entry.m_dwKey != key || cached.isDeviceFont != font.IsDeviceFont()) return false;
    // The hash of a device font leaves out the escapement, so it is compared here.
    if (cached.isDeviceFont) return cached.deviceFont == font.dwDeviceFont && cached.escapement == font.nEscapement;

    const bool sameFace = cached.isBitmapDownload == font.IsBitmapDownload() &&
                          cached.familyName == font.FamilyName() && cached.styleName == font.StyleName() &&
                          cached.usesGlyphIndices == font.UsesGlyphIndices() && cached.variant == font.dwFontVariant;
    // The printer scales an outline itself; bitmaps are made for one size and one look.
    if (!sameFace || font.IsOutlineDownload()) return sameFace;
    return IsSameReal(cached.height, font.fHeight) && cached.isEmboldened == font.IsEmboldened() &&
           cached.isSlanted == font.IsSlanted() && std::ranges::equal(cached.transform, font.fTransform, IsSameReal);
}

void CPcl5ePrinter::DeleteFont(const CDownloadFont& entry) {
    DeleteSoftFont(entry);
}

u32 CPcl5ePrinter::GetPatternHash(const CDownloadPattern& entry) const {
    const PatternFormat& format = entry.m_Header.format;
    u32 hash =
        format.width ^ u32 { format.xResolution } << 8 ^ u32 { format.height } << 16 ^ u32 { format.yResolution } << 24;
    u32 shift = 0;
    for (const u32 byte : entry.m_Rows) {
        // The shifts run 0, 7, 14, 21, 28, 3 and so on, which makes the order of the bytes count.
        // The remainder keeps them below 32, the limit for a 32-bit value.
        hash = (hash ^ byte << shift % 32) + byte;
        shift += 7;
    }
    return hash;
}

bool CPcl5ePrinter::IsSamePattern(const CDownloadPattern& a, const CDownloadPattern& b) const {
    // The ids stay out of it, so that one download can serve a second logical id.
    return a.m_Header.format == b.m_Header.format && a.m_Rows == b.m_Rows;
}

void CPcl5ePrinter::DownloadPattern(const CDownloadPattern& entry) {
    constexpr u8 kWithResolution = 20;
    constexpr u8 kOneBitPerDot = 1;
    const PatternFormat& format = entry.m_Header.format;
    // clang-format off
    const u8 header[] = {
        kWithResolution, 0, kOneBitPerDot, 0,
        HighByte(format.height), LowByte(format.height),
        HighByte(format.width), LowByte(format.width),
        HighByte(format.xResolution), LowByte(format.xResolution),
        HighByte(format.yResolution), LowByte(format.yResolution),
    };
    // clang-format on

    PutEscapeIfChanged(m_Page.nAreaFillId, "*c#G", entry.m_wPrinterId);
    // The count covers the 12 header bytes too: 8 bytes of rows give 20.
    PutEscape("*c#W", sizeof header + entry.m_Rows.size());
    // The pending terminator must go out first, since the direct writes below bypass the buffer.
    EndEscape();
    WriteDirect(header);
    WriteDirect(entry.m_Rows);

    // The pattern type takes the id given last, so the id goes first.
    PutEscape("*c#G", entry.m_wPrinterId);
    PutEscape("*v#T", PatternType::UserDefined);
    Update(m_Page.nPatternType, PatternType::UserDefined);
    // The record must match what was just sent, or a later change of pattern could be misjudged.
    m_Page.nSelPatternId = entry.m_wPrinterId;
}

}  // namespace pcl5e
