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

// Far beyond what real fonts need. A composite that holds itself, directly or through others, or uses its parts over
// and over again, each sent anew, ends at the first: every part adds its own bytes, and every record that is walked
// lies in a part that did. The second is for a run, whose characters are all held until they go out.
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

enum class OutlineKind { Simple, Composite, Damaged };

OutlineKind KindOf(std::span<const u8> outline) {
    // A blank has no outline at all. Only a composite is read past its number of contours, and its records follow
    // its box.
    if (outline.size() < sizeof(u16)) return outline.empty() ? OutlineKind::Simple : OutlineKind::Damaged;
    if (static_cast<i16>(ReadU16(outline, 0)) != kCompositeContours) return OutlineKind::Simple;
    return outline.size() < kGlyphHeaderSize ? OutlineKind::Damaged : OutlineKind::Composite;
}

// A composite whose component records are still being walked.
struct OpenComposite {
    std::vector<u8> outline;
    size_t nextRecord;
};

// False for a damaged outline. Only a composite has records to walk.
bool Open(std::vector<OpenComposite>& open, std::vector<u8> outline) {
    const OutlineKind kind = KindOf(outline);
    if (kind == OutlineKind::Composite) open.push_back({std::move(outline), kGlyphHeaderSize});
    return kind != OutlineKind::Damaged;
}

}  // namespace

bool TrueTypeCharacters::Add(u16 code, u16 glyphId) {
    u32 size = 0;
    const u8* bytes = m_pGlyphSet->FindGlyph(glyphId, &size);
    const std::span<const u8> outline{bytes, bytes ? size : 0};
    m_nByteLimit = std::min(m_bytes.size() + kMaxBytesPerGlyph, kMaxBytesPerRun);
    return AddCharacter(code, glyphId, outline) && DownloadTrueTypeGlyphTree(outline, glyphId, true);
}

// The composites being walked are held in a list of their own, not on the call stack: a chain of composites, each
// made of the next, may be as long as what a glyph may hold, and the printing thread's stack is small.
bool TrueTypeCharacters::DownloadTrueTypeGlyphTree(std::span<const u8> outline, u16 glyphId, bool isSent) {
    if (!isSent && !DownloadTrueTypeGlyph(glyphId, outline)) return false;
    std::vector<OpenComposite> open;
    if (!Open(open, {outline.begin(), outline.end()})) return false;
    while (!open.empty()) {
        OpenComposite& composite = open.back();
        const std::span<const u8> records = std::span<const u8>(composite.outline).subspan(composite.nextRecord);
        if (records.size() < sizeof(u16)) return false;
        const ComponentFlags flags{ReadU16(records, 0)};
        if (flags.RecordSize() > records.size() || !m_pFile) return false;
        const u16 component = ReadU16(records, 2);
        // Its last component done, a composite is closed before the component's own parts are walked.
        if (flags.HasMoreComponents()) {
            composite.nextRecord += flags.RecordSize();
        } else {
            open.pop_back();
        }

        const u32 size = m_pFile->GetGlyphData(component, nullptr);
        if (size > kMaxOutlineSize) return false;
        if (size == 0) continue;
        std::vector<u8> data(size);
        m_pFile->GetGlyphData(component, data.data());
        if (!DownloadTrueTypeGlyph(component, data) || !Open(open, std::move(data))) return false;
    }
    return true;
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
