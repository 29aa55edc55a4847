// The header and the characters of a bitmap soft font, as the printer takes them.
#pragma once

#include <span>
#include <vector>

#include "host/font.h"
#include "host/geometry.h"

namespace pcl5e {

class CPcl5ePrinter;

constexpr u32 kBitmapFontHeaderSize = 90;
constexpr size_t kBitmapDescriptorSize = 16;

// The descriptor, the resolution segment and the null segment with the checksum.
std::vector<u8> BuildBitmapFontHeader(const FontInfo& font, u16 resolution);

bool FitsBitmapCharacter(Point offset, Size size);

// The descriptor and the rows, compressed when that makes them shorter. The glyph fits.
void BuildBitmapCharacter(Point offset, Size size, std::span<const u8> bits, std::vector<u8>& character);

// Into the font that the printer is downloading, in as many blocks as it takes. Each further block's own header takes
// the place of two bytes that have been sent, so the character is spoilt afterwards.
void DownloadBitmapCharacter(CPcl5ePrinter& printer, u16 code, std::span<u8> character);

}  // namespace pcl5e
