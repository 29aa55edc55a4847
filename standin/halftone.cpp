// The stand-in host's halftoner.
#include "standin/halftone.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "standin/surface.h"

namespace pcl5e::standin {
namespace {

constexpr size_t kScreenSize = 16;

// A dispersed-dot screen: a dot is white when its gray is above the entry. Black stays solid and white clean.
constexpr auto kScreen = [] {
    std::array<std::array<u8, kScreenSize>, kScreenSize> screen{};
    for (u32 y = 0; y < kScreenSize; ++y) {
        for (u32 x = 0; x < kScreenSize; ++x) {
            u32 rank = 0;
            // The lowest bits of x and y end up highest in the rank, which sets neighbouring dots
            // far apart: x = 1, y = 0 has rank 128.
            for (int bit = 0; bit < 4; ++bit) rank = rank << 2 | u32{Bit(x ^ y, bit)} << 1 | u32{Bit(y, bit)};
            // Ranks 0 to 255 become 0 to 254, so gray 255 is above every entry and gray 0 above
            // none.
            screen[y][x] = static_cast<u8>(rank * 255 / 256);
        }
    }
    return screen;
}();

std::array<u8, 256> ToneCurve(ToneAdjustment tone) {
    std::array<u8, 256> curve{};
    for (i64 gray = 0; gray < 256; ++gray) {
        // Contrast spreads the grays about 128 and brightness shifts them: contrast 100 takes gray
        // 200 to 128 + 72 * 300 / 200 = 236. With both at 0 the curve changes nothing.
        const i64 adjusted = 128 + (gray - 128) * (i64{tone.contrast} + 200) / 200 + i64{tone.brightness} * 255 / 200;
        curve[gray] = static_cast<u8>(std::clamp<i64>(adjusted, 0, 255));
    }
    return curve;
}

// One direction of a blit. Either length may be negative, and then runs backward from its start.
struct Axis {
    i64 source;
    i64 sourceLength;
    i64 dest;
    i64 destLength;

    bool SourceLiesWithin(i64 limit) const {
        // A backward run begins just below its start, so source 10 with length -10 covers 0 to 9
        // and passes.
        const i64 end = source + sourceLength;
        return sourceLength != 0 && std::min(source, end) >= 0 && std::max(source, end) <= limit;
    }
    bool DestCovers(i64 offset, i64 length) const {
        // A destination of no length fails here, which keeps SourceAt from dividing by zero.
        return offset >= 0 && length > 0 && offset + length <= std::abs(destLength);
    }
    // `offset` counts from the destination's low edge.
    i64 SourceAt(i64 offset) const {
        // A mirrored destination counts from its far end: with lengths 2 and -4, offset 0 is 3
        // from the start and takes step 3 * 2 / 4 = 1, the last source dot.
        const i64 fromStart = destLength < 0 ? -destLength - 1 - offset : offset;
        const i64 step = fromStart * std::abs(sourceLength) / std::abs(destLength);
        return sourceLength < 0 ? source - 1 - step : source + step;
    }
    size_t ScreenAt(i64 offset) const {
        // The screen is fixed to destination coordinates, so parts of a blit converted separately
        // join without a seam. A negative sum still wraps correctly, because 16 divides the range
        // of size_t: -1 gives 15.
        return static_cast<size_t>(dest + std::min<i64>(destLength, 0) + offset) % kScreenSize;
    }
};

bool IsKnownFormat(const DibConversion& dib) {
    const u32 depth = dib.bitsPerPixel;
    return dib.compression == 0 &&
           (depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32);
}

}  // namespace

// Converts the part of the destination that starts at offset and has this size. All checks come
// before the first write, so a false result leaves the target untouched.
bool Halftone(const DibConversion& dib, ToneAdjustment tone, Point offset, Size size) {
    const BlitGeometry& blit = dib.geometry;
    const Axis across{blit.source.x, blit.sourceSize.cx, blit.dest.x, blit.destSize.cx};
    const Axis down{blit.source.y, blit.sourceSize.cy, blit.dest.y, blit.destSize.cy};
    // The format check has to precede the next line, which divides by the depth.
    if (!dib.pSourceBits || !dib.pTargetBits || !IsKnownFormat(dib)) return false;
    if (!across.SourceLiesWithin(i64{dib.sourceStride} * 8 / dib.bitsPerPixel)) return false;
    if (!down.SourceLiesWithin(dib.sourceRows)) return false;
    if (!across.DestCovers(offset.x, size.cx) || !down.DestCovers(offset.y, size.cy)) return false;
    if (size.cx > i64{dib.targetStride} * 8 || size.cy > dib.targetRows) return false;

    const std::array<u8, 256> curve = ToneCurve(tone);
    std::vector<u8> grays(size.cx);
    // No source row is -1, so the first pass always fills the grays. When enlarging, later passes
    // reuse them and only the screen row changes.
    i64 rowInGrays = -1;
    for (i64 y = 0; y < size.cy; ++y) {
        if (const i64 sourceRow = down.SourceAt(offset.y + y); sourceRow != rowInGrays) {
            // Rows lie bottom-up in memory: of 10 rows, row 0 is 9 strides in. The target is
            // addressed likewise.
            const u8* source = dib.pSourceBits + (dib.sourceRows - 1 - sourceRow) * dib.sourceStride;
            for (i64 x = 0; x < size.cx; ++x) {
                const ColorRef color =
                    PixelOf(source, across.SourceAt(offset.x + x), dib.bitsPerPixel, dib.pColorTable);
                grays[x] = curve[GrayLevel(color)];
            }
            rowInGrays = sourceRow;
        }
        const auto& screen = kScreen[down.ScreenAt(offset.y + y)];
        u8* target = dib.pTargetBits + (dib.targetRows - 1 - y) * dib.targetStride;
        for (i64 x = 0; x < size.cx; ++x) {
            // The leftmost dot is the highest bit, so x = 10 goes to bit 5 of byte 1.
            SetBit(target[x / 8], static_cast<int>(7 - x % 8), grays[x] > screen[across.ScreenAt(offset.x + x)]);
        }
    }
    return true;
}

}  // namespace pcl5e::standin
