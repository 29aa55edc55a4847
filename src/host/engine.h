// The host's drawing engine: clip rectangles, bitmap conversion, row compression and the rendering of paths.
#pragma once

#include <optional>
#include <span>

#include "host/drawing_params.h"
#include "host/host_object.h"

namespace pcl5e {

// The rectangles of a clip region, right and bottom excluded. They are the host's. None: nothing is clipped.
using ClipRectList = std::span<const Rect>;

// A rectangle of a bitmap and the place on the page to which it is stretched.
struct BlitGeometry {
    Point source;  // rows counted from the top
    Size sourceSize;
    Point dest;
    Size destSize;  // negative: mirrored, and reaching left or up from `dest`
};

// 0 leaves the tones unchanged.
struct ToneAdjustment {
    i32 brightness = 0;
    i32 contrast = 0;
};

// What the engine needs to halftone a bitmap into 1-bit rows in which a set bit is white.
struct DibConversion {
    const u8* pSourceBits = nullptr;
    i32 sourceStride = 0;
    i32 sourceRows = 0;
    u32 bitsPerPixel = 0;
    u32 compression = 0;
    const RGBQUAD* pColorTable = nullptr;
    u8* pTargetBits = nullptr;
    i32 targetStride = 0;
    i32 targetRows = 0;
    // The result starts at the target's first dot; `dest` only anchors the halftone screen.
    BlitGeometry geometry;
};

enum class SurfaceFill : u32 { Black = 0x00, White = 0xFF };

// From this answer of GetClipComplexity on, the clip is more than one window and the host has to render the path.
constexpr i32 kComplexClip = 2;

class CApiHostEngine : public HostObject {
public:
    using HostObject::HostObject;

    // These three draw into the block's target and say whether they did.
    bool FillPath(FillPathParams* block) { return At<11, u8>(block) == kDrawn; }
    bool StrokePath(StrokePathParams* block) { return At<12, u8>(block) == kDrawn; }
    bool StrokeAndFillPath(StrokeFillPathParams* block) { return At<13, u8>(block) == kDrawn; }
    bool MustRenderPath(CApiHostClip* clip, CApiHostPath* path) { return At<23, bool>(clip, path); }
    void BeginDraw(CApiHostClip* clip, CApiHostSurface* target) { At<24>(clip, target); }
    void EndDraw() { At<26>(); }
    // The number of rectangles; negative: failure.
    i32 GetClipRects(CApiHostClip* clip, const Rect** rects) { return At<28, i32>(clip, rects); }
    // Negative: failure.
    i32 GetClipComplexity(CApiHostClip* clip, Rect* bounds) { return At<29, i32>(clip, bounds); }
    // The one rectangle that clips the blit, right and bottom excluded, which the caller may change; or null.
    Rect* GetBlitClipRect(Point dest, Size size, CApiHostClip* clip) {
        return At<30, Rect*>(dest.x, dest.y, size.cx, size.cy, clip);
    }
    bool ConvertToDib(const DibConversion& dib, ToneAdjustment tone) {
        return Convert<35>(dib, tone.brightness, tone.contrast);
    }
    bool HalftoneDib(const DibConversion& dib) { return Convert<36>(dib); }
    // Converts the part of the blit that lies in `part` into the bottom-up rows of `band`.
    bool ConvertRectToDib(CApiHostSurface* source, const BlitGeometry& blit, Rect* part, u8* band, i32 stride,
                          ToneAdjustment tone) {
        return At<37, bool>(source, blit.source.x, blit.source.y, blit.sourceSize.cx, blit.sourceSize.cy, blit.dest.x,
                            blit.dest.y, blit.destSize.cx, blit.destSize.cy, part, band, stride, kZeroArgument,
                            tone.brightness, tone.contrast);
    }
    // Both give the length of what they wrote. A delta row is empty exactly when the row equals the seed row.
    u32 CompressPackBits(const u8* row, u32 length, u8* out) { return At<40, u32>(row, length, out); }
    u32 CompressDeltaRow(const u8* row, const u8* seed, u32 length, u8* out) {
        return At<41, u32>(row, seed, length, out);
    }
    // A 1-bit surface that stands in for `target`, or null. Its release gives the target back, or null.
    CApiHostSurface* CreateTempSurface(CApiHostSurface* target, Size size) {
        return At<42, CApiHostSurface*>(target, size.cx, size.cy);
    }
    CApiHostSurface* ReleaseTempSurface(CApiHostSurface* surface) { return At<43, CApiHostSurface*>(surface); }
    void FillSurface(CApiHostSurface* surface, SurfaceFill fill, Size size) { At<44>(surface, fill, size.cx, size.cy); }
    void OffsetPath(PathRecord* first, i32 dx, i32 dy) { At<45>(first, dx, dy); }
    // The ROP4 with which to paint the ink of a rendered path.
    u32 GetMaskRop(u32 mix) { return At<46, u32>(mix); }
    // Brings the dots from `offset` on of a 1-bit row of `dots` dots to the front of `target`, of `stride` bytes.
    void ShiftRow(i32 offset, i32 dots, const u8* source, u8* target, i32 stride) {
        At<47>(u32{1}, offset, dots, source, target, stride);
    }

    // Provisional position, not yet agreed with the driver core.
    void SyncEngine() { At<48>(); }

    // Nothing when the host fails to tell.
    std::optional<ClipRectList> GetClipRects(CApiHostClip* clip) {
        const Rect* rects = nullptr;
        const i32 count = GetClipRects(clip, &rects);
        if (count < 0) return std::nullopt;
        return ClipRectList(rects, rects ? static_cast<size_t>(count) : 0);
    }

private:
    static constexpr u8 kDrawn = 1;

    template <size_t position, class... More>
    bool Convert(const DibConversion& dib, More... more) {
        const BlitGeometry& blit = dib.geometry;
        return At<position, bool>(dib.pSourceBits, dib.pTargetBits, blit.source.x, blit.source.y, i32{0}, i32{0},
                                  blit.sourceSize.cx, blit.sourceSize.cy, blit.destSize.cx, blit.destSize.cy,
                                  dib.sourceStride, dib.targetStride, dib.pColorTable, dib.bitsPerPixel, blit.dest.x,
                                  blit.dest.y, dib.sourceRows, dib.targetRows, dib.compression, kZeroArgument, more...);
    }
};

// Tells the engine that an operation draws, for the length of a scope.
class ScopedDraw {
public:
    ScopedDraw(CApiHostEngine& engine, CApiHostClip* clip, CApiHostSurface* target) : m_engine(engine) {
        engine.BeginDraw(clip, target);
    }
    ~ScopedDraw() { m_engine.EndDraw(); }
    ScopedDraw(const ScopedDraw&) = delete;
    ScopedDraw& operator=(const ScopedDraw&) = delete;

private:
    CApiHostEngine& m_engine;
};

}  // namespace pcl5e
