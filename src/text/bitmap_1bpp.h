// Glyph images: one bit for each dot, the leftmost in the highest bit, top row first, each row a whole number of bytes.
#pragma once

#include <vector>

#include "drawing/bit_rows.h"
#include "host/geometry.h"

namespace pcl5e {

// Sizes are not negative.
constexpr size_t GetBitmapBufferSize(Size size) {
    return BytesForDots(size.cx) * static_cast<size_t>(size.cy);
}

// Scaling never makes a glyph vanish: a size that would come out as 0 is 1.
Size ScaleSizeByFactor(Size size, f64 factor);

// By nearest neighbour. A null or empty source gives a blank target.
void ScaleBitmap1bpp(const u8* source, Size sourceSize, std::vector<u8>& target, Size targetSize);

}  // namespace pcl5e
