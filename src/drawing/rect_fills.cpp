// Rectangles painted with the current fill, as PCL area fills, and the host's three operations that consist of them.
#include <algorithm>

#include "host/engine.h"
#include "module/pdl_pcl5e.h"
#include "pcl/pcl5e_printer.h"
#include "support/numbers.h"
#include "support/trace.h"

namespace pcl5e {
namespace {

// The part of `rect` (edges included) within a clip rectangle (right and bottom excluded).
std::optional<Rect> VisiblePart(const Rect& rect, const Rect& clip) {
    if (clip.left > rect.right || clip.top > rect.bottom || clip.right <= rect.left || clip.bottom <= rect.top) {
        return std::nullopt;
    }
    return Rect{std::max(rect.left, clip.left), std::max(rect.top, clip.top), std::min(rect.right, clip.right - 1),
                std::min(rect.bottom, clip.bottom - 1)};
}

i32 DotsFromTo(i32 first, i32 last) {
    return std::max(ClampToI32(i64{last} - first + 1), 0);
}

}  // namespace

u32 CPdlPcl5e::EmitPatBlt(u32, PatBltParams* params) {
    const CFuncTrace trace("CPdlPcl5e::EmitPatBlt()");
    if (!params || !params->pTarget || !m_pEngine) return 0;
    Rect rect = params->rcFill;
    if (params->pClip && !params->pClip->FillBounds(&rect)) return 0;

    const ScopedDraw draw(*m_pEngine, params->pClip, params->pTarget);
    m_pPrinter->SetPixelPlacement(PixelPlacement::GridIntersection);
    SetMixRop(params->dwMix);
    SelectBrush(params->pBrush);
    SetPendingPattern();
    FillRectClipped(rect, params->pClip);
    return 0;
}

u32 CPdlPcl5e::EmitFillRect(u32, FillRectParams* params) {
    const CFuncTrace trace("CPdlPcl5e::EmitFillRect()");
    if (!params || !m_pEngine) return 0;
    m_pPrinter->SetPixelPlacement(PixelPlacement::GridIntersection);
    SelectBrush(params->pBrush);
    m_pPrinter->SetSourceTransparency(Transparency::Opaque);
    m_pPrinter->SetPatternTransparency(Transparency::Opaque);
    m_pPrinter->SetLogicalOperation(Rop3::SourceOrPattern);
    SetPendingPattern();

    const ScopedDraw draw(*m_pEngine, params->pClip, params->pTarget);
    for (const Rect& rect : params->Rects()) FillRectClipped(rect, params->pClip);
    return 0;
}

u32 CPdlPcl5e::EmitScanLines(u32, ScanLinesParams* params) {
    const CFuncTrace trace("CPdlPcl5e::EmitScanLines()");
    if (!params || !m_pEngine) return 0;
    const ScopedDraw draw(*m_pEngine, params->pClip, params->pTarget);
    m_pPrinter->SetPixelPlacement(PixelPlacement::GridCentred);
    SetMixRop(params->dwMix);
    SelectBrush(params->pBrush);
    SetPendingPattern();
    if (params->pScanLines) FillScanLineRects(*params->pScanLines, params->pClip);
    return 0;
}

void CPdlPcl5e::FillScanLineRects(CApiHostPath& scanLines, CApiHostClip* clip) {
    for (const PathRecord* record = scanLines.FirstRecord(); record; record = record->Next()) {
        if (!record->IsScanLineRect()) continue;
        const std::span<const Point> corners = record->Points();
        FillRectClipped({corners[0].x, corners[0].y, corners[1].x, corners[2].y}, clip);
    }
}

void CPdlPcl5e::FillRectClipped(const Rect& rect, CApiHostClip* clip) {
    const std::optional<ClipRectList> clipRects = m_pEngine ? m_pEngine->GetClipRects(clip) : std::nullopt;
    if (!clipRects) return;
    const PatternType type = FillPatternType();
    if (clipRects->empty()) FillRectPcl(rect, type);
    for (const Rect& clipRect : *clipRects) {
        if (const std::optional<Rect> part = VisiblePart(rect, clipRect)) FillRectPcl(*part, type);
    }
}

// To the printer a position with a minus sign is a relative move.
void CPdlPcl5e::FillRectPcl(const Rect& rect, PatternType type) {
    const i32 x = std::max(rect.left, 0);
    const i32 y = std::max(rect.top, 0);
    m_pPrinter->MoveCursor(x, y);
    m_pPrinter->SetRectWidth(DotsFromTo(x, rect.right));
    m_pPrinter->SetRectHeight(DotsFromTo(y, rect.bottom));
    m_pPrinter->FillRectangle(type);
}

}  // namespace pcl5e
