// Hands fills, lines and paths to a PDL object in the blocks that the driver core would make for them.
#pragma once

#include <vector>

#include "standin/brush.h"
#include "standin/job.h"
#include "standin/path.h"

namespace pcl5e::standin {

class FigurePainter {
public:
    explicit FigurePainter(Job& job) : m_pdl(job.pdl), m_pTarget(&job.device.pageSurface) {}

    // These rectangles include all four edges. With a clip, a pattern blit paints the clip's bounds instead.
    void PatBlt(CApiHostBrush* brush, Rect rect);
    void FillRects(CApiHostBrush* brush, std::span<const Rect> rects);
    void FillRect(CApiHostBrush* brush, Rect rect) { FillRects(brush, {&rect, 1}); }
    void ScanLines(CApiHostBrush* brush, Path& scanLines);
    void Lines(CApiHostBrush* brush, const std::vector<Point>& points);
    void Fill(Path& path, CApiHostBrush* brush);
    void Stroke(Path& path, Pen* pen);
    void StrokeAndFill(Path& path, CApiHostBrush* brush, Pen* pen);

    // In force for every operation that has them.
    CApiHostClip* clip = nullptr;
    u32 mix = MixOf(Rop2::CopyPen);
    u32 backMix = MixOf(Rop2::Destination);
    FillOptions options;
    f32 miterLimit = 10;

private:
    CApiPDL& m_pdl;
    CApiHostSurface* m_pTarget;
};

}  // namespace pcl5e::standin
