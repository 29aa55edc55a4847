// Resizing a bitmap by nearest neighbour, at each of the host's pixel depths.
#include "drawing/scale_bitmap.h"

#include <algorithm>

namespace pcl5e {
namespace {

using CopyPixel = void (*)(const u8* sourceRow, size_t sourceX, u8* targetRow, size_t targetX);

// The target is all zero so far, so a pixel that shares its byte is ORed in. Pixels that share a byte lie leftmost
// in its highest bits.
void ScaleCopyPixel1bpp(const u8* sourceRow, size_t sourceX, u8* targetRow, size_t targetX) {
    const u32 dot = (u32{sourceRow[sourceX / 8]} >> (7 - sourceX % 8)) & 1;
    targetRow[targetX / 8] |= static_cast<u8>(dot << (7 - targetX % 8));
}

void ScaleCopyPixel4bpp(const u8* sourceRow, size_t sourceX, u8* targetRow, size_t targetX) {
    const auto shiftOf = [](size_t x) { return x % 2 == 0 ? 4 : 0; };
    const u32 pixel = (u32{sourceRow[sourceX / 2]} >> shiftOf(sourceX)) & 0x0F;
    targetRow[targetX / 2] |= static_cast<u8>(pixel << shiftOf(targetX));
}

template <size_t bytes>
void CopyWholeBytes(const u8* sourceRow, size_t sourceX, u8* targetRow, size_t targetX) {
    std::copy_n(sourceRow + sourceX * bytes, bytes, targetRow + targetX * bytes);
}

void ScaleCopyPixel8bpp(const u8* sourceRow, size_t sourceX, u8* targetRow, size_t targetX) {
    CopyWholeBytes<1>(sourceRow, sourceX, targetRow, targetX);
}

void ScaleCopyPixel16bpp(const u8* sourceRow, size_t sourceX, u8* targetRow, size_t targetX) {
    CopyWholeBytes<2>(sourceRow, sourceX, targetRow, targetX);
}

void ScaleCopyPixel24bpp(const u8* sourceRow, size_t sourceX, u8* targetRow, size_t targetX) {
    CopyWholeBytes<3>(sourceRow, sourceX, targetRow, targetX);
}

void ScaleCopyPixel32bpp(const u8* sourceRow, size_t sourceX, u8* targetRow, size_t targetX) {
    CopyWholeBytes<4>(sourceRow, sourceX, targetRow, targetX);
}

// Chosen once for the bitmap; the host's other depths are not copied.
CopyPixel CopyRoutineFor(u32 bitsPerPixel) {
    switch (bitsPerPixel) {
        case 1: return ScaleCopyPixel1bpp;
        case 4: return ScaleCopyPixel4bpp;
        case 8: return ScaleCopyPixel8bpp;
        case 16: return ScaleCopyPixel16bpp;
        case 24: return ScaleCopyPixel24bpp;
        case 32: return ScaleCopyPixel32bpp;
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
