// The font descriptor of header format 16, for a font of two-byte codes that is selected by its id alone.
#include "text/soft_font_format.h"

#include <algorithm>
#include <numeric>

#include "pcl/codes.h"

namespace pcl5e {
namespace {

// Where the fields lie. Those that are not listed are 0.
enum DescriptorField : size_t {
    kDescriptorSize = 0,
    kHeaderFormat = 2,
    kFontType = 3,
    kStyleHigh = 4,
    kCellWidth = 8,
    kCellHeight = 10,
    kSpacing = 13,
    kSymbolSet = 14,
    kPitch = 16,
    kStyleLow = 23,
    kTypefaceHigh = 26,
    kQuality = 28,
    kLastCode = 38,
    kFontName = 48,
    kScaleFactor = 64,
    kScalingTechnology = 70,
};

constexpr u8 kUniversalFormat = 16;
constexpr u8 kTwoByteFont = 3;
constexpr u8 kLetterQuality = 2;
// No resident font has this style or typeface, so that a selection by characteristics never lands on a soft font.
constexpr u16 kUnknownStyle = 0x03E0;
constexpr u16 kPrivateTypeface = 0xF000;
constexpr size_t kMaxFontName = 16;

}  // namespace

void AppendU16(std::vector<u8>& bytes, u32 value) {
    bytes.push_back(HighByte(value));
    bytes.push_back(LowByte(value));
}

void AppendU32(std::vector<u8>& bytes, u32 value) {
    AppendU16(bytes, value >> 16);
    AppendU16(bytes, value);
}

void AppendChecksum(std::vector<u8>& bytes, size_t first) {
    const std::span summed = std::span(bytes).subspan(first);
    AppendU16(bytes, LowByte(0 - std::accumulate(summed.begin(), summed.end(), u32{0})));
}

std::vector<u8> BuildFontDescriptor(const FontInfo& font, const FontDescriptorFields& fields) {
    std::vector<u8> bytes(kFontDescriptorSize);
    const auto setU16 = [&](DescriptorField field, u32 value) {
        bytes[field] = HighByte(value);
        bytes[field + 1] = LowByte(value);
    };
    setU16(kDescriptorSize, kFontDescriptorSize);
    bytes[kHeaderFormat] = kUniversalFormat;
    bytes[kFontType] = kTwoByteFont;
    bytes[kStyleHigh] = HighByte(kUnknownStyle);
    setU16(kCellWidth, fields.cellWidth);
    setU16(kCellHeight, fields.cellHeight);
    bytes[kSpacing] = static_cast<u8>(Spacing::Proportional);
    setU16(kSymbolSet, static_cast<u8>(font.bCharSet));
    setU16(kPitch, fields.pitch);
    bytes[kStyleLow] = LowByte(kUnknownStyle);
    bytes[kTypefaceHigh] = HighByte(kPrivateTypeface);
    bytes[kQuality] = kLetterQuality;
    setU16(kLastCode, UINT16_MAX);
    std::ranges::transform(font.FaceName().substr(0, kMaxFontName), &bytes[kFontName], LowByte);
    setU16(kScaleFactor, fields.scaleFactor);
    bytes[kScalingTechnology] = static_cast<u8>(fields.technology);
    return bytes;
}

void AppendSegmentHead(std::vector<u8>& header, u16 id, u32 dataSize) {
    AppendU16(header, id);
    AppendU32(header, dataSize);
}

}  // namespace pcl5e
