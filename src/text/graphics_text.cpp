// Prints each glyph of a run as a raster graphic, which unlike a character can be cut and can have any size.
#include "drawing/bit_rows.h"
#include "drawing/raster_graphic.h"
#include "module/pdl_pcl5e.h"
#include "pcl/pcl5e_printer.h"
#include "support/trace.h"
#include "text/glyphs.h"
#include "text/text_clip.h"

namespace pcl5e {
namespace {

// The most rows or columns that a raster graphic can have.
constexpr i32 kMaxRasterDots = 32767;

// The part of a glyph within the clip, or else within the text box and the page. It is empty for a blank, and for a
// glyph that only touches the clip or lies beside the box. Nothing for a glyph that misses the clip.
std::optional<Area> ShownPart(const Area& glyph, const TextOutParams& run) {
    const std::optional<Rect> clip = SimpleClipBounds(run.pClip);
    if (clip && ClassifyGlyphClip(glyph, *clip) == RunClip::Outside) return std::nullopt;

    const Rect limits = clip.value_or(run.rcText);
    const auto limited = [&](i64 edge, i64 first, i64 last) {
        edge = std::min(std::max(edge, first), last);
        return clip ? edge : std::max<i64>(edge, 0);
    };
    return Area{limited(glyph.left, limits.left, limits.right), limited(glyph.top, limits.top, limits.bottom),
                limited(glyph.right, limits.left, limits.right), limited(glyph.bottom, limits.top, limits.bottom)};
}

}  // namespace

void CPdlPcl5e::TextOutAsGraphics(const TextOutParams& run) {
    FillOpaqueRect(run);
    if (run.IsEmpty()) return;

    BeginTextPaint(run);
    const RunGlyphs glyphs(*m_pHost, run.Font(), RunGlyphs::Use::Print);
    const std::span<const u16> codes = run.Codes();
    for (size_t i = 0; i < codes.size() && codes[i] != 0; ++i) {
        if (glyphs.IsPassedOver(codes[i])) continue;
        if (const auto glyph = glyphs.Find(codes[i])) SendLargeBitmapFont(*glyph, run.Positions()[i], run);
    }
    EndTextPaint(run);
}

void CPdlPcl5e::SendLargeBitmapFont(const ScaledGlyph& glyph, Point position, const TextOutParams& run) {
    const CFuncTrace trace("CPdlPcl5e::SendLargeBitmapFont()");
    if (glyph.size.cx > kMaxRasterDots || glyph.size.cy > kMaxRasterDots) return;

    const Area whole = glyph.AreaAt(position);
    const std::optional<Area> shown = ShownPart(whole, run);
    if (!shown) return;

    std::vector<u8> bits;
    if (!shown->IsEmpty()) glyph.GetBits(bits);
    const size_t rowSize = BytesForDots(glyph.size.cx);
    std::vector<u8> row(BytesForDots(shown->Width()));

    RasterGraphic::Start(*m_pPrinter, *shown);
    for (i64 y = shown->top; y < shown->bottom; ++y) {
        if (!row.empty()) {
            const u8* source = &bits[static_cast<size_t>(y - whole.top) * rowSize];
            ShiftRowBits(source, shown->left - whole.left, whole.right - shown->left, row);
        }
        SendRasterRowPackBits(row);
    }
    m_pPrinter->EndRaster();
}

}  // namespace pcl5e
