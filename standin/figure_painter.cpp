// The blocks of the fill, line and path operations.
#include "standin/figure_painter.h"

#include <algorithm>

namespace pcl5e::standin {
namespace {

// With room for the pen, which reaches beyond the path's points.
Rect BoundsOf(const Path& path, const Pen* pen) {
    // The width is capped while still unsigned, so the cast and the added dot cannot overflow. A
    // pen of width 5 widens the bounds by 6, one of 20,000 by 10,001, and no pen by 0.
    constexpr u32 kWidestPen = 10'000;
    return path.Bounds(pen ? static_cast<i32>(std::min(pen->width, kWidestPen)) + 1 : 0);
}

}  // namespace

void FigurePainter::PatBlt(CApiHostBrush* brush, Rect rect) {
    // The block lives on the stack and takes clip and mix as they stand at this moment, so a
    // caller sets those members before the call.
    PatBltParams block{.pTarget = m_pTarget, .pClip = clip, .pBrush = brush, .rcFill = rect, .dwMix = mix};
    m_pdl.EmitPatBlt(kHostArg, &block);
}

void FigurePainter::FillRects(CApiHostBrush* brush, std::span<const Rect> rects) {
    const auto count = static_cast<u32>(rects.size());
    // The block borrows the span's storage, so the rectangles have to outlive the call. An empty
    // span is still emitted, with a count of 0.
    FillRectParams block{.pTarget = m_pTarget, .pBrush = brush, .pClip = clip, .pRects = rects.data(), .nRects = count};
    m_pdl.EmitFillRect(kHostArg, &block);
}

void FigurePainter::ScanLines(CApiHostBrush* brush, Path& scanLines) {
    ScanLinesParams block{.pTarget = m_pTarget, .pBrush = brush, .pClip = clip, .pScanLines = &scanLines, .dwMix = mix};
    m_pdl.EmitScanLines(kHostArg, &block);
}

void FigurePainter::Lines(CApiHostBrush* brush, const std::vector<Point>& points) {
    LineToParams block{.pTarget = m_pTarget, .pClip = clip, .pBrush = brush, .dwMix = mix};
    block.pPoints = points.data();
    block.nPoints = static_cast<u32>(points.size());
    m_pdl.EmitLineTo(kHostArg, &block);
}

void FigurePainter::Fill(Path& path, CApiHostBrush* brush) {
    // These initialisers go by position and must follow the field order of the block. mix and
    // backMix have the same type, so swapping them would still compile.
    FillPathParams block{m_pTarget, brush, clip, &path, BoundsOf(path, nullptr), mix, backMix, options};
    m_pdl.EmitFillPath(kHostArg, &block);
}

void FigurePainter::Stroke(Path& path, Pen* pen) {
    // Unlike in Fill, the pen goes into the bounds, because the stroke's ink lies on both sides of
    // the path.
    StrokePathParams block{m_pTarget, clip, &path, pen, BoundsOf(path, pen), miterLimit, mix};
    m_pdl.EmitStrokePath(kHostArg, &block);
}

void FigurePainter::StrokeAndFill(Path& path, CApiHostBrush* brush, Pen* pen) {
    StrokeFillPathParams block{m_pTarget,           brush,      clip, &path,   pen,
                               BoundsOf(path, pen), miterLimit, mix,  backMix, options};
    m_pdl.EmitStrokeAndFillPath(kHostArg, &block);
}

}  // namespace pcl5e::standin
