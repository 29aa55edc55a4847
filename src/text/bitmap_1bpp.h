// Glyph images: one bit for each dot, the leftmost in the highest bit, top row first, each row a whole number of bytes.
#pragma once

#include <span>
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

// Row `y` of the image that ScaleBitmap1bpp makes, from column `first` on, as far as `target` has room. The shown part
// of a glyph that the page scales up is made without the whole, which may be larger than any memory.
void ScaleRowPart(const u8* source, Size sourceSize, Size targetSize, i64 y, i64 first, std::span<u8> target);

}  // namespace pcl5e
