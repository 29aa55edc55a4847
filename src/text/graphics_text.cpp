// Prints each glyph of a run as a raster graphic, which unlike a character can be cut and can have any size.
#include "drawing/bit_rows.h"
#include "drawing/raster_graphic.h"
#include "module/pdl_pcl5e.h"
#include "pcl/pcl5e_printer.h"
#include "support/numbers.h"
#include "support/trace.h"
#include "text/glyphs.h"
#include "text/text_clip.h"

namespace pcl5e {
namespace {

// The most rows or columns that a raster graphic can have.
constexpr i32 kMaxRasterDots = 32767;

// Where a glyph may leave ink, right and bottom excluded: the clip, or else the part of the text box on the page.
Rect InkLimits(const TextOutParams& run) {
    const Rect& box = run.rcText;
    return SimpleClipBounds(run.pClip).value_or(
        Rect{std::max(box.left, 0), std::max(box.top, 0), box.right, box.bottom});
}

}  // namespace

void CPdlPcl5e::TextOutAsGraphics(const TextOutParams& run) {
    FillOpaqueRect(run);
    if (run.IsEmpty()) return;

    BeginTextPaint(run);
    const RunGlyphs glyphs(*m_pHost, run.Font(), RunGlyphs::Use::Print);
    const Rect limits = InkLimits(run);
    const std::span<const u16> codes = run.Codes();
    for (size_t i = 0; i < codes.size() && codes[i] != 0; ++i) {
        if (glyphs.IsPassedOver(codes[i])) continue;
        if (const auto glyph = glyphs.Find(codes[i])) SendLargeBitmapFont(*glyph, run.Positions()[i], limits);
    }
    EndTextPaint(run);
}

void CPdlPcl5e::SendLargeBitmapFont(const ScaledGlyph& glyph, Point position, const Rect& limits) {
    const CFuncTrace trace("CPdlPcl5e::SendLargeBitmapFont()");
    if (glyph.size.cx > kMaxRasterDots || glyph.size.cy > kMaxRasterDots) return;

    const i64 x = i64{position.x} + glyph.offset.x;
    const i64 y = i64{position.y} + glyph.offset.y;
    const Rect shown{std::max(ClampToI32(x), limits.left), std::max(ClampToI32(y), limits.top),
                     std::min(ClampToI32(x + glyph.size.cx), limits.right),
                     std::min(ClampToI32(y + glyph.size.cy), limits.bottom)};
    if (shown.left >= shown.right || shown.top >= shown.bottom) return;

    std::vector<u8> bits;
    glyph.GetBits(bits);
    const size_t rowSize = BytesForDots(glyph.size.cx);
    std::vector<u8> row(BytesForDots(shown.right - shown.left));

    RasterGraphic::Start(*m_pPrinter, Area::Of(shown));
    for (i64 line = shown.top - y; line < shown.bottom - y; ++line) {
        ShiftRowBits(&bits[static_cast<size_t>(line) * rowSize], shown.left - x, shown.right - shown.left, row);
        SendRasterRowPackBits(row);
    }
    m_pPrinter->EndRaster();
}

}  // namespace pcl5e
