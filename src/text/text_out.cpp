// The host's text operation: sends each run the way that suits it.
#include <optional>

#include "host/device_fonts.h"
#include "host/job_rules.h"
#include "module/pdl_pcl5e.h"
#include "pcl/pcl5e_printer.h"
#include "support/trace.h"
#include "text/font_metrics.h"
#include "text/text_mode.h"

namespace pcl5e {
namespace {

constexpr u16 kCommandSymbolSet = 629;  // 19U

bool IsComplete(const TextOutParams* run) {
    return run && run->pTarget && run->pFont && run->pFont->GetFontInfo();
}

bool IsCommandText(CApiHostDevice& device, const FontInfo& font) {
    if (font.HasNoDeviceFont()) return font.FaceName() == kCommandFaceName;
    return font.IsDeviceFont() && IsCommandFont(device, font);
}

std::optional<Size> PrintableAreaOfPage(CApiHostDevice& device) {
    const JobSettings* job = CurrentJobOf(device);
    const ScopedDeviceState state(device, job && job->ForcesPortrait());
    return PrintableArea(device);
}

bool MeetsPrintableArea(CApiHostDevice& device, const Rect& box) {
    const std::optional<Size> area = PrintableAreaOfPage(device);
    // The host's boxes may end one dot above the page.
    if (box.right < 0 || box.bottom < -1) return false;
    return !area || (box.left <= area->cx && box.top <= area->cy);
}

}  // namespace

u32 CPdlPcl5e::EmitTextOut(u32, TextOutParams* params) {
    const CFuncTrace trace("CPdlPcl5e::EmitTextOut()");
    if (!m_pHost || !IsComplete(params)) return 0;
    const TextOutParams& run = *params;

    if (IsCommandText(*m_pHost, run.Font())) {
        m_pPrinter->SelectDeviceFont(run.Font(), {FontHeightPoints(run.Font()), kCommandSymbolSet});
        m_pPrinter->OutputWideText(run.Codes());
        return 0;
    }
    if (run.Positions().size() < run.Codes().size() || !MeetsPrintableArea(*m_pHost, run.rcText)) return 0;

    switch (ChooseTextMode(*m_pHost, run)) {
        case TextMode::DeviceFont:
            if (TextOutDeviceFont(run)) break;
            [[fallthrough]];
        case TextMode::BitmapFont:
        case TextMode::Graphics: TextOutSoftFont(run, false); break;
        case TextMode::TrueType:
        case TextMode::TrueTypeOutline: TextOutSoftFont(run, true); break;
        case TextMode::Clipped:
            if (run.nCount == 0) FillOpaqueRect(run);
            break;
    }
    return 0;
}

void CPdlPcl5e::TextOutSoftFont(const TextOutParams& run, bool asOutlines) {
    // To the font cache a device font is in the printer already, so the font does not count as one during this run.
    // Only that flag is given back: the marks of the download stay as the run leaves them.
    FontInfo& font = run.Font();
    const bool isDeviceFont = font.IsDeviceFont();
    font.Set(FontFlag::DeviceFont, false);

    if (!asOutlines) {
        TextOutBitmapFont(run);
    } else {
        TextOutTrueTypeFont(run);
    }
    if (isDeviceFont) font.Set(FontFlag::DeviceFont);
}

}  // namespace pcl5e
