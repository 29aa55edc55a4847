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

// Sets the dots from `from` up to, not including, `to`.
void SetDots(std::span<u8> target, i64 from, i64 to) {
    for (; from < to && from % 8 != 0; ++from) target[from / 8] |= MaskOf(from);
    const i64 wholeBytes = (to - from) / 8;
    if (wholeBytes > 0) std::fill_n(target.begin() + from / 8, wholeBytes, u8{0xFF});
    for (from += wholeBytes * 8; from < to; ++from) target[from / 8] |= MaskOf(from);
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
    // Target dot x shows source dot x * source width / target width, so each source dot covers a run of target dots
    // from the first x at or past its own start. A glyph scaled up is thus made a run at a time, not a dot at a time.
    const i64 sourceWidth = sourceSize.cx;
    const i64 targetWidth = targetSize.cx;
    const auto runStart = [&](i64 sourceX) { return (sourceX * targetWidth + sourceWidth - 1) / sourceWidth - first; };
    for (i64 sourceX = first * sourceWidth / targetWidth; sourceX < sourceWidth; ++sourceX) {
        const i64 from = std::max<i64>(runStart(sourceX), 0);
        if (from >= dots) break;
        if (row[sourceX / 8] & MaskOf(sourceX)) SetDots(target, from, std::min(runStart(sourceX + 1), dots));
    }
}

}  // namespace pcl5e
