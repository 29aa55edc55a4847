// Reads the headers and characters of downloaded fonts, bitmap and TrueType.
#include "tests/harness/printer/soft_fonts.h"

#include <algorithm>

#include "tests/harness/printer/bytes.h"

namespace pcl5e::test::printer {
namespace {

constexpr int kUniversalHeaderFormat = 16;
constexpr int kTrueTypeTechnology = 1;
constexpr int kBitmapTechnology = 254;
constexpr int kBitmapFormat = 4;
constexpr int kTrueTypeFormat = 15;

bool SumsToZero(std::string_view bytes) {
    u8 sum = 0;
    for (const char byte : bytes) sum += static_cast<u8>(byte);
    return sum == 0;
}

void ReadTables(std::string_view segment, SoftFont& font) {
    const int count = Bytes(segment, 4).U16();
    Bytes directory(segment, 12);
    for (int i = 0; i < count; ++i) {
        const std::string tag(directory.Take(4));
        directory.U32();  // the checksum
        const size_t offset = directory.U32();
        const std::string_view table = Bytes(segment, offset).Take(directory.U32());
        Require(offset % 4 == 0, "a table that is not aligned");
        if (tag == std::string(4, '\0')) continue;
        // A table is looked up by its tag, and the first entry that carries it is the one found.
        font.tables.emplace(tag, table);
    }
    Require(font.tables.contains("gdir"), "a TrueType font without a glyph directory");
}

void ReadCompressedRows(Bytes& data, Dots& bitmap) {
    for (int y = 0; y < bitmap.Height();) {
        const int repeats = data.U8();
        Require(y + repeats < bitmap.Height(), "a character with too many rows");
        bool ink = false;
        for (int x = 0; x < bitmap.Width(); ink = !ink) {
            const int end = x + data.U8();
            Require(end <= bitmap.Width(), "a run beyond the character's width");
            for (; ink && x < end; ++x) bitmap.Set(x, y);
            x = end;
        }
        for (int i = 1; i <= repeats; ++i) std::copy_n(bitmap.Row(y), bitmap.RowSize(), bitmap.Row(y + i));
        y += repeats + 1;
    }
}

void ReadBitmap(Bytes& data, SoftGlyph& glyph) {
    Require(data.U16() == 0, "a character of another orientation");
    glyph.left = data.I16();
    glyph.top = data.I16();
    const int width = data.U16();
    const int height = data.U16();
    data.U16();  // the advance
    if (glyph.dataClass == 1) {
        glyph.bitmap = Dots(width, height, data.TakeSpan((width + size_t{7}) / 8 * height));
        return;
    }
    Require(glyph.dataClass == 2, "a character of an unknown class");
    glyph.bitmap = Dots(width, height);
    ReadCompressedRows(data, glyph.bitmap);
}

}  // namespace

SoftFont ReadFontHeader(std::string_view header) {
    SoftFont font;
    font.header = header;
    font.size = header.size();
    Require(Bytes(header, 2).U8() == kUniversalHeaderFormat, "a font header of an unknown format");
    font.name = std::string(Bytes(header, 48).Take(16)).c_str();
    font.unitsPerEm = Bytes(header, 64).U16();
    const int technology = Bytes(header, 70).U8();
    Require(technology == kTrueTypeTechnology || technology == kBitmapTechnology, "an unknown scaling technology");
    font.isTrueType = technology == kTrueTypeTechnology;

    Bytes segments(header, Bytes(header).U16());
    for (std::string id; (id = segments.Take(2)) != "\xFF\xFF";) font.segments[id] = segments.Take(segments.U32());
    Require(segments.U32() == 0, "a null segment with data");
    // This printer family takes a TrueType header without a checksum, and a bitmap header with one over all of it.
    Require(segments.Left() == (font.isTrueType ? 0 : 2), "a font header whose size is not its data's");
    Require(font.isTrueType || SumsToZero(header), "a font header with a wrong checksum");
    if (font.isTrueType) {
        ReadTables(font.segments["GT"], font);
    } else {
        font.resolution = Bytes(font.segments["BR"]).U16();
    }
    return font;
}

SoftGlyph ReadCharacter(const SoftFont& font, std::string_view data) {
    Bytes bytes(data);
    Require(bytes.U8() == (font.isTrueType ? kTrueTypeFormat : kBitmapFormat),
            "a character that does not fit its font");
    bytes.U8();  // the continuation byte
    Require(bytes.U8() == (font.isTrueType ? 2 : 14), "a character descriptor of a wrong size");
    SoftGlyph glyph;
    glyph.dataClass = bytes.U8();
    if (font.isTrueType) {
        Require(glyph.dataClass == kTrueTypeFormat, "a character of an unknown class");
        Require(SumsToZero(data.substr(4)), "a character with a wrong checksum");
        const size_t size = bytes.U16();
        glyph.glyphId = static_cast<u16>(bytes.U16());
        glyph.outline = bytes.Take(size - 4);
        bytes.Take(2);  // reserved, checksum
    } else {
        ReadBitmap(bytes, glyph);
    }
    Require(bytes.Left() == 0, "a character whose size is not its data's");
    return glyph;
}

}  // namespace pcl5e::test::printer
