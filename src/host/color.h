// Colours as the host gives them, and the gray that a monochrome printer makes of them.
#pragma once

#include "host/host_object.h"
#include "support/bits.h"

namespace pcl5e {

// Red in the low byte, then green, then blue.
using ColorRef = u32;
constexpr ColorRef kBlack = 0x000000;
constexpr ColorRef kWhite = 0xFFFFFF;

// An entry of a bitmap's colour table.
struct RGBQUAD {
    u8 rgbBlue = 0;
    u8 rgbGreen = 0;
    u8 rgbRed = 0;
    u8 rgbReserved = 0;
};
HOST_OFFSET(RGBQUAD, rgbBlue, 0);
HOST_OFFSET(RGBQUAD, rgbGreen, 1);
HOST_OFFSET(RGBQUAD, rgbRed, 2);
static_assert(sizeof(RGBQUAD) == 4);

// 0 is black, 255 white.
constexpr u8 GrayLevel(ColorRef color) {
    return static_cast<u8>((5 * Bits(color, 0, 7) + 9 * Bits(color, 8, 15) + 2 * Bits(color, 16, 23)) >> 4);
}

constexpr u8 GrayLevel(const RGBQUAD& entry) {
    return GrayLevel(u32{entry.rgbRed} | u32{entry.rgbGreen} << 8 | u32{entry.rgbBlue} << 16);
}

}  // namespace pcl5e
