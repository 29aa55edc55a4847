// The two bit-block transfers, and their decision whether a bitmap can go to the printer as it is.
#include "host/engine.h"
#include "host/records.h"
#include "module/pdl_pcl5e.h"
#include "pcl/pcl5e_printer.h"
#include "support/numbers.h"
#include "support/trace.h"

namespace pcl5e {
namespace {

// Carries out plain and stretched block transfers by checking the request, selecting the brush and
// then picking a route for the source. When the engine returns a clip rectangle, only the part
// inside it is converted and sent. Otherwise a bitmap that is already black and white at its final
// size goes out directly, and other bitmaps are halftoned by the host first. A plain transfer
// without a source becomes a clipped fill. Source transparency is printer state that both entry
// points share, so they set it back to opaque once the drawing is done.
enum class MonoPalette { BlackAndWhite, WhiteAndBlack, Other };

// Only the first two entries are read, and they are compared as gray levels. A missing table
// counts as black and white, so such a bitmap can still skip conversion.
MonoPalette ClassifyMonoPalette(const RGBQUAD* table) {
    if (!table) return MonoPalette::BlackAndWhite;
    const u8 first = GrayLevel(table[0]);
    const u8 second = GrayLevel(table[1]);
    if (first == GrayLevel(kBlack) && second == GrayLevel(kWhite)) return MonoPalette::BlackAndWhite;
    if (first == GrayLevel(kWhite) && second == GrayLevel(kBlack)) return MonoPalette::WhiteAndBlack;
    return MonoPalette::Other;
}

bool HasBits(CApiHostSurface& source) {
    if (source.GetBits()) return true;
    DebugTrace(" *** CreateDIBSection() failed!\n");
    return false;
}

// Right and bottom are the last dots covered, hence the -1: x 100 with width 50 gives 100 to 149.
// The sum is made in 64 bits and clamped, so a far position cannot wrap around.
Rect DestinationOf(const BitBltParams& block) {
    return {block.nDestX, block.nDestY, ClampToI32(i64{block.nDestX} + block.nWidth - 1),
            ClampToI32(i64{block.nDestY} + block.nHeight - 1)};
}

}  // namespace

// Any brightness or contrast forces a conversion, because that is where the tone is applied to a
// bitmap.
bool CPdlPcl5e::NeedsNoConversion(CApiHostSurface& source) const {
    const BITMAPINFOHEADER* header = source.GetBitmapInfo();
    return header && header->IsMonochrome() && m_nBrightness == 0 && m_nContrast == 0 &&
           ClassifyMonoPalette(source.GetColorTable()) == MonoPalette::BlackAndWhite;
}

u32 CPdlPcl5e::EmitBitBlt(u32, BitBltParams* params) {
    const CFuncTrace trace("CPdlPcl5e::EmitBitBlt()");
    if (!params || !m_pHost || !m_pEngine) return 0;
    BitBltParams& block = *params;
    if (Rop3Of(block.dwRop) == Rop3::Destination || block.nSrcX < 0 || block.nSrcY < 0) return 0;
    if (block.pSource && !HasBits(*block.pSource)) return 0;

    m_pPrinter->SetPixelPlacement(PixelPlacement::GridIntersection);
    // Without a brush, SelectBrush leaves the previous fill in place, so an operation that needs a
    // pattern must stop here.
    if (!block.pBrush && UsesPattern(Rop3Of(block.dwRop))) return 0;
    SelectBrush(block.pBrush);
    if (block.IsSourceTransparent()) m_pPrinter->SetSourceTransparency(Transparency::Transparent);

    const ScopedDraw draw(*m_pEngine, block.pClip, block.pTarget);
    u32 result = 0;
    if (block.pSource) {
        SetPendingPattern();
        SelectPatternType();
        result = SendBitBltSource(block);
    } else {
        SetRop3(block.dwRop);
        SetPendingPattern();
        FillRectClipped(DestinationOf(block), block.pClip);
    }
    m_pPrinter->SetSourceTransparency(Transparency::Opaque);
    return result;
}

u32 CPdlPcl5e::SendBitBltSource(BitBltParams& block) {
    const Point dest{block.nDestX, block.nDestY};
    const Size size{block.nWidth, block.nHeight};
    // The clip route narrows this rectangle in place to the part that it converts.
    if (Rect* rect = m_pEngine->GetBlitClipRect(dest, size, block.pClip)) {
        SetRop3(block.dwRop);
        return BitBltClip(block, *rect);
    }

    const DriverSettings* driver = DriverOf(*m_pHost);
    // The driver's setting sends even color or tone-adjusted bitmaps unconverted; the stretching
    // transfer does not consult it.
    if ((driver && driver->SendsBitmapsDirectly()) || NeedsNoConversion(*block.pSource)) {
        SendImage(*block.pSource, {block.nSrcX, block.nSrcY}, dest, size, block.pClip, block.dwRop);
    } else {
        BitBltByHost(block);
    }
    return 0;
}

u32 CPdlPcl5e::EmitStretchBlt(u32, StretchBltParams* params) {
    const CFuncTrace trace("CPdlPcl5e::EmitStretchBlt()");
    if (!params || !m_pHost || !m_pEngine) return 0;
    StretchBltParams& block = *params;
    // Negative source sizes are refused, but a negative destination size passes and reaches left
    // or up from its anchor.
    if (std::min({block.nSrcX, block.nSrcY, block.nSrcWidth, block.nSrcHeight}) < 0) return 0;
    if (block.nDestWidth == 0 || block.nDestHeight == 0) return 0;
    if (!block.pSource || !HasBits(*block.pSource)) return 0;

    m_pPrinter->SetPixelPlacement(PixelPlacement::GridIntersection);
    SelectBrush(block.pBrush);
    SetPendingPattern();
    SelectPatternType();
    if (block.IsSourceTransparent()) m_pPrinter->SetSourceTransparency(Transparency::Transparent);

    const ScopedDraw draw(*m_pEngine, block.pClip, block.pTarget);
    const u32 result = SendStretchBltSource(block);
    m_pPrinter->SetSourceTransparency(Transparency::Opaque);
    return result;
}

u32 CPdlPcl5e::SendStretchBltSource(StretchBltParams& block) {
    const Point dest{block.nDestX, block.nDestY};
    const Size size{block.nDestWidth, block.nDestHeight};
    if (Rect* rect = m_pEngine->GetBlitClipRect(dest, size, block.pClip)) {
        SetRop3(block.dwRop);
        if (const JobSettings* job = CurrentJobOf(*m_pHost); job && job->ClampsClipOrigin()) {
            // Only left and top are raised, so a rectangle from -5 to 200 becomes 0 to 200.
            rect->left = std::max(rect->left, 0);
            rect->top = std::max(rect->top, 0);
        }
        return StretchBltClip(block, *rect);
    }

    // Source sizes are never negative here, so a mirrored blit, such as 100 by 50 onto -100 by 50,
    // fails this comparison and goes through the host.
    if (size == Size{block.nSrcWidth, block.nSrcHeight} && NeedsNoConversion(*block.pSource)) {
        SendImage(*block.pSource, {block.nSrcX, block.nSrcY}, dest, size, block.pClip, block.dwRop);
    } else {
        StretchBltByHost(block);
    }
    return 0;
}

}  // namespace pcl5e
