// Sends the header of a TrueType soft font. The font comes from a document, so no size in it is taken on trust.
#include "text/truetype_header.h"

#include <algorithm>
#include <bit>

#include "module/pdl_pcl5e.h"
#include "pcl/pcl5e_printer.h"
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

// What prints for a character that the font lacks: a space for the codes 0 to 255, and nothing for the others.
constexpr u16 kGalleyFormat = 0;
constexpr u16 kNoCharacter = 0xFFFF;
constexpr u16 kGalleyRegions = 1;
constexpr u16 kGalley[] = {kGalleyFormat, kNoCharacter, kGalleyRegions, 0, 255, u' '};

constexpr u32 kPanoseSize = 10;

// The descriptor, and the GC, PA, GT and null segments without the GT segment's data.
constexpr u64 kHeaderSizeBesideTables = kFontDescriptorSize + (kSegmentHeadSize + sizeof kGalley) +
                                        (kSegmentHeadSize + kPanoseSize) + kSegmentHeadSize + kSegmentHeadSize;

// A font file counts its tables in 16 bits.
constexpr u32 kMaxListedTables = UINT16_MAX;

constexpr u64 PaddedSize(u64 size) {
    return (size + 3) / 4 * 4;
}

void AppendInFileOrder(std::vector<u8>& bytes, u32 value) {
    const auto* first = reinterpret_cast<const u8*>(&value);
    bytes.insert(bytes.end(), first, first + sizeof value);
}

constexpr u32 SwapBytes32(u32 value) {
    return (value >> 24) | ((value >> 8) & 0xFF00) | ((value << 8) & 0xFF'0000) | (value << 24);
}
static_assert(SwapBytes32(0x1122'3344) == 0x4433'2211);

// A number laid out in memory as a font file holds it, most significant byte first, for AppendInFileOrder to copy.
constexpr u32 InFileOrder(u32 value) {
    return std::endian::native == std::endian::big ? value : SwapBytes32(value);
}

bool IsSentTrueTypeTable(u32 tag) {
    return IsListed(tag, kSentTables);
}

u64 GetTrueTypeTablesSize(std::span<const SentTrueTypeTable> tables) {
    u64 size = kFirstTableOffset;
    for (const SentTrueTypeTable& table : tables) size += PaddedSize(table.bytes.size());
    return size;
}

// Zeros when the font lacks the table, or the table ends before the field does. Only the table's start is read.
std::vector<u8> ReadTableStart(CApiHostFontFile* file, u32 tag, u32 offset, u32 length) {
    std::vector<u8> field(length);
    if (!file || file->GetFontData(tag, nullptr, 0) < offset + length) return field;
    std::vector<u8> start(offset + length);
    file->GetFontData(tag, start.data(), offset + length);
    std::copy_n(&start[offset], length, field.begin());
    return field;
}

struct FontBox {
    u16 cellWidth;
    u16 cellHeight;
};

FontBox GetFontBBoxFromHead(CApiHostFontFile* file) {
    // xMin, yMin, xMax and yMax of all glyphs together.
    constexpr u32 kBoxOffset = 36;
    const std::vector<u8> box = ReadTableStart(file, TableTag("head"), kBoxOffset, 8);
    return {static_cast<u16>(ReadU16(box, 4) - ReadU16(box, 0)), static_cast<u16>(ReadU16(box, 6) - ReadU16(box, 2))};
}

void SendGCSegment(CPcl5ePrinter& printer) {
    std::vector<u8> segment;
    AppendSegmentHead(segment, SegmentId("GC"), sizeof kGalley);
    for (const u16 value : kGalley) AppendU16(segment, value);
    printer.SendFontData(segment);
}

void SendPASegment(CPcl5ePrinter& printer, CApiHostFontFile* file) {
    constexpr u32 kPanoseOffset = 32;
    std::vector<u8> segment;
    AppendSegmentHead(segment, SegmentId("PA"), kPanoseSize);
    const std::vector<u8> panose = ReadTableStart(file, TableTag("OS/2"), kPanoseOffset, kPanoseSize);
    segment.insert(segment.end(), panose.begin(), panose.end());
    printer.SendFontData(segment);
}

void AppendDirectoryEntry(std::vector<u8>& directory, const SentTrueTypeTable& table, u64 offset) {
    AppendInFileOrder(directory, table.tag);
    AppendInFileOrder(directory, table.checksum);
    AppendInFileOrder(directory, InFileOrder(static_cast<u32>(offset)));
    AppendInFileOrder(directory, InFileOrder(static_cast<u32>(table.bytes.size())));
}

// A small TrueType file, whose directory always has eight entries.
void SendGTSegment(CPcl5ePrinter& printer, u32 sfntVersion, std::span<const SentTrueTypeTable> tables) {
    // Search range, entry selector and range shift: fixed, whatever the number of tables.
    constexpr u16 kSearchHints[] = {64, 2, 32};

    std::vector<u8> head;
    AppendSegmentHead(head, SegmentId("GT"), static_cast<u32>(GetTrueTypeTablesSize(tables)));
    printer.SendFontData(head);

    std::vector<u8> offsetTable;
    AppendInFileOrder(offsetTable, sfntVersion);
    AppendU16(offsetTable, kDirectoryEntries);
    for (const u16 value : kSearchHints) AppendU16(offsetTable, value);
    printer.SendFontData(offsetTable);

    std::vector<u8> directory;
    u64 offset = kFirstTableOffset;
    for (size_t i = 0; i < std::size(kSentTables); ++i) {
        const SentTrueTypeTable table = i < tables.size() ? tables[i] : SentTrueTypeTable{};
        AppendDirectoryEntry(directory, table, offset);
        offset += PaddedSize(table.bytes.size());
    }
    AppendDirectoryEntry(directory, {kGlyphDirectoryTag, 0, {}}, 0);
    printer.SendFontData(directory);

    for (const SentTrueTypeTable& table : tables) {
        std::vector<u8> data(table.bytes.begin(), table.bytes.end());
        data.resize(PaddedSize(data.size()));
        printer.SendFontData(data);
    }
}

// No checksum follows, although PCL has one here: this printer family may rely on that.
void SendNullSegment(CPcl5ePrinter& printer) {
    std::vector<u8> segment;
    AppendSegmentHead(segment, kNullSegmentId, 0);
    printer.SendFontData(segment);
}

}  // namespace

// A table that is listed twice goes twice while the directory has room for all that the font lists, and else each
// goes once: a directory that ran past its eight entries would put every table after it in the wrong place. A table
// that cannot be found is left out.
std::vector<SentTrueTypeTable> FindSentTables(CApiHostGlyphSet& glyphSet) {
    std::vector<SentTrueTypeTable> tables;
    u32 tag = 0;
    u32 length = 0;
    u32 checksum = 0;
    for (u32 index = 0; index < kMaxListedTables && glyphSet.GetTableAt(index, &tag, &length, &checksum); ++index) {
        if (!IsSentTrueTypeTable(tag)) continue;
        u32 size = 0;
        const u8* bytes = glyphSet.FindTable(tag, &size);
        if (bytes || length == 0) tables.push_back({tag, checksum, {bytes, std::min(size, length)}});
    }
    if (tables.size() <= std::size(kSentTables)) return tables;

    std::vector<SentTrueTypeTable> once;
    for (const SentTrueTypeTable& table : tables) {
        if (std::ranges::find(once, table.tag, &SentTrueTypeTable::tag) == once.end()) once.push_back(table);
    }
    return once;
}

u64 CPdlPcl5e::GetTrueTypeHeaderSize(std::span<const SentTrueTypeTable> tables) {
    return GetTrueTypeTablesSize(tables) + kHeaderSizeBesideTables;
}

void SendTrueTypeHeader(CPcl5ePrinter& printer, const FontInfo& font, CApiHostFontFile* file, u32 sfntVersion,
                        std::span<const SentTrueTypeTable> tables) {
    const FontBox box = GetFontBBoxFromHead(file);
    printer.SendFontData(BuildFontDescriptor(font, {.technology = ScalingTechnology::TrueType,
                                                    .cellWidth = box.cellWidth,
                                                    .cellHeight = box.cellHeight,
                                                    .pitch = static_cast<u16>(font.nWeight),
                                                    .scaleFactor = static_cast<u16>(font.dwUnitsPerEm)}));
    SendGCSegment(printer);
    SendPASegment(printer, file);
    SendGTSegment(printer, sfntVersion, tables);
    SendNullSegment(printer);
}

}  // namespace pcl5e
