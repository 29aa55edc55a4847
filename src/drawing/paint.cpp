// Tells the printer how to paint: with the current fill, and with which raster operation, in PCL and in HP-GL/2.
#include <iterator>

#include "host/drawing_params.h"
#include "module/pdl_pcl5e.h"
#include "pcl/pcl5e_printer.h"

namespace pcl5e {
namespace {

u16 CrossHatchId(u16 hatch) {
    return hatch < std::size(kCrossHatchIds) ? kCrossHatchIds[hatch] : hatch;
}

// The operation's rows of the truth table that `keep` selects, with `others` for the rest.
u32 MixedRop4(u32 rop4, u8 keep, u8 others) {
    return Rop4Of(static_cast<Rop3>((static_cast<u8>(Rop3Of(rop4)) & keep) | others));
}

}  // namespace

PatternType CPdlPcl5e::FillPatternType() const {
    switch (m_nFillKind) {
        case FillKind::Shade: return PatternType::Shade;
        case FillKind::Pattern: return PatternType::UserDefined;
        case FillKind::CrossHatch: return PatternType::CrossHatch;
        default: return PatternType::Black;
    }
}

void CPdlPcl5e::SetPendingPattern() {
    if (m_nFillKind == FillKind::Black) return;
    m_pPrinter->SetCurrentPattern(m_nFillKind == FillKind::CrossHatch ? CrossHatchId(m_nFillValue) : m_nFillValue);
}

void CPdlPcl5e::SelectPatternType() {
    if (m_nFillKind != FillKind::Black) m_pPrinter->SelectPattern(FillPatternType());
}

void CPdlPcl5e::SetFillTypeGL2(FillOptions options) {
    switch (m_nFillKind) {
        case FillKind::Shade: m_pPrinter->GLFillType(FillType::Shade, m_nFillValue); break;
        case FillKind::Pattern: m_pPrinter->GLFillType(FillType::UserPattern, m_nFillValue); break;
        case FillKind::CrossHatch:
            m_pPrinter->GLTransparencyMode(options.IsHatchOpaque() ? GLTransparency::Opaque
                                                                   : GLTransparency::Transparent);
            m_pPrinter->GLFillType(FillType::CrossHatch, CrossHatchId(m_nFillValue));
            break;
        case FillKind::Black: m_pPrinter->GLFillType(FillType::Solid, 0); break;
    }
}

void CPdlPcl5e::SetScreenedVectorsGL2() {
    switch (m_nFillKind) {
        case FillKind::Shade: m_pPrinter->GLScreenedVectors(ScreenType::Shade, m_nFillValue); break;
        case FillKind::Pattern: m_pPrinter->GLScreenedVectors(ScreenType::UserPattern, m_nFillValue); break;
        case FillKind::CrossHatch:
            m_pPrinter->GLScreenedVectors(ScreenType::CrossHatch, CrossHatchId(m_nFillValue));
            break;
        case FillKind::Black: m_pPrinter->GLScreenedVectors(ScreenType::None, 0); break;
    }
}

void CPdlPcl5e::SetRop3(u32 rop4) {
    m_pPrinter->SetPatternTransparency(Transparency::Opaque);
    m_pPrinter->SetLogicalOperation(Rop3Of(rop4));
}

void CPdlPcl5e::SetMixRop(u32 mix) {
    SetRop3(Rop4Of(Rop3OfMix(mix)));
}

void CPdlPcl5e::SetMixGL2(u32 mix) {
    m_pPrinter->GLTransparencyMode(GLTransparency::Opaque);
    m_pPrinter->GLMergeControl(Rop3OfMix(mix));
}

// The operation where the source is white; the page stays as it is where the source is black.
void CPdlPcl5e::SetMaskRopPass1(u32 rop4) {
    SetRop3(MixedRop4(rop4, 0xCC, 0x22));
}

// And the other way round.
void CPdlPcl5e::SetMaskRopPass2(u32 rop4) {
    SetRop3(MixedRop4(rop4, 0x33, 0x88));
}

}  // namespace pcl5e
