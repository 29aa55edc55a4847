// What every way of printing text shares: the background, the colour, the raster operation and the font's selection.
#include "host/records.h"
#include "host/text_params.h"
#include "module/pdl_pcl5e.h"
#include "pcl/pcl5e_printer.h"
#include "text/font_style.h"

namespace pcl5e {
namespace {

void SetTextRop(CPcl5ePrinter& printer, bool masked) {
    const Transparency transparency = masked ? Transparency::Transparent : Transparency::Opaque;
    printer.SetSourceTransparency(transparency);
    printer.SetPatternTransparency(transparency);
    printer.SetLogicalOperation(masked ? Rop3Of(kMaskedTextRop) : Rop3::PatternWhereSourceIsBlack);
}

}  // namespace

void CPdlPcl5e::FillOpaqueRect(const TextOutParams& run) {
    if (!run.prcOpaque || !run.pOpaqueBrush) return;
    SetMixRop(run.dwMix);
    SelectBrush(run.pOpaqueBrush);
    SetPendingPattern();
    FillRectClipped(*run.prcOpaque, run.pClip);
}

void CPdlPcl5e::BeginTextPaint(const TextOutParams& run) {
    SelectBrush(run.pBrush);
    SetPendingPattern();
    SelectPatternType();
    SetTextRop(*m_pPrinter, run.IsMasked());
}

void CPdlPcl5e::EndTextPaint(const TextOutParams& run) {
    if (run.IsMasked()) SetTextRop(*m_pPrinter, false);
}

void CPdlPcl5e::PrintWithSoftFont(const TextOutParams& run, bool continuesRun) {
    const FontInfo& font = run.Font();
    BeginTextPaint(run);
    m_pPrinter->SelectDeviceFont(font, SelectionOf(*m_pHost, font, static_cast<u8>(font.bCharSet)));

    // A run of no codes has no position to go to either. Only the run's first character is kept on the page.
    if (!run.Codes().empty()) {
        const Point first = run.Positions().front();
        const JobSettings* job = continuesRun ? nullptr : CurrentJobOf(*m_pHost);
        m_pPrinter->MoveCursor(job && job->ClampsTextOrigin() ? std::max(first.x, 0) : first.x, first.y);
        m_pPrinter->OutputTextAt(run.Codes(), run.Positions());
    }
    m_pPrinter->EndOutputText(font);
    EndTextPaint(run);
}

}  // namespace pcl5e
