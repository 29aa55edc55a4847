// Scales glyph images for pages that are printed smaller or larger.
#include "text/bitmap_1bpp.h"

#include <algorithm>

#include "support/numbers.h"

namespace pcl5e {
namespace {

constexpr u8 MaskOf(i64 column) {
    return static_cast<u8>(0x80 >> column % 8);
}

// `target` is blank.
void ScaleRow(const u8* source, i32 sourceWidth, u8* target, i32 targetWidth) {
    if (sourceWidth == targetWidth) {
        std::copy_n(source, BytesForDots(targetWidth), target);
        return;
    }
    for (i64 x = 0; x < targetWidth; ++x) {
        const i64 sourceX = x * sourceWidth / targetWidth;
        if (source[sourceX / 8] & MaskOf(sourceX)) target[x / 8] |= MaskOf(x);
    }
}

}  // namespace

Size ScaleSizeByFactor(Size size, f64 factor) {
    if (factor == 1.0) return size;
    const auto scale = [factor](i32 length) {
        const i32 scaled = TruncateToI32(length * factor);
        return scaled != 0 ? scaled : 1;
    };
    return {scale(size.cx), scale(size.cy)};
}

void ScaleBitmap1bpp(const u8* source, Size sourceSize, std::vector<u8>& target, Size targetSize) {
    target.assign(GetBitmapBufferSize(targetSize), 0);
    if (!source || GetBitmapBufferSize(sourceSize) == 0 || target.empty()) return;

    const size_t rowSize = BytesForDots(targetSize.cx);
    i64 previousSourceY = -1;
    for (i64 y = 0; y < targetSize.cy; ++y) {
        u8* row = target.data() + y * rowSize;
        const i64 sourceY = y * sourceSize.cy / targetSize.cy;
        if (sourceY == previousSourceY) {
            std::copy_n(row - rowSize, rowSize, row);
        } else {
            ScaleRow(source + sourceY * BytesForDots(sourceSize.cx), sourceSize.cx, row, targetSize.cx);
        }
        previousSourceY = sourceY;
    }
}

void ScaleRowPart(const u8* source, Size sourceSize, Size targetSize, i64 y, i64 first, std::span<u8> target) {
    std::ranges::fill(target, u8{0});
    if (!source || GetBitmapBufferSize(sourceSize) == 0 || GetBitmapBufferSize(targetSize) == 0) return;

    const u8* row = source + static_cast<size_t>(y * sourceSize.cy / targetSize.cy) * BytesForDots(sourceSize.cx);
    if (sourceSize.cx == targetSize.cx) return ShiftRowBits(row, first, targetSize.cx - first, target);
    const i64 dots = std::min<i64>(targetSize.cx - first, static_cast<i64>(target.size()) * 8);
    for (i64 x = 0; x < dots; ++x) {
        const i64 sourceX = (first + x) * sourceSize.cx / targetSize.cx;
        if (row[sourceX / 8] & MaskOf(sourceX)) target[x / 8] |= MaskOf(x);
    }
}

}  // namespace pcl5e
