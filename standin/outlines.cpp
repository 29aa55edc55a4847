// Hands out a font's TrueType tables and outlines.
#include "standin/outlines.h"

#include "standin/function_table.h"

namespace pcl5e::standin {
namespace {

// Serves one font's tables and glyph outlines through two host interfaces, one giving out
// addresses and the other copying into a caller's buffer. Both nested objects refer back to the
// same Outlines, so a table or glyph replaced there shows in both at once. Lookups yield spans,
// and this helper turns an empty span into a null address with size 0. The typeface is held by
// reference and must outlive the object.
const u8* HandOut(std::span<const u8> bytes, u32* size) {
    *size = static_cast<u32>(bytes.size());
    return bytes.empty() ? nullptr : bytes.data();
}

auto HasTag(u32 tag) {
    return [tag](const TrueTypeTable& table) { return table.tag == tag; };
}

}  // namespace

Outlines::Outlines(const Typeface& typeface) : tables(typeface.Tables()), m_typeface(typeface) {}

void Outlines::SetTable(u32 tag, std::vector<u8> bytes) {
    auto table = std::find_if(tables.begin(), tables.end(), HasTag(tag));
    // For an unknown tag the iterator is the end, so the new entry is appended and the order of
    // the others stays.
    if (table == tables.end()) table = tables.insert(table, {tag, 0, 0, nullptr});
    table->length = static_cast<u32>(bytes.size());
    // The entry gets a new buffer and the old one is not altered, so an address handed out earlier
    // lasts only while something else still shares the old bytes.
    table->bytes = std::make_shared<const std::vector<u8>>(std::move(bytes));
}

void Outlines::RemoveTable(u32 tag) {
    std::erase_if(tables, HasTag(tag));
}

std::span<const u8> Outlines::Table(u32 tag) const {
    const auto table = std::find_if(tables.begin(), tables.end(), HasTag(tag));
    if (table == tables.end() || !table->bytes) return {};
    return *table->bytes;
}

std::span<const u8> Outlines::Outline(u16 glyphId) const {
    // A replacement wins even when it is empty, which is the way to give a glyph no outline.
    const auto replaced = glyphs.find(glyphId);
    return replaced != glyphs.end() ? replaced->second : m_typeface.Outline(glyphId);
}

const HostObject::Operation* Outlines::GlyphSet::Operations() {
    static const FunctionTable table{Bind<&GlyphSet::TableBytes>(1), Bind<&GlyphSet::TableAt>(2),
                                     Bind<&GlyphSet::OutlineBytes>(3), Bind<&GlyphSet::Version>(4),
                                     Bind<&GlyphSet::LargestOutline>(5)};
    return table.Operations();
}

Outlines::GlyphSet::GlyphSet(const Outlines& owner) : CApiHostGlyphSet(Operations()), font(owner) {}

const u8* Outlines::GlyphSet::TableBytes(u32 tag, u32* size) const {
    return HandOut(font.Table(tag), size);
}

bool Outlines::GlyphSet::TableAt(u32 index, u32* tag, u32* length, u32* checksum) const {
    // An index past the end leaves the outputs alone, so a caller can count up from 0 until it
    // gets false.
    if (index >= font.tables.size()) return false;
    const TrueTypeTable& table = font.tables[index];
    *tag = table.tag;
    *length = table.length;
    if (checksum) *checksum = table.checksum;
    return true;
}

const u8* Outlines::GlyphSet::OutlineBytes(u16 glyphId, u32* size) const {
    return HandOut(font.Outline(glyphId), size);
}

u32 Outlines::GlyphSet::Version() const {
    return font.m_typeface.SfntVersion();
}

u32 Outlines::GlyphSet::LargestOutline(const u16* glyphIds, u32 count) const {
    size_t largest = 0;
    for (const u16 id : std::span(glyphIds, count)) largest = std::max(largest, font.Outline(id).size());
    return static_cast<u32>(largest);
}

const HostObject::Operation* Outlines::FontFile::Operations() {
    static const FunctionTable table{Bind<&FontFile::CopyOutline>(12), Bind<&FontFile::CopyTable>(15)};
    return table.Operations();
}

Outlines::FontFile::FontFile(const Outlines& owner) : CApiHostFontFile(Operations()), font(owner) {}

u32 Outlines::FontFile::CopyOutline(u16 glyphId, void* buffer) const {
    const std::span<const u8> outline = font.Outline(glyphId);
    // The buffer's size is not known here: a caller first passes null to learn the length, then a
    // buffer at least that long.
    if (buffer) std::copy(outline.begin(), outline.end(), static_cast<u8*>(buffer));
    return static_cast<u32>(outline.size());
}

u32 Outlines::FontFile::CopyTable(u32 tag, u32 offset, void* buffer, u32 size) const {
    std::span<const u8> bytes = font.Table(tag);
    // An offset beyond the table is cut to its end and gives 0 bytes. Without a buffer the size is
    // ignored and the result is all that remains: for 100 bytes and offset 90 that is 10, and a
    // request for 20 bytes copies those 10.
    bytes = bytes.subspan(std::min<size_t>(offset, bytes.size()));
    if (buffer) {
        bytes = bytes.first(std::min<size_t>(size, bytes.size()));
        std::copy(bytes.begin(), bytes.end(), static_cast<u8*>(buffer));
    }
    return static_cast<u32>(bytes.size());
}

}  // namespace pcl5e::standin
