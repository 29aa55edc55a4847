// Builds the header of a bitmap soft font and its characters, plain or as run lengths.
#include "text/bitmap_font_format.h"

#include "pcl/pcl5e_printer.h"
#include "text/bitmap_1bpp.h"
#include "text/soft_font_format.h"

namespace pcl5e {
namespace {

constexpr u8 kBitmapCharacterFormat = 4;
constexpr size_t kMaxCharacterDataSize = 65000;
// The printer discards a character with a larger size or offset.
constexpr i32 kMaxCharacterDots = 16384;

enum class CharacterClass : u8 { Bitmap = 1, Compressed = 2 };
constexpr size_t kClassOffset = 3;

void AppendDescriptor(Point offset, Size size, std::vector<u8>& character) {
    constexpr u8 kSizeAfterContinuation = kBitmapDescriptorSize - 2;
    character.insert(character.end(), {kBitmapCharacterFormat, 0, kSizeAfterContinuation,
                                       static_cast<u8>(CharacterClass::Bitmap), 0, 0});
    AppendU16(character, offset.x);
    AppendU16(character, -offset.y);
    AppendU16(character, size.cx);
    AppendU16(character, size.cy);
    // No advance: every character is given its own position.
    AppendU16(character, 0);
}

// White and black in turn, white first.
void AppendRuns(const u8* row, i32 width, std::vector<u8>& character) {
    bool ink = false;
    for (i64 x = 0; x < width; ink = !ink) {
        const i64 end = FindDot(row, x, width, !ink);
        for (; end - x > UINT8_MAX; x += UINT8_MAX) character.insert(character.end(), {UINT8_MAX, 0});
        character.push_back(static_cast<u8>(end - x));
        x = end;
    }
}

// False as soon as the compressed rows are no shorter than the plain ones.
bool AppendCompressedRows(Size size, std::span<const u8> bits, std::vector<u8>& character) {
    const size_t limit = character.size() + bits.size();
    const size_t rowSize = BytesForDots(size.cx);
    while (!bits.empty() && character.size() < limit) {
        const std::span<const u8> row = bits.first(rowSize);
        bits = bits.subspan(rowSize);
        u8 repeats = 0;
        for (; repeats < UINT8_MAX && !bits.empty() && std::ranges::equal(row, bits.first(rowSize)); ++repeats) {
            bits = bits.subspan(rowSize);
        }
        character.push_back(repeats);
        AppendRuns(row.data(), size.cx, character);
    }
    return character.size() < limit;
}

}  // namespace

std::vector<u8> BuildBitmapFontHeader(const FontInfo& font, u16 resolution) {
    std::vector<u8> header = BuildFontDescriptor(font, {.technology = ScalingTechnology::Bitmap,
                                                        .cellWidth = font.CellWidth(),
                                                        .cellHeight = font.CellHeight(),
                                                        .pitch = font.CellWidth(),
                                                        .scaleFactor = 0});
    AppendSegmentHead(header, SegmentId("BR"), 2 * sizeof resolution);
    AppendU16(header, resolution);
    AppendU16(header, resolution);
    AppendSegmentHead(header, kNullSegmentId, 0);
    // PCL sums the header from byte 64 on. This printer family may rely on the sum of all of it.
    AppendChecksum(header, 0);
    return header;
}

bool FitsBitmapCharacter(Point offset, Size size) {
    const auto fits = [](i32 dots) { return dots >= -kMaxCharacterDots && dots <= kMaxCharacterDots; };
    return fits(offset.x) && fits(offset.y) && fits(size.cx) && fits(size.cy) &&
           GetBitmapBufferSize(size) <= kMaxCharacterDataSize;
}

void BuildBitmapCharacter(Point offset, Size size, std::span<const u8> bits, std::vector<u8>& character) {
    character.clear();
    AppendDescriptor(offset, size, character);
    if (AppendCompressedRows(size, bits, character)) {
        character[kClassOffset] = static_cast<u8>(CharacterClass::Compressed);
    } else {
        character.resize(kBitmapDescriptorSize);
        character.insert(character.end(), bits.begin(), bits.end());
    }
}

void DownloadBitmapCharacter(CPcl5ePrinter& printer, u16 code, std::span<u8> character) {
    constexpr size_t kContinuationHeaderSize = 2;
    u8 continuations = 0;
    while (character.size() > kMaxCharacterBlockSize) {
        printer.DownloadGlyph(code, character.first(kMaxCharacterBlockSize), continuations != 0);
        character = character.subspan(kMaxCharacterBlockSize - kContinuationHeaderSize);
        character[0] = kBitmapCharacterFormat;
        character[1] = ++continuations;
    }
    printer.DownloadGlyph(code, character, continuations != 0);
}

}  // namespace pcl5e
