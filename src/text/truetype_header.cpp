// Builds the header of a TrueType soft font. The font comes from a document, so no size in it is taken on trust.
#include "text/truetype_header.h"

#include <algorithm>
#include <span>

#include "support/lookup.h"
#include "text/soft_font_format.h"

namespace pcl5e {
namespace {

constexpr u32 kSentTables[] = {TableTag("cvt "), TableTag("fpgm"), TableTag("head"), TableTag("hhea"),
                               TableTag("maxp"), TableTag("prep"), TableTag("hmtx")};

// The printer fills this table itself, with the glyphs that it is sent.
constexpr u32 kGlyphDirectoryTag = TableTag("gdir");

constexpr u32 kDirectoryEntries = std::size(kSentTables) + 1;
constexpr u32 kFirstTableOffset = 12 + kDirectoryEntries * 16;

// A font file counts its tables in 16 bits.
constexpr u32 kMaxListedTables = UINT16_MAX;

// Four times the metrics of a font with every possible glyph, and half of the printer's memory for downloads.
constexpr u64 kMaxTablesSize = 1 << 20;

struct SentTable {
    u32 tag;  // this and the checksum in file byte order
    u32 checksum;
    std::span<const u8> bytes;
};

constexpr u64 PaddedSize(u64 size) {
    return (size + 3) / 4 * 4;
}

void Append(std::vector<u8>& bytes, std::span<const u8> more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

void AppendInFileOrder(std::vector<u8>& bytes, u32 value) {
    Append(bytes, {reinterpret_cast<const u8*>(&value), sizeof value});
}

bool IsSentTrueTypeTable(u32 tag) {
    return IsListed(tag, kSentTables);
}

// In the font's own order. A table that is listed twice is taken once, and one that cannot be found is left out.
std::vector<SentTable> FindSentTables(CApiHostGlyphSet& glyphSet) {
    std::vector<SentTable> tables;
    u32 tag = 0;
    u32 length = 0;
    u32 checksum = 0;
    for (u32 index = 0; index < kMaxListedTables && glyphSet.GetTableAt(index, &tag, &length, &checksum); ++index) {
        if (!IsSentTrueTypeTable(tag) || std::ranges::find(tables, tag, &SentTable::tag) != tables.end()) continue;
        u32 size = 0;
        const u8* bytes = glyphSet.FindTable(tag, &size);
        if (bytes || length == 0) tables.push_back({tag, checksum, {bytes, std::min(size, length)}});
    }
    return tables;
}

u64 GetTrueTypeTablesSize(std::span<const SentTable> tables) {
    u64 size = kFirstTableOffset;
    for (const SentTable& table : tables) size += PaddedSize(table.bytes.size());
    return size;
}

// Zeros when the font lacks the table, or the table ends before the field does.
std::vector<u8> ReadTableField(CApiHostFontFile* file, u32 tag, size_t offset, size_t length) {
    std::vector<u8> field(length);
    const u32 size = file ? file->GetFontData(tag, nullptr, 0) : 0;
    if (size < offset + length || size > kMaxTablesSize) return field;
    std::vector<u8> table(size);
    file->GetFontData(tag, table.data(), size);
    std::copy_n(&table[offset], length, field.begin());
    return field;
}

std::vector<u8> BuildDescriptor(const FontInfo& font, CApiHostFontFile* file) {
    // xMin, yMin, xMax and yMax of all glyphs together.
    constexpr size_t kBoxOffset = 36;
    const std::vector<u8> box = ReadTableField(file, TableTag("head"), kBoxOffset, 8);
    return BuildFontDescriptor(font, {.technology = ScalingTechnology::TrueType,
                                      .cellWidth = static_cast<u16>(ReadU16(box, 4) - ReadU16(box, 0)),
                                      .cellHeight = static_cast<u16>(ReadU16(box, 6) - ReadU16(box, 2)),
                                      .pitch = static_cast<u16>(font.nWeight),
                                      .scaleFactor = static_cast<u16>(font.dwUnitsPerEm)});
}

// What prints for a character that the font lacks: a space for the codes 0 to 255, and nothing for the others.
void AppendGCSegment(std::vector<u8>& header) {
    constexpr u16 kFormat = 0;
    constexpr u16 kNoCharacter = 0xFFFF;
    constexpr u16 kRegions = 1;
    constexpr u16 kGalley[] = {kFormat, kNoCharacter, kRegions, 0, 255, u' '};
    AppendSegmentHead(header, SegmentId("GC"), sizeof kGalley);
    for (const u16 value : kGalley) AppendU16(header, value);
}

void AppendPASegment(std::vector<u8>& header, CApiHostFontFile* file) {
    constexpr u32 kPanoseOffset = 32;
    constexpr u32 kPanoseSize = 10;
    AppendSegmentHead(header, SegmentId("PA"), kPanoseSize);
    Append(header, ReadTableField(file, TableTag("OS/2"), kPanoseOffset, kPanoseSize));
}

void AppendDirectoryEntry(std::vector<u8>& header, const SentTable& table, u64 offset) {
    AppendInFileOrder(header, table.tag);
    AppendInFileOrder(header, table.checksum);
    AppendU32(header, static_cast<u32>(offset));
    AppendU32(header, static_cast<u32>(table.bytes.size()));
}

// A small TrueType file, whose directory always has eight entries.
void AppendGTSegment(std::vector<u8>& header, u32 sfntVersion, std::span<const SentTable> tables) {
    // Search range, entry selector and range shift: fixed, whatever the number of tables.
    constexpr u16 kSearchHints[] = {64, 2, 32};

    AppendSegmentHead(header, SegmentId("GT"), static_cast<u32>(GetTrueTypeTablesSize(tables)));
    AppendInFileOrder(header, sfntVersion);
    AppendU16(header, kDirectoryEntries);
    for (const u16 value : kSearchHints) AppendU16(header, value);

    u64 offset = kFirstTableOffset;
    for (size_t i = 0; i < std::size(kSentTables); ++i) {
        const SentTable table = i < tables.size() ? tables[i] : SentTable{};
        AppendDirectoryEntry(header, table, offset);
        offset += PaddedSize(table.bytes.size());
    }
    AppendDirectoryEntry(header, {kGlyphDirectoryTag, 0, {}}, 0);

    for (const SentTable& table : tables) {
        Append(header, table.bytes);
        header.insert(header.end(), PaddedSize(table.bytes.size()) - table.bytes.size(), 0);
    }
}

}  // namespace

std::optional<std::vector<u8>> BuildTrueTypeHeader(const FontInfo& font, CApiHostGlyphSet& glyphSet,
                                                   CApiHostFontFile* file) {
    const std::vector<SentTable> tables = FindSentTables(glyphSet);
    if (GetTrueTypeTablesSize(tables) > kMaxTablesSize) return std::nullopt;

    std::vector<u8> header = BuildDescriptor(font, file);
    AppendGCSegment(header);
    AppendPASegment(header, file);
    AppendGTSegment(header, glyphSet.GetSfntVersion(), tables);
    // No checksum follows, although PCL has one here: this printer family may rely on that.
    AppendSegmentHead(header, kNullSegmentId, 0);
    return header;
}

}  // namespace pcl5e
