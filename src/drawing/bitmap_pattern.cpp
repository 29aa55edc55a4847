// The pattern of a bitmap brush, or of a hatch that the host has rendered: enlarged for the printer and halftoned.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "drawing/scale_bitmap.h"
#include "host/engine.h"
#include "host/records.h"
#include "module/pdl_pcl5e.h"
#include "pcl/pcl5e_printer.h"
#include "support/numbers.h"

namespace pcl5e {
namespace {

constexpr u16 kFullResolution = 600;
// The pattern's header gives each side, and the definition its byte count, in 16 bits.
constexpr i64 kMaxPatternSide = UINT16_MAX;
constexpr i64 kMaxPatternBytes = UINT16_MAX;

// A bitmap with a side below this is resized here, before the host halftones it.
constexpr i32 kSmallestHalftonedSide = 16;
// The halftone screen starts where that of the grays does.
constexpr Point kScreenOrigin{2, 0};
constexpr u8 kEightWhiteDots = 0xFF;

// A pattern that is too large for one download loses detail. The first halving keeps its size on paper, since the
// printer takes patterns at half its resolution too.
PatternFormat FormatThatFits(i64 width, i64 height, u16 dpi) {
    while (std::max(width, height) > kMaxPatternSide || PackedRowBytes(width, 1) * height > kMaxPatternBytes) {
        width = (width + 1) / 2;
        height = (height + 1) / 2;
        if (dpi == kFullResolution) dpi /= 2;
    }
    return {static_cast<u16>(width), static_cast<u16>(height), dpi, dpi};
}

// A bitmap of a negative height lies top-down in memory.
Size SizeOf(const BITMAPINFOHEADER& bitmap) {
    return {bitmap.biWidth, ClampToI32(std::abs(i64{bitmap.biHeight}))};
}

// Turned over into the order of a bottom-up bitmap, so that the host halftones a top-down one exactly as its twin.
std::vector<u8> BottomUpRows(const BitmapView& topDown) {
    const auto stride = static_cast<size_t>(topDown.stride);
    const auto height = static_cast<size_t>(topDown.size.cy);
    std::vector<u8> rows(stride * height);
    for (size_t y = 0; y < height; ++y) {
        std::copy_n(topDown.rows + y * stride, stride, &rows[(height - 1 - y) * stride]);
    }
    return rows;
}

// Into top-down rows in which a set bit is white.
bool Halftone(CApiHostEngine& engine, CApiHostBrush& brush, const BITMAPINFOHEADER& bitmap, Size size, u8* rows) {
    BitmapView source{brush.GetPatternBits(), SizeOf(bitmap),
                      static_cast<i32>(PaddedRowBytes(bitmap.biWidth, bitmap.biBitCount)), bitmap.biBitCount};
    if (!source.rows) return false;
    std::vector<u8> turned;
    if (bitmap.biHeight < 0) {
        turned = BottomUpRows(source);
        source.rows = turned.data();
    }

    std::vector<u8> resized;
    if (std::min(source.size.cx, source.size.cy) < kSmallestHalftonedSide && source.size != size) {
        resized = ScaleBitmapImage(source, size);
        if (resized.empty()) return false;
        source = {resized.data(), size, static_cast<i32>(PackedRowBytes(size.cx, source.bitsPerPixel)),
                  source.bitsPerPixel};
    }
    return engine.HalftoneDib({
        .pSourceBits = source.rows,
        .sourceStride = source.stride,
        .sourceRows = source.size.cy,
        .bitsPerPixel = source.bitsPerPixel,
        .compression = bitmap.biCompression,
        .pColorTable = brush.GetPatternColorTable(),
        .pTargetBits = rows,
        .targetStride = static_cast<i32>(PackedRowBytes(size.cx, 1)),
        .targetRows = size.cy,
        .geometry = {.source = {}, .sourceSize = source.size, .dest = kScreenOrigin, .destSize = {size.cx, -size.cy}},
    });
}

}  // namespace

void CPdlPcl5e::SendDIBPattern(CApiHostBrush& brush, const BITMAPINFOHEADER& bitmap, u16 dpi) {
    // Brushes are drawn for the screen: dot for dot, they would print as a plain gray.
    const i32 scale = brush.IsDevicePattern() ? 1 : GetPatternScale(*m_pHost);
    const MdBase* model = CurrentModelOf(*m_pHost);
    const i64 factor = model && model->HasUnscaledPatterns() ? 1 : std::max(dpi * scale / kFullResolution, 1);
    const Size size = SizeOf(bitmap);
    const PatternFormat format = FormatThatFits(size.cx * factor, size.cy * factor, dpi);

    std::vector<u8> rows(PackedRowBytes(format.width, 1) * format.height, kEightWhiteDots);
    const bool halftoned = m_pEngine && Halftone(*m_pEngine, brush, bitmap, {format.width, format.height}, rows.data());
    // To the printer a set bit is ink. A brush that could not be halftoned has none.
    for (u8& dots : rows) dots = halftoned ? static_cast<u8>(~dots) : u8{0};
    m_pPrinter->DefinePattern(format, rows);
}

}  // namespace pcl5e
