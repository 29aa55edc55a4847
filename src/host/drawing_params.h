// The parameter blocks of the host's drawing operations. Positions are device dots; any object may be null.
#pragma once

#include <span>

#include "host/brush.h"
#include "host/clip.h"
#include "host/geometry.h"
#include "host/path.h"
#include "host/pen.h"
#include "host/raster_ops.h"
#include "host/surface.h"
#include "support/bits.h"

namespace pcl5e {

// Lays out the records in which the host describes one drawing operation each. Every record names
// a target surface and a clip, and adds its own geometry, paint and mix codes. The order of the
// pointers differs from record to record, so one cannot be read as another. The `unread` arrays
// fill the gaps that keep later fields at the host's offsets. Small methods decode flag bits and
// turn a pointer with its count into a span.
struct BitBltParams {
    CApiHostSurface* pTarget = nullptr;
    CApiHostSurface* pSource = nullptr;  // null: the rectangle is filled with the brush
    u8 unread16[8]{};
    CApiHostBrush* pBrush = nullptr;
    CApiHostClip* pClip = nullptr;
    i32 nDestX = 0;
    i32 nDestY = 0;
    i32 nWidth = 0;  // of source and destination alike
    i32 nHeight = 0;
    i32 nSrcX = 0;
    i32 nSrcY = 0;  // from the top
    u8 unread64[8]{};
    u32 dwRop = 0;
    u32 dwBackgroundRop = 0;  // not read
    u32 dwFlags = 0;

    // Other bits do not matter: flags of 3 give true, flags of 2 give false.
    bool IsSourceTransparent() const { return Bit(dwFlags, 0); }
};
HOST_OFFSET(BitBltParams, pTarget, 0);
HOST_OFFSET(BitBltParams, pSource, 8);
HOST_OFFSET(BitBltParams, pBrush, 24);
HOST_OFFSET(BitBltParams, pClip, 32);
HOST_OFFSET(BitBltParams, nDestX, 40);
HOST_OFFSET(BitBltParams, nDestY, 44);
HOST_OFFSET(BitBltParams, nWidth, 48);
HOST_OFFSET(BitBltParams, nHeight, 52);
HOST_OFFSET(BitBltParams, nSrcX, 56);
HOST_OFFSET(BitBltParams, nSrcY, 60);
HOST_OFFSET(BitBltParams, dwRop, 72);
HOST_OFFSET(BitBltParams, dwBackgroundRop, 76);
HOST_OFFSET(BitBltParams, dwFlags, 80);
// The fields end at 84; the pointers' alignment of 8 rounds the size up to 88.
static_assert(sizeof(BitBltParams) == 88);

// Source comes before target here, the reverse of BitBltParams. Both have the same type, so the
// compiler does not notice a swap.
struct StretchBltParams {
    CApiHostSurface* pSource = nullptr;
    CApiHostSurface* pTarget = nullptr;
    u8 unread16[8]{};
    CApiHostBrush* pBrush = nullptr;
    CApiHostClip* pClip = nullptr;
    i32 nSrcX = 0;
    i32 nSrcY = 0;  // from the top
    i32 nSrcWidth = 0;
    i32 nSrcHeight = 0;
    i32 nDestX = 0;
    i32 nDestY = 0;
    // The sign has to be taken off before the value serves as an extent. With nDestX at 100 and a
    // width of -40, the image is 40 dots wide and its left edge is at 60.
    i32 nDestWidth = 0;   // negative: mirrored, and left of nDestX
    i32 nDestHeight = 0;  // negative: mirrored, and above nDestY
    // Twenty bytes, not a multiple of 8: the 32-bit code that follows sits at 92 and needs an
    // alignment of only 4.
    u8 unread72[20]{};
    u32 dwRop = 0;
    u8 unread96[16]{};
    u32 dwFlags = 0;

    bool IsSourceTransparent() const { return Bit(dwFlags, 0); }
};
HOST_OFFSET(StretchBltParams, pSource, 0);
HOST_OFFSET(StretchBltParams, pTarget, 8);
HOST_OFFSET(StretchBltParams, pBrush, 24);
HOST_OFFSET(StretchBltParams, pClip, 32);
HOST_OFFSET(StretchBltParams, nSrcX, 40);
HOST_OFFSET(StretchBltParams, nSrcY, 44);
HOST_OFFSET(StretchBltParams, nSrcWidth, 48);
HOST_OFFSET(StretchBltParams, nSrcHeight, 52);
HOST_OFFSET(StretchBltParams, nDestX, 56);
HOST_OFFSET(StretchBltParams, nDestY, 60);
HOST_OFFSET(StretchBltParams, nDestWidth, 64);
HOST_OFFSET(StretchBltParams, nDestHeight, 68);
HOST_OFFSET(StretchBltParams, dwRop, 92);
HOST_OFFSET(StretchBltParams, dwFlags, 112);

// Has no source surface: the paint comes from the brush, and the area from the clip or from the
// rectangle below.
struct PatBltParams {
    CApiHostSurface* pTarget = nullptr;
    CApiHostClip* pClip = nullptr;
    CApiHostBrush* pBrush = nullptr;
    // With included edges the width is right minus left plus 1: from 10 to 19 is 10 dots.
    Rect rcFill{};  // all four edges included; painted when there is no clip
    u32 dwMix = 0;
};
HOST_OFFSET(PatBltParams, pTarget, 0);
HOST_OFFSET(PatBltParams, pClip, 8);
HOST_OFFSET(PatBltParams, pBrush, 16);
HOST_OFFSET(PatBltParams, rcFill, 24);
HOST_OFFSET(PatBltParams, dwMix, 40);

// Carries a brush and no pen, so unlike a stroked path it has no miter limit.
struct LineToParams {
    CApiHostSurface* pTarget = nullptr;
    CApiHostClip* pClip = nullptr;
    CApiHostBrush* pBrush = nullptr;
    u8 unread24[16]{};
    u32 nPoints = 0;
    const Point* pPoints = nullptr;
    u32 dwMix = 0;

    // A null pointer makes the count 0 whatever `nPoints` says, so a loop over the span does not
    // run.
    std::span<const Point> Points() const { return {pPoints, pPoints ? nPoints : 0}; }
};
HOST_OFFSET(LineToParams, pTarget, 0);
HOST_OFFSET(LineToParams, pClip, 8);
HOST_OFFSET(LineToParams, pBrush, 16);
HOST_OFFSET(LineToParams, nPoints, 40);
HOST_OFFSET(LineToParams, pPoints, 48);
HOST_OFFSET(LineToParams, dwMix, 56);

// The only record here without a raster or mix code.
struct FillRectParams {
    CApiHostSurface* pTarget = nullptr;
    CApiHostBrush* pBrush = nullptr;
    CApiHostClip* pClip = nullptr;
    u8 unread24[16]{};
    // A rectangle whose left and right are both 5 still covers one column of dots.
    const Rect* pRects = nullptr;  // all four edges included
    u32 nRects = 0;

    // Null with a count of 4 gives an empty span, not four unreadable rectangles.
    std::span<const Rect> Rects() const { return {pRects, pRects ? nRects : 0}; }
};
HOST_OFFSET(FillRectParams, pTarget, 0);
HOST_OFFSET(FillRectParams, pBrush, 8);
HOST_OFFSET(FillRectParams, pClip, 16);
HOST_OFFSET(FillRectParams, pRects, 40);
HOST_OFFSET(FillRectParams, nRects, 48);

// The lines come inside a path object, so there is no count or array to read here.
struct ScanLinesParams {
    CApiHostSurface* pTarget = nullptr;
    CApiHostBrush* pBrush = nullptr;
    CApiHostClip* pClip = nullptr;
    CApiHostPath* pScanLines = nullptr;
    u8 unread32[16]{};
    u32 dwMix = 0;
};
HOST_OFFSET(ScanLinesParams, pTarget, 0);
HOST_OFFSET(ScanLinesParams, pBrush, 8);
HOST_OFFSET(ScanLinesParams, pClip, 16);
HOST_OFFSET(ScanLinesParams, pScanLines, 24);
HOST_OFFSET(ScanLinesParams, dwMix, 48);

// Stands in the records in place of the host's 32-bit flag word. It must stay 4 bytes long,
// without virtual functions or further fields.
struct FillOptions {
    static constexpr u32 kNonZeroWinding = 0x001;  // otherwise even-odd
    static constexpr u32 kOpaqueHatch = 0x800;

    u32 bits = 0;

    // The two options are independent: 0x800 is an opaque hatch with the even-odd rule, 0x801 the
    // same hatch with the winding rule.
    bool IsNonZeroWinding() const { return (bits & kNonZeroWinding) != 0; }
    bool IsHatchOpaque() const { return (bits & kOpaqueHatch) != 0; }
};

struct FillPathParams {
    CApiHostSurface* pTarget = nullptr;
    CApiHostBrush* pBrush = nullptr;
    CApiHostClip* pClip = nullptr;
    CApiHostPath* pPath = nullptr;
    // Not to be relied on before that call; a record created here starts with zeros.
    Rect rcBounds{};  // filled in by CApiHostEngine::GetClipComplexity
    u32 dwForeMix = 0;
    u32 dwBackMix = 0;
    FillOptions options{};
};
HOST_OFFSET(FillPathParams, pTarget, 0);
HOST_OFFSET(FillPathParams, pBrush, 8);
HOST_OFFSET(FillPathParams, pClip, 16);
HOST_OFFSET(FillPathParams, pPath, 24);
HOST_OFFSET(FillPathParams, rcBounds, 32);
HOST_OFFSET(FillPathParams, dwForeMix, 48);
HOST_OFFSET(FillPathParams, dwBackMix, 52);
HOST_OFFSET(FillPathParams, options, 56);

// Target and clip come first, then path and pen. There is no brush, and one mix code serves the
// whole stroke.
struct StrokePathParams {
    CApiHostSurface* pTarget = nullptr;
    CApiHostClip* pClip = nullptr;
    CApiHostPath* pPath = nullptr;
    CApiHostPen* pPen = nullptr;
    Rect rcBounds{};
    f32 fMiterLimit = 0;
    u32 dwMix = 0;
};
HOST_OFFSET(StrokePathParams, pTarget, 0);
HOST_OFFSET(StrokePathParams, pClip, 8);
HOST_OFFSET(StrokePathParams, pPath, 16);
HOST_OFFSET(StrokePathParams, pPen, 24);
HOST_OFFSET(StrokePathParams, rcBounds, 32);
HOST_OFFSET(StrokePathParams, fMiterLimit, 48);
HOST_OFFSET(StrokePathParams, dwMix, 52);

// Not a FillPathParams with a tail: the pen at 32 moves the bounds to 40 and everything after them
// along.
struct StrokeFillPathParams {
    CApiHostSurface* pTarget = nullptr;
    CApiHostBrush* pBrush = nullptr;
    CApiHostClip* pClip = nullptr;
    CApiHostPath* pPath = nullptr;
    CApiHostPen* pPen = nullptr;
    Rect rcBounds{};
    f32 fMiterLimit = 0;
    // One code for both parts, so fill and outline cannot be mixed differently within one record.
    u32 dwForeMix = 0;  // of the fill and of the stroke
    u32 dwBackMix = 0;
    FillOptions options{};
};
HOST_OFFSET(StrokeFillPathParams, pTarget, 0);
HOST_OFFSET(StrokeFillPathParams, pBrush, 8);
HOST_OFFSET(StrokeFillPathParams, pClip, 16);
HOST_OFFSET(StrokeFillPathParams, pPath, 24);
HOST_OFFSET(StrokeFillPathParams, pPen, 32);
HOST_OFFSET(StrokeFillPathParams, rcBounds, 40);
HOST_OFFSET(StrokeFillPathParams, fMiterLimit, 56);
HOST_OFFSET(StrokeFillPathParams, dwForeMix, 60);
HOST_OFFSET(StrokeFillPathParams, dwBackMix, 64);
// The flag word is at 56 in FillPathParams, so the two must not share an offset.
HOST_OFFSET(StrokeFillPathParams, options, 68);

}  // namespace pcl5e
