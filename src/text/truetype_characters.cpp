// Wraps TrueType outlines as PCL characters and follows composite glyphs to their parts.
// The font comes from a document: a composite that would lead this walk astray would do the same to the printer.
#include "text/truetype_characters.h"

#include <algorithm>

#include "pcl/pcl5e_printer.h"
#include "text/soft_font_format.h"

namespace pcl5e {
namespace {

// Format 15, no continuation, a descriptor of 2 bytes, class 15.
constexpr u8 kCharacterHead[] = {15, 0, 2, 15};
// The character's data size counts itself and the glyph id.
constexpr u32 kDataSizeOverhead = 4;
// With the reserved byte and the checksum.
constexpr size_t kCharacterOverhead = sizeof kCharacterHead + kDataSizeOverhead + 2;

// An outline goes in one block.
constexpr size_t kMaxOutlineSize = kMaxCharacterBlockSize - kCharacterOverhead;

// Far beyond what real fonts need. A composite that holds itself ends at the first of these, and one that uses its
// parts over and over again, each sent anew, at the others: every part adds its own bytes, and every record that is
// walked lies in a part that did. A run's characters are all held until they go out.
constexpr int kMaxCompositeDepth = 16;
constexpr size_t kMaxBytesPerGlyph = 128 << 10;
constexpr size_t kMaxBytesPerRun = 32 << 20;

// The number of contours, then the box.
constexpr size_t kGlyphHeaderSize = 10;
constexpr i16 kCompositeContours = -1;

// The first word of a composite's component record; the second is the glyph id.
struct ComponentFlags {
    u16 bits;

    bool HasWordArguments() const { return Bit(bits, 0); }
    bool HasScale() const { return Bit(bits, 3); }
    bool HasMoreComponents() const { return Bit(bits, 5); }
    bool HasTwoScales() const { return Bit(bits, 6); }
    bool HasMatrix() const { return Bit(bits, 7); }

    size_t RecordSize() const {
        const size_t untransformed = HasWordArguments() ? 8 : 6;
        if (HasScale()) return untransformed + 2;
        if (HasTwoScales()) return untransformed + 4;
        return untransformed + (HasMatrix() ? 8 : 0);
    }
};

}  // namespace

bool TrueTypeCharacters::Add(u16 code, u16 glyphId) {
    u32 size = 0;
    const u8* bytes = m_pGlyphSet->FindGlyph(glyphId, &size);
    const std::span<const u8> outline{bytes, bytes ? size : 0};
    m_nByteLimit = std::min(m_bytes.size() + kMaxBytesPerGlyph, kMaxBytesPerRun);
    return AddCharacter(code, glyphId, outline) && DownloadTrueTypeGlyphTree(outline, glyphId, true, 0);
}

bool TrueTypeCharacters::DownloadTrueTypeGlyphTree(std::span<const u8> outline, u16 glyphId, bool isSent, int depth) {
    if (!isSent && !DownloadTrueTypeGlyph(glyphId, outline)) return false;
    // A blank has no outline at all. Only a composite is read past its number of contours, and its records follow
    // its box.
    if (outline.size() < sizeof(u16)) return outline.empty();
    if (static_cast<i16>(ReadU16(outline, 0)) != kCompositeContours) return true;
    if (outline.size() < kGlyphHeaderSize) return false;

    for (std::span<const u8> records = outline.subspan(kGlyphHeaderSize); records.size() >= sizeof(u16);) {
        const ComponentFlags flags{ReadU16(records, 0)};
        if (flags.RecordSize() > records.size() || !m_pFile || depth >= kMaxCompositeDepth) return false;
        const u16 component = ReadU16(records, 2);
        const u32 size = m_pFile->GetGlyphData(component, nullptr);
        if (size > kMaxOutlineSize) return false;
        if (size != 0) {
            std::vector<u8> data(size);
            m_pFile->GetGlyphData(component, data.data());
            if (!DownloadTrueTypeGlyphTree(data, component, false, depth + 1)) return false;
        }
        if (!flags.HasMoreComponents()) return true;
        records = records.subspan(flags.RecordSize());
    }
    return false;
}

bool TrueTypeCharacters::DownloadTrueTypeGlyph(u16 glyphId, std::span<const u8> outline) {
    return AddCharacter(kUncodedCharacter, glyphId, outline);
}

bool TrueTypeCharacters::AddCharacter(u16 code, u16 glyphId, std::span<const u8> outline) {
    if (outline.size() > kMaxOutlineSize || m_bytes.size() > m_nByteLimit) return false;
    m_bytes.insert(m_bytes.end(), std::begin(kCharacterHead), std::end(kCharacterHead));
    const size_t summedFrom = m_bytes.size();
    AppendU16(m_bytes, static_cast<u32>(outline.size()) + kDataSizeOverhead);
    AppendU16(m_bytes, glyphId);
    m_bytes.insert(m_bytes.end(), outline.begin(), outline.end());
    AppendChecksum(m_bytes, summedFrom);
    m_characters.push_back({code, outline.size() + kCharacterOverhead});
    return true;
}

void TrueTypeCharacters::Download(CPcl5ePrinter& printer) const {
    std::span<const u8> rest = m_bytes;
    for (const Character& character : m_characters) {
        printer.DownloadGlyph(character.code, rest.first(character.size));
        rest = rest.subspan(character.size);
    }
}

}  // namespace pcl5e
