// Resizing a bitmap by nearest neighbour.
#pragma once

#include <vector>

#include "host/geometry.h"

namespace pcl5e {

struct BitmapView {
    const u8* rows = nullptr;
    Size size;
    i32 stride = 0;
    u32 bitsPerPixel = 0;
};

// The bytes of a row without padding.
constexpr i64 PackedRowBytes(i64 width, i64 bitsPerPixel) {
    return (width * bitsPerPixel + 7) / 8;
}

// Rows without padding, in the order of the source's. Empty unless a pixel has 1, 4, 8, 16, 24 or 32 bits.
std::vector<u8> ScaleBitmapImage(const BitmapView& source, Size target);

}  // namespace pcl5e
