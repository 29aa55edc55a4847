// Prints each glyph of a run as a raster graphic, which unlike a character can be cut and can have any size.
#include <algorithm>

#include "drawing/bit_rows.h"
#include "drawing/raster_graphic.h"
#include "module/pdl_pcl5e.h"
#include "pcl/pcl5e_printer.h"
#include "support/trace.h"
#include "text/glyphs.h"
#include "text/text_clip.h"

namespace pcl5e {
namespace {

// No sheet is longer or wider than this many dots, even at 600 dpi; a glyph that a huge text box shows further than
// that would only keep the spooler busy with rows that no sheet has.
constexpr i64 kMaxShownDots = 32767;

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
    const i64 left = limited(glyph.left, limits.left, limits.right);
    const i64 top = limited(glyph.top, limits.top, limits.bottom);
    return Area{left, top, std::min(limited(glyph.right, limits.left, limits.right), left + kMaxShownDots),
                std::min(limited(glyph.bottom, limits.top, limits.bottom), top + kMaxShownDots)};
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
    const Area whole = glyph.AreaAt(position);
    const std::optional<Area> shown = ShownPart(whole, run);
    if (!shown) return;

    // Each row is made as it is sent, and no longer than one transfer carries: the page may scale a glyph far beyond
    // what the spooler could hold, of which the clip shows a little.
    const u8* source = shown->IsEmpty() ? nullptr : glyph.pSource->GetBits(glyph.rotation);
    std::vector<u8> row(std::min(BytesForDots(shown->Width()), kLongestRasterRow));

    RasterGraphic::Start(*m_pPrinter, *shown);
    for (i64 y = shown->top; y < shown->bottom; ++y) {
        if (!row.empty()) {
            ScaleRowPart(source, glyph.sourceSize, glyph.size, y - whole.top, shown->left - whole.left, row);
        }
        SendRasterRowPackBits(row);
    }
    m_pPrinter->EndRaster();
}

}  // namespace pcl5e
