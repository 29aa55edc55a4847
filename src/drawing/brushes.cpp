// From the host's brushes and pens to the current fill: a shade, one of the printer's hatches or a pattern of our own.
#include <algorithm>
#include <cstdlib>

#include "drawing/gray_pattern.h"
#include "host/drawing_params.h"
#include "host/job_rules.h"
#include "module/pdl_pcl5e.h"
#include "pcl/pcl5e_printer.h"

namespace pcl5e {

// One realisation of a brush. A pattern is made from the bitmap or, without one, from the gray.
struct FillRecord {
    FillKind kind = FillKind::Black;
    u16 value = 0;
    const BITMAPINFOHEADER* bitmap = nullptr;
    u8 gray = 0;
};

namespace {

// Logical pattern ids. Bitmap brushes count up through those of the hatches, which does no harm: a pattern is
// defined anew whenever it is selected.
constexpr u16 kFirstHatchId = 49152;
constexpr u16 kFirstGrayId = 65279;
constexpr u16 kLastBitmapId = 65279;

constexpr u16 kFullShade = 100;
constexpr u8 kWhiteLevel = 255;
constexpr i32 kHatchCellSize = 8;
constexpr i32 kMaxPatternResolution = 600;

u8 ToLevel(f64 value) {
    return static_cast<u8>(std::clamp<f64>(value, 0, kWhiteLevel));
}

// A negative height is that of a top-down bitmap.
bool IsUsableBitmap(const BITMAPINFOHEADER* bitmap) {
    const auto fits = [](i64 side) { return side > 0 && side <= UINT16_MAX; };
    return bitmap && fits(bitmap->biWidth) && fits(std::abs(i64{bitmap->biHeight}));
}

}  // namespace

i32 CPDLInit::GetPatternScale(CApiHostDevice& device) {
    const JobSettings* job = CurrentJobOf(device);
    switch (job ? job->GetPatternCell() : PatternCell::Coarse) {
        case PatternCell::Medium: return 2;
        case PatternCell::Fine: return 1;
        default: return 4;
    }
}

bool CPDLInit::IsSimpleRopPair(CApiHostBrush* brush, u32 foreMix, u32 backMix) {
    if (!brush || (!brush->AllowsDeviceHatch() && !brush->IsDevicePattern())) return false;
    return foreMix == MixOf(Rop2::CopyPen) && backMix == MixOf(Rop2::Destination);
}

// Contrast runs from half (-100) to double (100) about the middle gray; brightness 100 adds half the range.
u8 CPdlPcl5e::AdjustGrayLevel(u8 level) const {
    if (m_nContrast != 0) {
        const f64 contrast = m_nContrast;
        level = ToLevel((level - 128) * (0.000025 * contrast * contrast + 0.0075 * contrast + 1.0) + 128);
    }
    if (m_nBrightness != 0) level = ToLevel(level + m_nBrightness * 0.005 * kWhiteLevel);
    return level;
}

void CPdlPcl5e::SelectBrush(CApiHostBrush* brush, bool useDeviceHatch) {
    if (!brush || !m_pHost) return;
    FillRecord fill;
    if (RealizeBrush(*brush, fill, useDeviceHatch)) DownloadBrushPattern(brush, fill);
}

void CPdlPcl5e::SelectPenBrush(CApiHostPen* pen) {
    if (!pen || !m_pHost) return;
    if (pen->PaintsWithBrush()) {
        SelectBrush(pen->GetBrush(PenBrush::ToRealize));
    } else {
        DownloadBrushPattern(nullptr, RealizeColor(pen->GetColor()));
    }
}

// The printer's shades are too coarse for grays, so only true black is one.
FillRecord CPdlPcl5e::RealizeColor(ColorRef color) const {
    const u8 gray = GrayLevel(color);
    if (gray == 0 && AdjustGrayLevel(gray) == 0) return {.kind = FillKind::Shade, .value = kFullShade};
    return {.kind = FillKind::Pattern, .value = static_cast<u16>(kFirstGrayId + gray), .gray = gray};
}

bool CPdlPcl5e::RealizeBrush(CApiHostBrush& brush, FillRecord& fill, bool useDeviceHatch) {
    const BrushInfo* info = brush.GetRealization();
    if (!info) return false;
    switch (info->type) {
        case BrushType::Solid: fill = RealizeColor(info->color); return true;
        case BrushType::Hatch: {
            const u16 hatch = info->hatch;
            if (useDeviceHatch) {
                fill = {FillKind::CrossHatch, hatch};
                return true;
            }
            const i32 size = GetPatternScale(*m_pHost) * kHatchCellSize;
            if (!brush.RenderHatchEx(size)) return false;
            const auto id = static_cast<u16>(std::min<i32>(kFirstHatchId + hatch, UINT16_MAX));
            fill = {FillKind::Pattern, id, brush.RenderHatch(size)};
            return IsUsableBitmap(fill.bitmap);
        }
        case BrushType::Bitmap:
            if (!IsUsableBitmap(info->pBitmap)) return false;
            if (++m_nNextPatternId > kLastBitmapId) m_nNextPatternId = kFirstUserPatternId;
            fill = {FillKind::Pattern, m_nNextPatternId, info->pBitmap};
            return true;
    }
    return false;
}

void CPdlPcl5e::DownloadBrushPattern(CApiHostBrush* brush, const FillRecord& fill) {
    if (fill.kind == FillKind::Pattern) {
        const auto dpi = static_cast<u16>(std::min(PrintResolution(*m_pHost), kMaxPatternResolution));
        m_pPrinter->SetCurrentPattern(fill.value);
        if (brush && fill.bitmap) {
            SendDIBPattern(*brush, *fill.bitmap, dpi);
        } else {
            SendGrayPattern(fill.gray, dpi);
        }
    }
    m_nFillKind = fill.kind;
    m_nFillValue = fill.value;
}

void CPdlPcl5e::SendGrayPattern(u8 gray, u16 dpi) {
    const u8 level = AdjustGrayLevel(gray);
    if (gray == kWhiteLevel && level == kWhiteLevel) {
        constexpr u16 kSize = 8;
        constexpr u8 kNoInk[kSize]{};
        m_pPrinter->DefinePattern({kSize, kSize, dpi, dpi}, kNoInk);
    } else {
        m_pPrinter->DefinePattern({kGrayPatternSize, kGrayPatternSize, dpi, dpi}, MakeGrayPattern(level));
    }
}

}  // namespace pcl5e
