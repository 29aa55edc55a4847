// Blits that the host's engine halftones first: only the part inside one clip rectangle, or the whole destination.
#include <cstdlib>
#include <optional>
#include <type_traits>
#include <vector>

#include "drawing/bit_rows.h"
#include "drawing/bitmaps.h"
#include "module/pdl_pcl5e.h"
#include "support/scoped_value.h"
#include "support/trace.h"

namespace pcl5e {
namespace {

constexpr u32 kSent = 0;
constexpr u32 kNothingSent = 1;

BlitGeometry GeometryOf(const BitBltParams& block) {
    const Size size{block.nWidth, block.nHeight};
    return {{block.nSrcX, block.nSrcY}, size, {block.nDestX, block.nDestY}, size};
}

BlitGeometry GeometryOf(const StretchBltParams& block) {
    return {{block.nSrcX, block.nSrcY},
            {block.nSrcWidth, block.nSrcHeight},
            {block.nDestX, block.nDestY},
            {block.nDestWidth, block.nDestHeight}};
}

// The engine is not told a bitmap's width, so it cannot keep within the bitmap by itself.
std::optional<BlitGeometry> CutToSource(const BlitGeometry& blit, CApiHostSurface& source) {
    const BITMAPINFOHEADER* header = source.GetBitmapInfo();
    if (!header) return std::nullopt;
    return CutToBitmap(blit, {header->biWidth, ClampToI32(std::abs(i64{header->biHeight}))});
}

// The host is told a plain copy or stretch of the source into the corner of the target, whose rows it halftones.
bool ConvertByHost(CApiHostEngine& engine, CApiHostSurface& source, CApiHostSurface& target, const BlitGeometry& blit,
                   ToneAdjustment tone) {
    const BITMAPINFOHEADER& header = *source.GetBitmapInfo();
    const DibConversion conversion{.pSourceBits = source.GetBits(),
                                   .sourceStride = source.GetStride(),
                                   .sourceRows = header.biHeight,
                                   .bitsPerPixel = header.biBitCount,
                                   .compression = header.biCompression,
                                   .pColorTable = source.GetColorTable(),
                                   .pTargetBits = target.GetBits(),
                                   .targetStride = target.GetStride(),
                                   .targetRows = target.GetBitmapInfo()->biHeight,
                                   .geometry = blit};
    return conversion.pSourceBits && engine.ConvertToDib(conversion, tone);
}

}  // namespace

// A 1-bit source that only decides where the brush paints is a mask, and must stay black and white.
ToneAdjustment CPdlPcl5e::ToneFor(CApiHostSurface& source, u32 rop4) const {
    const bool isMask = source.GetBitmapInfo()->IsMonochrome() && Rop3Of(rop4) == Rop3::PatternWhereSourceIsWhite;
    return isMask ? ToneAdjustment{} : ToneAdjustment{m_nBrightness, m_nContrast};
}

u32 CPdlPcl5e::BitBltClip(const BitBltParams& block, Rect& rect) {
    const CFuncTrace trace("CPdlPcl5e::BitBltClip()");
    return SendImageClip(*block.pSource, GeometryOf(block), rect, block.dwRop);
}

u32 CPdlPcl5e::StretchBltClip(const StretchBltParams& block, Rect& rect) {
    const CFuncTrace trace("CPdlPcl5e::StretchBltClip()");
    return SendImageClip(*block.pSource, GeometryOf(block), rect, block.dwRop);
}

u32 CPdlPcl5e::SendImageClip(CApiHostSurface& source, const BlitGeometry& whole, Rect& rect, u32 rop4) {
    const CFuncTrace trace("CPdlPcl5e::SendImageClip()");
    const std::optional<BlitGeometry> blit = CutToSource(whole, source);
    if (!blit) return kNothingSent;
    const Area part = Area::Of(blit->dest, blit->destSize).CutTo(Area::Of(rect));
    if (!IsPossibleBand(part)) return kNothingSent;
    rect = {ClampToI32(part.left), ClampToI32(part.top), ClampToI32(part.right), ClampToI32(part.bottom)};

    // White, since the engine need not write the bits beyond a row's last dot.
    const size_t stride = BytesForDots(part.Width());
    std::vector<u8> band(std::max<size_t>(stride * static_cast<size_t>(part.Height()), 1), 0xFF);
    const ToneAdjustment tone = ToneFor(source, rop4);
    if (!m_pEngine->ConvertRectToDib(&source, *blit, &rect, band.data(), static_cast<i32>(stride), tone)) {
        return kNothingSent;
    }
    SendImageRows({part, band.data(), stride});
    return kSent;
}

bool CPdlPcl5e::CopyImageByHost(CApiHostSurface& source, CApiHostSurface& target, const BlitGeometry& blit, u32 rop4) {
    return ConvertByHost(*m_pEngine, source, target, blit, ToneFor(source, rop4));
}

bool CPdlPcl5e::StretchImageByHost(CApiHostSurface& source, CApiHostSurface& target, const BlitGeometry& blit,
                                   u32 rop4) {
    return ConvertByHost(*m_pEngine, source, target, blit, ToneFor(source, rop4));
}

template <class Block>
void CPdlPcl5e::BlitByHost(Block& block) {
    const std::optional<BlitGeometry> blit = CutToSource(GeometryOf(block), *block.pSource);
    if (!blit) return;
    const Area area = Area::Of(blit->dest, blit->destSize);
    // The host has the temporary surface back before the block's position is.
    std::optional<ScopedValue<i32>> x, y;
    const ScopedTempSurface temporary(*m_pEngine, block.pTarget, area.Extent());
    CApiHostSurface* target = temporary.Get();
    if (!target) return;

    // To the host, the block describes a plain copy to the corner of the temporary surface while it converts.
    x.emplace(block.nDestX, 0);
    y.emplace(block.nDestY, 0);
    {
        const ScopedValue brush(block.pBrush, nullptr);
        const ScopedValue clip(block.pClip, nullptr);
        const bool converted = std::is_same_v<Block, BitBltParams>
                                   ? CopyImageByHost(*block.pSource, *target, *blit, block.dwRop)
                                   : StretchImageByHost(*block.pSource, *target, *blit, block.dwRop);
        if (!converted) return;
    }
    SendImage(*target, {}, area.Corner(), area.Extent(), block.pClip, block.dwRop);
}

void CPdlPcl5e::BitBltByHost(BitBltParams& block) {
    BlitByHost(block);
}

void CPdlPcl5e::StretchBltByHost(StretchBltParams& block) {
    BlitByHost(block);
}

}  // namespace pcl5e
