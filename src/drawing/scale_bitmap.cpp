// Resizing a bitmap by nearest neighbour, at each of the host's pixel depths.
#include "drawing/scale_bitmap.h"

#include <algorithm>

namespace pcl5e {
namespace {

using CopyPixel = void (*)(const u8* sourceRow, size_t sourceX, u8* targetRow, size_t targetX);

// Into a target that is all zero so far. Pixels that share a byte lie leftmost in its highest bits.
template <size_t bits>
void ScaleCopyPixel(const u8* sourceRow, size_t sourceX, u8* targetRow, size_t targetX) {
    if constexpr (bits >= 8) {
        std::copy_n(sourceRow + sourceX * bits / 8, bits / 8, targetRow + targetX * bits / 8);
    } else {
        const auto shiftOf = [](size_t x) { return 8 - bits - x * bits % 8; };
        const u32 pixel = (u32{sourceRow[sourceX * bits / 8]} >> shiftOf(sourceX)) & ((1U << bits) - 1);
        targetRow[targetX * bits / 8] |= static_cast<u8>(pixel << shiftOf(targetX));
    }
}

CopyPixel CopyRoutineFor(u32 bitsPerPixel) {
    switch (bitsPerPixel) {
        case 1: return ScaleCopyPixel<1>;
        case 4: return ScaleCopyPixel<4>;
        case 8: return ScaleCopyPixel<8>;
        case 16: return ScaleCopyPixel<16>;
        case 24: return ScaleCopyPixel<24>;
        case 32: return ScaleCopyPixel<32>;
        default: return nullptr;
    }
}

size_t IndexAt(f64 position, i32 count) {
    return std::min(static_cast<size_t>(position), static_cast<size_t>(count - 1));
}

}  // namespace

std::vector<u8> ScaleBitmapImage(const BitmapView& source, Size target) {
    const CopyPixel copyPixel = CopyRoutineFor(source.bitsPerPixel);
    if (!copyPixel) return {};

    const auto stride = static_cast<size_t>(PackedRowBytes(target.cx, source.bitsPerPixel));
    std::vector<u8> rows(stride * target.cy);
    const f64 columnStep = static_cast<f64>(source.size.cx) / target.cx;
    const f64 rowStep = static_cast<f64>(source.size.cy) / target.cy;
    f64 row = 0;
    for (i32 y = 0; y < target.cy; ++y, row += rowStep) {
        const u8* sourceRow = source.rows + IndexAt(row, source.size.cy) * source.stride;
        f64 column = 0;
        for (i32 x = 0; x < target.cx; ++x, column += columnStep) {
            copyPixel(sourceRow, IndexAt(column, source.size.cx), &rows[y * stride], x);
        }
    }
    return rows;
}

}  // namespace pcl5e
