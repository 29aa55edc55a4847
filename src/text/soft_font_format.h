// What the headers of bitmap and TrueType soft fonts have in common: the font descriptor and the form of a segment.
#pragma once

#include <span>
#include <vector>

#include "host/font.h"

namespace pcl5e {

// What one download command can carry of a character.
constexpr size_t kMaxCharacterBlockSize = 32767;

// Every number in font data has its most significant byte first.
void AppendU16(std::vector<u8>& bytes, u32 value);
void AppendU32(std::vector<u8>& bytes, u32 value);
inline u16 ReadU16(std::span<const u8> bytes, size_t offset) {
    return static_cast<u16>(bytes[offset] << 8 | bytes[offset + 1]);
}

// A reserved byte, and the byte that makes the sum of all from `first` on a multiple of 256.
void AppendChecksum(std::vector<u8>& bytes, size_t first);

enum class ScalingTechnology : u8 { TrueType = 1, Bitmap = 254 };

// The fields of the descriptor in which the two kinds of font differ.
struct FontDescriptorFields {
    ScalingTechnology technology;
    u16 cellWidth;
    u16 cellHeight;
    u16 pitch;
    u16 scaleFactor;
};

// The start of a header, to which its segments are to be added.
constexpr u32 kFontDescriptorSize = 72;
std::vector<u8> BuildFontDescriptor(const FontInfo& font, const FontDescriptorFields& fields);

constexpr u16 SegmentId(const char (&name)[3]) {
    return static_cast<u16>(name[0] << 8 | name[1]);
}
constexpr u16 kNullSegmentId = 0xFFFF;

// The segment's `dataSize` bytes are to follow its id and that size.
constexpr u32 kSegmentHeadSize = 2 + 4;
void AppendSegmentHead(std::vector<u8>& header, u16 id, u32 dataSize);

}  // namespace pcl5e
