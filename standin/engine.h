// The stand-in host's drawing engine. Every surface, clip and path that it is given has to be the stand-in's own.
#pragma once

#include <functional>
#include <list>
#include <string_view>
#include <vector>

#include "host/engine.h"
#include "standin/surface.h"

namespace pcl5e::standin {

class Engine : public CApiHostEngine {
public:
    Engine();

    // What the module asked to have converted.
    struct Conversion {
        BlitGeometry geometry;
        ToneAdjustment tone;
    };

    // Whether a clip of one rectangle is reported to a blit as such, which then has the engine convert just that part.
    bool reportsBlitClipRect = true;
    bool rendersEveryPath = false;
    bool failsConversions = false;
    bool failsTempSurfaces = false;
    bool failsPaths = false;
    // A temporary surface, once released, gives back nothing to put in its place.
    bool releasesToNothing = false;
    // Temporary surfaces lie top-down, their first row on top.
    bool makesTopDownSurfaces = false;
    // A temporary surface of no width or height is given as asked, with no bits.
    bool makesSurfacesOfNoSize = false;
    // Larger temporary surfaces and conversions fail. The defaults hold an A3 sheet at 600 dpi.
    i64 mostDots = 80'000'000;
    i32 longestSide = 1 << 20;

    // Hears of each row to compress: with the seed row for a delta row, with null for PackBits.
    std::function<void(const u8* seed)> onCompress;
    // Hears the name of each call with which a path is drawn on a temporary surface and its dots read back.
    std::function<void(std::string_view call)> onPathCall;

    std::vector<Conversion> conversions;
    Rect blitClipRect;  // as the module left it
    int drawsBegun = 0;
    int drawsOpen = 0;
    int syncs = 0;
    size_t TempSurfacesInUse() const { return m_temporaries.size(); }

private:
    struct Temporary {
        Surface surface;
        CApiHostSurface* pStandsFor = nullptr;
    };

    static const Operation* Table();
    bool CanHold(Size size) const;
    void Heard(std::string_view call) const;
    i32 ClipRects(CApiHostClip* clip, const Rect** rects) const;
    bool Convert(const DibConversion& dib, ToneAdjustment tone, Point offset, Size size);

    u8 OnFillPath(FillPathParams* block) const;
    u8 OnStrokePath(StrokePathParams* block) const;
    u8 OnStrokeAndFillPath(StrokeFillPathParams* block) const;
    void OnBeginDraw(CApiHostClip*, CApiHostSurface*);
    void OnEndDraw();
    i32 OnGetClipRects(CApiHostClip* clip, const Rect** rects);
    i32 OnGetClipComplexity(CApiHostClip* clip, Rect* bounds);
    Rect* OnGetBlitClipRect(i32, i32, i32, i32, CApiHostClip* clip);
    // With brightness and contrast it is ConvertToDib, without them HalftoneDib.
    template <class... Tone>
    bool OnConvert(const u8* sourceBits, u8* targetBits, i32 sourceX, i32 sourceY, i32 targetX, i32 targetY,
                   i32 sourceWidth, i32 sourceHeight, i32 width, i32 height, i32 sourceStride, i32 targetStride,
                   const RGBQUAD* colorTable, u32 bitsPerPixel, i32 pageX, i32 pageY, i32 sourceRows, i32 targetRows,
                   u32 compression, uptr, Tone... tone);
    bool OnConvertRectToDib(CApiHostSurface* source, i32 sourceX, i32 sourceY, i32 sourceWidth, i32 sourceHeight, i32 x,
                            i32 y, i32 width, i32 height, Rect* part, u8* band, i32 stride, uptr, i32 brightness,
                            i32 contrast);
    u32 OnCompressPackBits(const u8* row, u32 length, u8* out) const;
    u32 OnCompressDeltaRow(const u8* row, const u8* seed, u32 length, u8* out) const;
    CApiHostSurface* OnCreateTempSurface(CApiHostSurface* target, i32 width, i32 height);
    CApiHostSurface* OnReleaseTempSurface(CApiHostSurface* surface);
    void OnFillSurface(CApiHostSurface* surface, SurfaceFill fill, i32 width, i32 height);
    void OnOffsetPath(PathRecord* first, i32 dx, i32 dy);
    u32 OnGetMaskRop(u32 mix);
    void OnShiftRow(u32, i32 offset, i32 dots, const u8* source, u8* target, i32 stride);

    std::list<Temporary> m_temporaries;
};

}  // namespace pcl5e::standin
