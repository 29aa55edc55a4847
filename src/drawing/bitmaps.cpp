// Keeps every read and every conversion within the host's bitmaps.
#include "drawing/bitmaps.h"

#include <algorithm>
#include <cstdlib>

#include "drawing/bit_rows.h"

namespace pcl5e {
namespace {

void Prefetch(const u8* bytes, size_t size) {
    constexpr size_t kCacheLine = 64;
    for (size_t at = 0; at < size; at += kCacheLine) __builtin_prefetch(bytes + at);
}

// One direction of a blit. Either length may be negative, and then runs backward from its start.
bool CutAxis(i32& source, i32& sourceLength, i32& dest, i32& destLength, i32 limit) {
    if (limit < 1) return false;
    const i64 first = std::clamp(source, 0, limit);
    const i64 end = std::clamp<i64>(i64{source} + sourceLength, 0, limit);
    if (first == end) return false;

    const i64 destFirst = (first - source) * destLength / sourceLength;
    const i64 destEnd = (end - source) * destLength / sourceLength;
    source = static_cast<i32>(first);
    sourceLength = static_cast<i32>(end - first);
    dest = ClampToI32(dest + destFirst);
    destLength = static_cast<i32>(destEnd - destFirst);
    return destLength != 0;
}

// The rows of an image that starts inside its bytes, each shifted to the front of the image's own row as it is asked
// for, so that no copy of the whole image is made.
const u8* CopyImageRows(const Image& image, const u8* row) {
    ShiftRowBits(row, image.firstColumn, image.area.Width(), image.shiftedRow);
    return image.shiftedRow.data();
}

// The columns and rows that the surface's header gives it, whether or not it has bits.
Size DeclaredSize(CApiHostSurface& surface) {
    const BITMAPINFOHEADER* header = surface.GetBitmapInfo();
    return header ? Size{header->biWidth, ClampToI32(std::abs(i64{header->biHeight}))} : Size{};
}

}  // namespace

const u8* Image::Row(i64 y) const {
    const size_t rowsUp = static_cast<size_t>(area.Height() - 1 - y) * stride;
    const u8* row = isTopDown ? pBottomRow - rowsUp : pBottomRow + rowsUp;
    // A bottom-up bitmap is read against its order in memory, which the processor does not foresee.
    if (!isTopDown && y + 1 < area.Height()) Prefetch(row - stride + firstColumn / 8, BytesForDots(area.Width()));
    return firstColumn == 0 ? row : CopyImageRows(*this, row);
}

Size ReadableSize(CApiHostSurface& surface) {
    const BITMAPINFOHEADER* header = surface.GetBitmapInfo();
    if (!header || !surface.GetBits()) return {};
    // A negative height is a bitmap whose rows lie from the top down.
    return {std::min(header->biWidth, ClampToI32(i64{surface.GetStride()} * 8)),
            ClampToI32(std::abs(i64{header->biHeight}))};
}

Image ImageOf(CApiHostSurface& surface, i32 firstRow, const Area& area) {
    const auto stride = static_cast<size_t>(surface.GetStride());
    const i64 height = surface.GetBitmapInfo()->biHeight;
    if (height >= 0) {
        const auto rowsBelow = static_cast<size_t>(height - firstRow - area.Height());
        return {area, surface.GetBits() + rowsBelow * stride, stride};
    }
    // The area's lowest row, counted from the top, where a top-down bitmap's rows are counted from.
    const auto lowestRow = static_cast<size_t>(std::max<i64>(i64{firstRow} + area.Height() - 1, 0));
    Image image{area, surface.GetBits() + lowestRow * stride, stride};
    image.isTopDown = true;
    return image;
}

std::optional<BlitGeometry> CutToBitmap(const BlitGeometry& blit, Size bitmap) {
    BlitGeometry cut = blit;
    if (!CutAxis(cut.source.x, cut.sourceSize.cx, cut.dest.x, cut.destSize.cx, bitmap.cx)) return std::nullopt;
    if (!CutAxis(cut.source.y, cut.sourceSize.cy, cut.dest.y, cut.destSize.cy, bitmap.cy)) return std::nullopt;
    return cut;
}

bool IsPossibleBand(const Area& band) {
    constexpr i64 kMostBandBytes = i64{256} << 20;
    return band.Width() >= 0 && band.Height() >= 0 &&
           static_cast<i64>(BytesForDots(band.Width())) * band.Height() <= kMostBandBytes;
}

ScopedTempSurface::ScopedTempSurface(CApiHostEngine& engine, CApiHostSurface*& target, Size size)
    : m_engine(engine),
      m_target(target),
      m_pOwnTarget(target),
      m_pTemporary(engine.CreateTempSurface(target, size)),
      m_size(size) {
    if (m_pTemporary) m_target = m_pTemporary;
}

ScopedTempSurface::~ScopedTempSurface() {
    CApiHostSurface* returned = m_engine.ReleaseTempSurface(m_pTemporary);
    m_target = returned ? returned : m_pOwnTarget;
}

CApiHostSurface* ScopedTempSurface::Get() const {
    if (!m_target) return nullptr;
    // No dot is read from a surface of no width or height, so it need have no bits; it is still filled, and drawn on.
    const bool readsNoDot = m_size.cx == 0 || m_size.cy == 0;
    const Size room = readsNoDot ? DeclaredSize(*m_target) : ReadableSize(*m_target);
    return room.cx >= m_size.cx && room.cy >= m_size.cy ? m_target : nullptr;
}

}  // namespace pcl5e
