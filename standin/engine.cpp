// The stand-in host's drawing engine.
#include "standin/engine.h"

#include <algorithm>
#include <cstdlib>

#include "standin/clip.h"
#include "standin/compression.h"
#include "standin/function_table.h"
#include "standin/halftone.h"
#include "standin/path_painter.h"
#include "support/numbers.h"

namespace pcl5e::standin {
namespace {

// Plays the drawing engine: it paints paths, reads clips, converts bitmaps, compresses rows and
// lends temporary surfaces. The table at the end ties each operation to its number, and the
// methods pass the real work to the painter, halftone and compression helpers. Switches make
// single operations fail, while counters, the list of conversions and the callbacks let a user
// follow what the module asked for. Drawings must be begun before they are ended, and a temporary
// surface must be released through the engine that made it.
const Clip* Own(CApiHostClip* clip) {
    return static_cast<const Clip*>(clip);
}

// Coordinates wrap, so that a path that is moved there and back is always as it was.
i32 Moved(i32 position, i32 distance) {
    // The sum is formed in 64 bits because signed 32-bit overflow is undefined. Moving 2147483647
    // by 1 gives -2147483648, and moving that by -1 leads back.
    return static_cast<i32>(i64{position} + distance);
}

}  // namespace

Engine::Engine() : CApiHostEngine(Table()) {}

void Engine::Heard(std::string_view call) const {
    if (onPathCall) onPathCall(call);
}

u8 Engine::OnFillPath(FillPathParams* block) const {
    // Reported before the failure switch is read, so a refused call is heard too.
    Heard("FillPath");
    return !failsPaths && PaintFill(block->pTarget, block->pPath, block->pBrush, block->dwForeMix, block->options);
}

u8 Engine::OnStrokePath(StrokePathParams* block) const {
    Heard("StrokePath");
    return !failsPaths && PaintStroke(block->pTarget, block->pPath, block->pPen, block->dwMix, block->fMiterLimit);
}

u8 Engine::OnStrokeAndFillPath(StrokeFillPathParams* block) const {
    Heard("StrokeAndFillPath");
    // The fill comes first, so that the stroke lies on top of it. If the fill fails, nothing is
    // stroked. Both use the foreground mix.
    return !failsPaths && PaintFill(block->pTarget, block->pPath, block->pBrush, block->dwForeMix, block->options) &&
           PaintStroke(block->pTarget, block->pPath, block->pPen, block->dwForeMix, block->fMiterLimit);
}

void Engine::OnBeginDraw(CApiHostClip*, CApiHostSurface*) {
    ++drawsBegun;
    ++drawsOpen;
}

void Engine::OnEndDraw() {
    // A count below zero means an end without a begin; a count above zero means that a drawing is
    // still open.
    if (--drawsOpen < 0) Fail("The module ended a drawing that it had not begun.");
}

i32 Engine::OnGetClipRects(CApiHostClip* clip, const Rect** rects) {
    Heard(clip ? "GetClipRects" : "GetClipRects of none");
    return ClipRects(clip, rects);
}

// Gives 0 for no clip or no rectangles and -1 when they cannot be told. With `countOnly` the count
// comes without touching `*rects`, so callers set that to null beforehand. It does not report
// itself, which keeps the internal uses out of what `onPathCall` hears.
i32 Engine::ClipRects(CApiHostClip* clip, const Rect** rects) const {
    if (!clip) return 0;
    if (Own(clip)->fails) return -1;
    if (!Own(clip)->countOnly) *rects = Own(clip)->rects.data();
    return static_cast<i32>(Own(clip)->rects.size());
}

// A block comes with the bounds of its path. One rectangle replaces them as the printer's window; more cut them.
i32 Engine::OnGetClipComplexity(CApiHostClip* clip, Rect* bounds) {
    const Rect* rects = nullptr;
    const i32 count = ClipRects(clip, &rects);
    if (count <= 0) return count;
    const Rect all = Own(clip)->Bounds();
    // All-zero bounds count as not given and are replaced, since cutting them would leave them
    // empty. Otherwise a complex clip around {50, 50, 200, 200} cuts {0, 0, 100, 100} down to {50,
    // 50, 100, 100}.
    const bool cuts = count >= kComplexClip && *bounds != Rect{};
    *bounds = cuts ? Rect{std::max(bounds->left, all.left), std::max(bounds->top, all.top),
                          std::min(bounds->right, all.right), std::min(bounds->bottom, all.bottom)}
                   : all;
    // However many rectangles there are, the answer goes no higher than kComplexClip.
    return std::min(count, kComplexClip);
}

Rect* Engine::OnGetBlitClipRect(i32, i32, i32, i32, CApiHostClip* clip) {
    const Rect* rects = nullptr;
    // Only a single rectangle with a known place will do; the null test catches a clip that tells
    // just its count.
    if (!reportsBlitClipRect || ClipRects(clip, &rects) != 1 || !rects) return nullptr;
    // The module gets a pointer to this copy, so writing through it leaves the clip unchanged. The
    // next successful call overwrites it.
    blitClipRect = rects[0];
    return &blitClipRect;
}

bool Engine::CanHold(Size size) const {
    // Both sides have to be positive. The product is taken in 64 bits, as two long sides can
    // exceed 32.
    return std::min(size.cx, size.cy) > 0 && std::max(size.cx, size.cy) <= longestSide &&
           i64{size.cx} * size.cy <= mostDots;
}

bool Engine::Convert(const DibConversion& dib, ToneAdjustment tone, Point offset, Size size) {
    // Noted before the conversion can fail, so refused ones are in the list as well.
    conversions.push_back({dib.geometry, tone});
    return !failsConversions && CanHold(size) && Halftone(dib, tone, offset, size);
}

// One body serves two operations. With two i32 as `Tone` it takes brightness and contrast at the
// end of its parameters; with none, the braces below yield a default ToneAdjustment.
template <class... Tone>
bool Engine::OnConvert(const u8* sourceBits, u8* targetBits, i32 sourceX, i32 sourceY, i32 targetX, i32 targetY,
                       i32 sourceWidth, i32 sourceHeight, i32 width, i32 height, i32 sourceStride, i32 targetStride,
                       const RGBQUAD* colorTable, u32 bitsPerPixel, i32 pageX, i32 pageY, i32 sourceRows,
                       i32 targetRows, u32 compression, uptr, Tone... tone) {
    if (targetX != 0 || targetY != 0) Fail("The module asked for a conversion into the middle of a bitmap.");
    if (!sourceBits) Fail("The module asked for a conversion of no bits.");
    const BlitGeometry blit{{sourceX, sourceY}, {sourceWidth, sourceHeight}, {pageX, pageY}, {width, height}};
    // Width and height may be negative, while the target's size is their absolute value. Widening
    // comes before `std::abs` because -2147483648 has no positive counterpart in 32 bits; it is
    // clamped to 2147483647.
    return Convert({sourceBits, sourceStride, sourceRows, bitsPerPixel, compression, colorTable, targetBits,
                    targetStride, targetRows, blit},
                   {tone...}, {}, {ClampToI32(std::abs(i64{width})), ClampToI32(std::abs(i64{height}))});
}

bool Engine::OnConvertRectToDib(CApiHostSurface* source, i32 sourceX, i32 sourceY, i32 sourceWidth, i32 sourceHeight,
                                i32 x, i32 y, i32 width, i32 height, Rect* part, u8* band, i32 stride, uptr,
                                i32 brightness, i32 contrast) {
    const BITMAPINFOHEADER& header = *source->GetBitmapInfo();
    const BlitGeometry blit{{sourceX, sourceY}, {sourceWidth, sourceHeight}, {x, y}, {width, height}};
    // Tells where the wanted part begins inside the whole target. A negative width extends to the
    // left of x, so its edge is x + width: with x = 100 and width = -40 the edge is 60, and a part
    // starting at 70 has an offset of 70 - 100 + 40 = 10.
    const Point offset{ClampToI32(i64{part->left} - x - std::min(width, 0)),
                       ClampToI32(i64{part->top} - y - std::min(height, 0))};
    const Size size{ClampToI32(i64{part->right} - part->left), ClampToI32(i64{part->bottom} - part->top)};
    return Convert({source->GetBits(), source->GetStride(), header.biHeight, header.biBitCount, header.biCompression,
                    source->GetColorTable(), band, stride, size.cy, blit},
                   {brightness, contrast}, offset, size);
}

u32 Engine::OnCompressPackBits(const u8* row, u32 length, u8* out) const {
    // The callback gets null here and the seed row in the other method, which is how a listener
    // tells them apart.
    if (onCompress) onCompress(nullptr);
    return PackBits(row, length, out);
}

u32 Engine::OnCompressDeltaRow(const u8* row, const u8* seed, u32 length, u8* out) const {
    if (onCompress) onCompress(seed);
    return DeltaRow(row, seed, length, out);
}

CApiHostSurface* Engine::OnCreateTempSurface(CApiHostSurface* target, i32 width, i32 height) {
    Heard("CreateTempSurface");
    // A zero side passes only with the switch on; a negative one is refused either way.
    const bool isOfNoSize = makesSurfacesOfNoSize && std::min(width, height) == 0;
    if (failsTempSurfaces || !(CanHold({width, height}) || isOfNoSize)) return nullptr;
    Temporary& temporary = m_temporaries.emplace_back();
    // Remembered so that the release can hand the target back to the module.
    temporary.pStandsFor = target;
    // A negative height marks a bitmap whose first row is the top one.
    temporary.surface.Reset({width, makesTopDownSurfaces ? -height : height});
    return &temporary.surface;
}

CApiHostSurface* Engine::OnReleaseTempSurface(CApiHostSurface* surface) {
    Heard("ReleaseTempSurface");
    if (!surface) return nullptr;
    // Surfaces are recognized by address, so the container must not move its elements while the
    // module holds one.
    const auto found = std::find_if(m_temporaries.begin(), m_temporaries.end(),
                                    [&](const Temporary& temporary) { return &temporary.surface == surface; });
    if (found == m_temporaries.end()) Fail("The module released a surface that is no temporary one.");
    // Read before the erase, which destroys the entry that holds it.
    CApiHostSurface* const target = found->pStandsFor;
    m_temporaries.erase(found);
    return releasesToNothing ? nullptr : target;
}

void Engine::OnFillSurface(CApiHostSurface* surface, SurfaceFill fill, i32 width, i32 height) {
    Heard(fill == SurfaceFill::White ? "FillSurface white" : "FillSurface black");
    auto& own = *static_cast<Surface*>(surface);
    // The height's sign only tells the order of the rows, so the check takes its absolute value.
    if (width > own.header.biWidth || height > std::abs(own.header.biHeight))
        Fail("The module filled beyond a surface.");
    // Whole rows are written, padding included, so dots to the right of `width` change too.
    for (i32 y = 0; y < height; ++y) std::fill_n(own.Row(y), own.Stride(), static_cast<u8>(fill));
}

void Engine::OnOffsetPath(PathRecord* first, i32 dx, i32 dy) {
    Heard("OffsetPath");
    if (!first) Fail("The module moved a path without records.");
    // The points are changed in place, hence the cast; the opposite distances restore the path.
    for (const PathRecord* record = first; record; record = record->Next()) {
        for (const Point& point : record->Points())
            const_cast<Point&>(point) = {Moved(point.x, dx), Moved(point.y, dy)};
    }
}

// The mix's truth table over pen and destination, spread over a source that plays no part.
u32 Engine::OnGetMaskRop(u32 mix) {
    Heard("GetMaskRop");
    // Mix codes run from 1 to 16, their truth tables from 0 to 15. The upper two bits hold the
    // results where the pen is 1 and go to the high half of the Rop3, the lower two to the low
    // half, each pair written twice so that the source makes no difference. R2_XORPEN is 7, so the
    // table is 0110 in binary: 01 gives 0x50, 10 gives 0x0A, together 0x5A.
    const u32 table = MixOf(Rop2Of(mix)) - 1;
    return Rop4Of(static_cast<Rop3>(Bits(table, 2, 3) * 0x50 + Bits(table, 0, 1) * 0x05));
}

void Engine::OnShiftRow(u32, i32 offset, i32 dots, const u8* source, u8* target, i32 stride) {
    Heard("ShiftRow");
    const i32 first = offset / 8;
    // Ends when the dots are covered or the source row runs out, whichever comes first; target
    // bytes after that keep their values.
    for (i32 at = 0; first + at < stride && at * i64{8} < dots; ++at) {
        // Each target byte spans two source bytes, with 0 standing in beyond the row's end. At an
        // offset of 11, `first` is 1 and the shift 3, so target[0] takes the low five bits of
        // source[1] and the top three of source[2].
        const u32 pair = u32{source[first + at]} << 8 | (first + at + 1 < stride ? source[first + at + 1] : 0u);
        target[at] = HighByte(pair << offset % 8);
    }
}

const HostObject::Operation* Engine::Table() {
    constexpr auto kConvertToDib = &Engine::OnConvert<i32, i32>;
    constexpr auto kHalftoneDib = &Engine::OnConvert<>;
    static const FunctionTable table{
        Bind<&Engine::OnFillPath>(11),
        Bind<&Engine::OnStrokePath>(12),
        Bind<&Engine::OnStrokeAndFillPath>(13),
        Bind(23, [](Engine& self, CApiHostClip*, CApiHostPath*) { return self.rendersEveryPath; }),
        Bind<&Engine::OnBeginDraw>(24),
        Bind<&Engine::OnEndDraw>(26),
        Bind<&Engine::OnGetClipRects>(28),
        Bind<&Engine::OnGetClipComplexity>(29),
        Bind<&Engine::OnGetBlitClipRect>(30),
        Bind<kConvertToDib>(35),
        Bind<kHalftoneDib>(36),
        Bind<&Engine::OnConvertRectToDib>(37),
        Bind<&Engine::OnCompressPackBits>(40),
        Bind<&Engine::OnCompressDeltaRow>(41),
        Bind<&Engine::OnCreateTempSurface>(42),
        Bind<&Engine::OnReleaseTempSurface>(43),
        Bind<&Engine::OnFillSurface>(44),
        Bind<&Engine::OnOffsetPath>(45),
        Bind<&Engine::OnGetMaskRop>(46),
        Bind<&Engine::OnShiftRow>(47),
        Bind(48, [](Engine& self) { ++self.syncs; }),
    };
    return table.Operations();
}

}  // namespace pcl5e::standin
