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

// Sets of rows of a truth table: those in which the source is white, and those in which it is black.
constexpr u8 kWhiteSource = static_cast<u8>(Rop3::SourceCopy);
constexpr u8 kBlackSource = static_cast<u8>(~kWhiteSource);

// The operation in those rows of its truth table. In the others it leaves the page as it is.
u32 OnlyFor(u8 rows, u32 rop4) {
    const auto operation = static_cast<u8>(Rop3Of(rop4));
    return Rop4Of(static_cast<Rop3>((operation & rows) | (static_cast<u8>(Rop3::Destination) & ~rows)));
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

void CPdlPcl5e::SetMaskRopPass1(u32 rop4) {
    SetRop3(OnlyFor(kWhiteSource, rop4));
}

void CPdlPcl5e::SetMaskRopPass2(u32 rop4) {
    SetRop3(OnlyFor(kBlackSource, rop4));
}

}  // namespace pcl5e
