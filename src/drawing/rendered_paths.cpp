// Paths that HP-GL/2 cannot clip. The host draws the path's shape into a temporary surface, and each run of dots in it
// goes out as an area fill one dot high, painted with the path's real brush or pen.
#include <optional>
#include <utility>
#include <vector>

#include "drawing/bit_rows.h"
#include "drawing/bitmaps.h"
#include "module/pdl_pcl5e.h"
#include "support/scoped_value.h"

namespace pcl5e {
namespace {

// For the length of a scope, the block's target is a surface of the size of its bounds, and its path lies on it until
// it is put back. The host expects the path moved before it is asked for the surface, and back in place before the
// surface is released.
class PathCanvas {
public:
    template <class Block>
    PathCanvas(CApiHostEngine& engine, Block& block)
        : m_engine(engine), m_pPath(block.pPath), m_area(Area::Of(block.rcBounds)) {
        // A path without records gives the host none to move; it is drawn all the same.
        if (PathRecord* first = m_pPath->FirstRecord()) {
            engine.OffsetPath(first, -m_area.Corner().x, -m_area.Corner().y);
            m_isPathMoved = true;
        }
        // Bounds with their edges out of order would ask the host for a surface, and a fill, of a negative size.
        if (m_area.Width() < 0 || m_area.Height() < 0) return;
        m_temporary.emplace(engine, block.pTarget, m_area.Extent());
    }
    ~PathCanvas() { PutPathBack(); }
    PathCanvas(const PathCanvas&) = delete;
    PathCanvas& operator=(const PathCanvas&) = delete;

    CApiHostSurface* Surface() const { return m_temporary ? m_temporary->Get() : nullptr; }

    void PutPathBack() {
        if (!std::exchange(m_isPathMoved, false)) return;
        m_engine.OffsetPath(m_pPath->GetRecords(), m_area.Corner().x, m_area.Corner().y);
    }

    // What `draw` made on that background; nothing when it failed or there is nothing to draw on.
    template <class Draw>
    std::optional<Image> Render(SurfaceFill background, Draw draw) {
        CApiHostSurface* surface = Surface();
        if (!surface) return std::nullopt;
        m_engine.FillSurface(surface, background, m_area.Extent());
        // Bounds of no width or height hold no dot to send.
        if (!draw() || m_area.IsEmpty()) return std::nullopt;
        return ImageOf(*surface, 0, Area::Of(m_area.Corner(), m_area.Extent()));
    }

private:
    CApiHostEngine& m_engine;
    CApiHostPath* const m_pPath;
    const Area m_area;
    bool m_isPathMoved = false;
    std::optional<ScopedTempSurface> m_temporary;
};

// Makes a brush solid black for the length of a scope, so that the host draws the bare shape.
class ScopedBlackBrush {
public:
    explicit ScopedBlackBrush(CApiHostBrush* brush) {
        BrushInfo* info = brush ? brush->GetRealization() : nullptr;
        if (!info) return;
        m_type.emplace(info->type, BrushType::Solid);
        m_color.emplace(info->color, kBlack);
    }

private:
    std::optional<ScopedValue<BrushType>> m_type;
    std::optional<ScopedValue<ColorRef>> m_color;
};

// A white pen: on white it takes the stroke out of the fill, and on black it leaves the stroke alone.
HostOwned<CApiHostPen> CreateSubstitutePen(CApiHostDevice& device, CApiHostPen* pen, CApiHostSurface* surface) {
    HostOwned<CApiHostPen> substitute(pen && surface ? device.CreateHelperObject() : nullptr);
    if (substitute) {
        substitute->SetWidth(static_cast<u32>((u64{pen->GetWidth()} + 1) / 2));
        substitute->SetColor(kWhite, surface);
    }
    return substitute;
}

}  // namespace

void CPdlPcl5e::FillPathByRender(FillPathParams& block) {
    PathCanvas canvas(*m_pEngine, block);
    const std::optional<Image> shape = canvas.Render(SurfaceFill::White, [&] {
        const ScopedValue clip(block.pClip, nullptr);
        const ScopedBlackBrush brush(block.pBrush);
        const ScopedValue mix(block.dwForeMix, MixOf(Rop2::CopyPen));
        return m_pEngine->FillPath(&block);
    });
    canvas.PutPathBack();
    SelectBrush(block.pBrush);
    PaintShape(shape, block.pClip, m_pEngine->GetMaskRop(block.dwForeMix), InkBit::Clear);
}

void CPdlPcl5e::StrokePathByRender(StrokePathParams& block) {
    CApiHostPen& pen = *block.pPen;
    PathCanvas canvas(*m_pEngine, block);
    const std::optional<Image> shape = canvas.Render(SurfaceFill::White, [&] {
        const ScopedValue clip(block.pClip, nullptr);
        const ScopedBlackBrush brush(pen.PaintsWithBrush() ? pen.GetBrush(PenBrush::ToRealize) : nullptr);
        return m_pEngine->StrokePath(&block);
    });
    canvas.PutPathBack();
    SelectPenBrush(&pen);
    PaintShape(shape, block.pClip, m_pEngine->GetMaskRop(block.dwMix), InkBit::Clear);
}

void CPdlPcl5e::StrokeAndFillPathByRender(StrokeFillPathParams& block) {
    PathCanvas canvas(*m_pEngine, block);
    HostOwned<CApiHostPen> substitute;
    const auto draw = [&] {
        const ScopedValue pen(block.pPen, substitute.get());
        const ScopedBlackBrush brush(block.pBrush);
        const ScopedValue foreMix(block.dwForeMix, WithCopyPen(block.dwForeMix));
        const ScopedValue backMix(block.dwBackMix, WithCopyPen(block.dwBackMix));
        return m_pEngine->StrokeAndFillPath(&block);
    };

    // The host expects the substitute made for a surface that is already white. It serves both passes.
    const std::optional<Image> fill = canvas.Render(SurfaceFill::White, [&] {
        substitute = CreateSubstitutePen(*m_pHost, block.pPen, canvas.Surface());
        const ScopedValue clip(block.pClip, nullptr);
        return draw();
    });
    const u32 rop4 = m_pEngine->GetMaskRop(block.dwForeMix);
    SelectBrush(block.pBrush);
    PaintShape(fill, block.pClip, rop4, InkBit::Clear);
    if (!block.pPen) return;

    const std::optional<Image> stroke = canvas.Render(SurfaceFill::Black, draw);
    substitute.reset();
    SelectPenBrush(block.pPen);
    PaintShape(fill ? stroke : std::nullopt, block.pClip, rop4, InkBit::Set);
}

void CPdlPcl5e::PaintShape(const std::optional<Image>& shape, CApiHostClip* clip, u32 rop4, InkBit ink) {
    SetPendingPattern();
    SelectPatternType();
    if (shape) SendImageScanLine(*shape, clip, rop4, ink);
}

void CPdlPcl5e::SendImageScanLine(const Image& shape, CApiHostClip* clip, u32 rop4, InkBit ink) {
    const std::optional<ClipRectList> rects = m_pEngine->GetClipRects(clip);
    if (!rects) return;
    SetRop3(rop4);

    std::vector<u8> shifted(shape.stride);
    const auto scan = [&](const Area& part) {
        // A clip rectangle with its edges out of order would give its rows a length below 0.
        if (part.Width() < 0) return;
        const auto column = static_cast<i32>(part.left - shape.area.left);
        const auto end = static_cast<i32>(part.right - shape.area.left);
        for (i64 y = part.top; y < part.bottom; ++y) {
            const u8* row = shape.Row(y - shape.area.top);
            if (column > 0) m_pEngine->ShiftRow(column, end, row, shifted.data(), static_cast<i32>(shape.stride));
            FillRowSpans({part.left, y, part.right, y + 1}, column > 0 ? shifted.data() : row, ink);
        }
    };
    if (rects->empty()) scan(shape.area);
    for (const Rect& rect : *rects) scan(shape.area.CutTo(Area::Of(rect)));
}

void CPdlPcl5e::FillRowSpans(const Area& line, const u8* row, InkBit ink) {
    const bool inkIsSet = ink == InkBit::Set;
    const i32 y = ClampToI32(line.top);
    for (i64 start, end = 0; (start = FindDot(row, end, line.Width(), inkIsSet)) < line.Width();) {
        end = FindDot(row, start, line.Width(), !inkIsSet);
        FillRectClipped({ClampToI32(line.left + start), y, ClampToI32(line.left + end - 1), y}, nullptr);
    }
}

}  // namespace pcl5e
