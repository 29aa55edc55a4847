// The look of an HP-GL/2 line (ends, joins, width and dashes), and the host's polylines.
#include <algorithm>
#include <array>
#include <numeric>

#include "drawing/gl_units.h"
#include "host/engine.h"
#include "host/job_rules.h"
#include "module/pdl_pcl5e.h"
#include "pcl/pcl5e_printer.h"
#include "support/trace.h"

namespace pcl5e {
namespace {

constexpr f64 kMillimetresPerInch = 25.4;

// The lengths of a line's dashes and gaps in turn, in dots.
class Dashes {
public:
    // HP-GL/2 refuses a line type with more.
    static constexpr size_t kMaxCount = 20;

    void Add(f32 length) {
        if (m_count < kMaxCount) m_lengths[m_count++] = length;
    }
    std::span<const f32> Lengths() const { return {m_lengths.data(), m_count}; }
    f32 Total() const { return std::accumulate(m_lengths.begin(), m_lengths.end(), 0.0F); }

private:
    std::array<f32, kMaxCount> m_lengths{};
    size_t m_count = 0;
};

struct StockStyle {
    DashStyle style;
    std::array<u8, 6> lengths;  // in fortieths of an inch, up to the first 0
};

constexpr StockStyle kStockStyles[] = {
    {DashStyle::Dash, {4, 2}},          {DashStyle::Dot, {1, 2}},
    {DashStyle::DashDot, {4, 2, 1, 2}}, {DashStyle::DashDotDot, {4, 2, 1, 2, 1, 2}},
    {DashStyle::Alternate, {1, 2}},
};

Dashes StockDashes(DashStyle style, i32 dpi) {
    Dashes dashes;
    const auto* stock = std::ranges::find(kStockStyles, style, &StockStyle::style);
    if (stock == std::end(kStockStyles)) return dashes;
    const auto unit = static_cast<f32>(dpi / 40.0);
    for (const u8 length : stock->lengths) {
        if (length != 0) dashes.Add(static_cast<f32>(length) * unit);
    }
    return dashes;
}

// The dashes of a thin pen would run together on paper; the host draws them out on request.
void AdjustThinPen(CApiHostDevice& device, CApiHostPen& pen, std::span<const u32> entries) {
    constexpr u32 kLimitPerDot = 299;
    const ThinLineRecord* thinLine = ThinLineOf(device);
    if (!thinLine || pen.IsAdjusted() || thinLine->wThinLineLimit <= pen.GetWidth() * kLimitPerDot) return;

    if (!pen.GetStyle().IsGeometric()) {
        pen.SetAdjustWidth(2.4F);
        pen.SetAdjustScale(4.0F);
    } else if (std::ranges::any_of(entries, [](u32 dots) { return dots >= 1 && dots <= 5; })) {
        pen.SetAdjustScale(2.4F);
    }
}

Dashes UserDashes(CApiHostDevice& device, CApiHostPen& pen) {
    const u16 count = pen.GetDashCount();
    const u32* first = pen.GetDashArray();
    const std::span<const u32> entries(first, first ? count : 0);
    AdjustThinPen(device, pen, entries);

    // An entry of no length is a dot, which a narrow pen would leave invisible.
    constexpr u32 kNarrowPenWidth = 8;
    constexpr u32 kDotLength = 4;
    const bool isNarrow = pen.GetWidth() <= kNarrowPenWidth;
    Dashes dashes;
    for (const u32 dots : entries) dashes.Add(static_cast<f32>(dots == 0 && isNarrow ? kDotLength : dots));
    return dashes;
}

GLLineEnd LineEndOf(EndCap cap) {
    switch (cap) {
        case EndCap::Round: return GLLineEnd::Round;
        case EndCap::Square: return GLLineEnd::Square;
        default: return GLLineEnd::Butt;
    }
}

GLLineJoin LineJoinOf(LineJoin join) {
    switch (join) {
        case LineJoin::Round: return GLLineJoin::Round;
        case LineJoin::Bevel: return GLLineJoin::Beveled;
        default: return GLLineJoin::Mitered;
    }
}

bool IsBlackOrMissing(CApiHostBrush* brush) {
    if (!brush) return true;
    const BrushInfo* info = brush->GetRealization();
    return info && info->IsSolidBlack();
}

void SendPolylineGL2(CPcl5ePrinter& printer, std::span<const Point> points) {
    if (points.size() < 2) return;
    printer.GLPlotAbsolute(points.first(1));
    printer.GLPenDown(points.subspan(1));
    printer.GLPenUp();
}

}  // namespace

u32 CPdlPcl5e::EmitLineTo(u32, LineToParams* params) {
    const CFuncTrace trace("CPdlPcl5e::EmitLineTo()");
    if (!params || !m_pHost || !m_pEngine) return 0;
    m_pPrinter->SetPixelPlacement(PixelPlacement::GridCentred);
    SelectBrush(params->pBrush);
    SetMixGL2(params->dwMix);
    SetScreenedVectorsGL2();
    SetPenWidth(1);
    if (IsBlackOrMissing(params->pBrush)) m_pPrinter->GLLineType(kSolidLineType);
    constexpr f32 kMiterLimit = 5.0F;
    SetLineAttributes(PenStyle::Of(DashStyle::Solid, EndCap::Flat, LineJoin::Miter), kMiterLimit);

    const ScopedDraw draw(*m_pEngine, params->pClip, params->pTarget);
    SendPolylineClipped(params->Points(), params->pClip);
    return 0;
}

void CPdlPcl5e::SendPolylineClipped(std::span<const Point> points, CApiHostClip* clip) {
    const std::optional<ClipRectList> clipRects = m_pEngine->GetClipRects(clip);
    if (!clipRects) return;
    if (clipRects->empty()) {
        m_pPrinter->GLResetInputWindow();
        SendPolylineGL2(*m_pPrinter, points);
    }
    for (const Rect& rect : *clipRects) {
        // A dot wider to the left and above, or the window would halve a line that runs along its edge. The edge is
        // cut to 16 bits first, so that the dot more does not wrap it to the far side of the page.
        Rect window = InputWindow(rect.left, rect.top, rect.right, rect.bottom);
        --window.left;
        --window.top;
        m_pPrinter->GLInputWindow(window);
        SendPolylineGL2(*m_pPrinter, points);
    }
}

void CPdlPcl5e::SetLineAttributes(PenStyle style, f32 miterLimit) {
    m_pPrinter->GLLineAttributes(LineEndOf(style.Cap()), LineJoinOf(style.Join()), TruncateToU16(miterLimit));
}

void CPdlPcl5e::SetPenWidth(u32 dots) {
    // No real pen is this wide: it gets the thinnest line.
    constexpr u32 kFirstInvalidWidth = 65531;
    const auto width = static_cast<f32>(dots < kFirstInvalidWidth ? dots : 0);
    m_pPrinter->GLPenWidthUnit(PenWidthUnit::Millimetres);
    m_pPrinter->GLPenWidth(GLPen::Black,
                           width * static_cast<f32>(kMillimetresPerInch) / static_cast<f32>(PrintResolution(*m_pHost)));
}

void CPdlPcl5e::SetLineType(CApiHostPen& pen) {
    const DashStyle style = pen.GetStyle().Dash();
    const i32 dpi = PrintResolution(*m_pHost);
    const Dashes dashes = style == DashStyle::User ? UserDashes(*m_pHost, pen) : StockDashes(style, dpi);
    const f32 total = dashes.Total();
    if (total == 0) {
        m_pPrinter->GLLineType(kSolidLineType);
        return;
    }
    // A new number each time, so that LT is sent again and the new definition takes effect.
    constexpr u8 kLineTypeCount = 7;
    m_nLineTypeNo = static_cast<u8>(m_nLineTypeNo % kLineTypeCount + 1);
    m_pPrinter->GLUserLineType(m_nLineTypeNo, dashes.Lengths());
    m_pPrinter->GLLineType(m_nLineTypeNo, LineTypeMode::Absolute, static_cast<f32>(total * kMillimetresPerInch / dpi));
}

}  // namespace pcl5e
