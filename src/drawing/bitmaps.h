// How much of a host's bitmap may be read, and the temporary bitmap into which the host converts and draws.
#pragma once

#include <optional>
#include <span>

#include "drawing/area.h"
#include "host/engine.h"

namespace pcl5e {

// Rows of one bit per dot, a set bit white, and the area of the page that they cover.
struct Image {
    Area area;
    const u8* pBottomRow = nullptr;
    size_t stride = 0;
    // An image that starts further right in its rows needs room for one of them, shifted.
    i64 firstColumn = 0;
    std::span<u8> shiftedRow{};
    // The rows lie in memory from the top down, so the row above is the one before.
    bool isTopDown = false;

    // `y` is counted from the top. The row holds until the next is asked for.
    const u8* Row(i64 y) const;
};

// The columns and rows that a surface holds when it is read at one bit per dot; none when it has no bits.
Size ReadableSize(CApiHostSurface& surface);

// The surface's rows from `firstRow` down, placed on `area`. They must lie within its readable size.
Image ImageOf(CApiHostSurface& surface, i32 firstRow, const Area& area);

// The blit without what lies beyond a bitmap of that size; the destination shrinks in proportion. Nothing when no dot
// is left.
std::optional<BlitGeometry> CutToBitmap(const BlitGeometry& blit, Size bitmap);

// Whether the engine can be asked to convert into a band of that size. Edges out of order would give rows of a
// negative length, or a raster of a negative width or height. The engine is told the band in signed 32-bit numbers,
// and a band of more bytes than they count would have it write past the buffer; long before that, a band of gigabytes
// would take the spooler's memory, where the largest sheet at 1200 dpi needs some 35 MB.
bool IsPossibleBand(const Area& band);

// Puts a temporary surface in the place of a block's target, for the length of a scope.
class ScopedTempSurface {
public:
    ScopedTempSurface(CApiHostEngine& engine, CApiHostSurface*& target, Size size);
    ~ScopedTempSurface();
    ScopedTempSurface(const ScopedTempSurface&) = delete;
    ScopedTempSurface& operator=(const ScopedTempSurface&) = delete;

    // The temporary surface, else the block's own target; null when that is too small for the size asked.
    CApiHostSurface* Get() const;

private:
    CApiHostEngine& m_engine;
    CApiHostSurface*& m_target;
    CApiHostSurface* const m_pOwnTarget;
    CApiHostSurface* const m_pTemporary;
    const Size m_size;
};

}  // namespace pcl5e
