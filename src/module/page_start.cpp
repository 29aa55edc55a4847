// The start of a page. Its setup is written only when it differs from the page before: most of these commands make
// the printer start a new sheet, which would break a duplex job apart.
#include "host/job_rules.h"
#include "module/envelope_shift.h"
#include "module/pdl_pcl5e.h"
#include "pcl/pcl5e_printer.h"
#include "support/trace.h"

namespace pcl5e {
namespace {

void ApplyNewEnvelopePaperSize(CApiHostDevice& device, PclOrientation orientation) {
    i32 shift = 0;
    {
        const CFuncTrace trace("CPdlPcl5e::ApplyNewEnvelopePaperSize()");
        // Only the older models need the shift; for the others neither the job nor its paper is asked.
        const MdBase* model = CurrentModelOf(device);
        if (!model || !IsOlderKind(model->Id())) return;
        const JobSettings* job = JobSettingsOf(device);
        const PaperRecord* paper = job ? PaperAt(device, job->wPaperIndex) : nullptr;
        if (!paper) return;
        shift = EnvelopeShift(model->Id(), paper->PaperCode(), {job->wFormWidth, job->wFormLength}, orientation);
        if (shift == 0) return;
        CPDLInit::SendVerbalineRGST(device, 0, static_cast<f32>(shift));
    }
    DebugTrace("CPdlPcl5C::ApplyNewEnvelopePaperSize() = TRUE");
}

void SendPaperSource(CApiHostDevice& device, CPcl5ePrinter& printer, u32 source) {
    CApiHostSettings* settings = device.GetSettings();
    u32 code = 0;
    if (settings && settings->GetModelCodeOverride(CodeKind::Pcl, source, &code)) printer.SetPaperSource(LowByte(code));
}

// Makes the picture frame the printable area, and HP-GL/2's units device dots counted from its upper left corner.
void SendPictureFrame(CApiHostDevice& device, CPcl5ePrinter& printer) {
    const i32 resolution = PrintResolution(device);
    printer.MoveCursor(0, 0);
    printer.SetPatternReference(PatternReference::FollowsPrintDirection);
    printer.SetPictureFrameAnchor();
    {
        const JobSettings* job = CurrentJobOf(device);
        const ScopedDeviceState state(device, job && job->ForcesPortrait());
        printer.SetPictureFrameWidth(CPDLInit::GetPictureFrameWidth(device, resolution));
        printer.SetPictureFrameHeight(CPDLInit::GetPictureFrameHeight(device, resolution));
    }
    printer.GLInitialize();
    printer.GLSelectPen(GLPen::Black);
    printer.GLScaleToDots(resolution);
    printer.GLInputRelativeP1P2(0, 100, 0, 100);
    printer.GLAnchorCorner(0, 0);
}

}  // namespace

u32 CPdlPcl5e::EmitStartPage(u32 dwHostArg, PageEntry entry) {
    const CFuncTrace trace("CPdlPcl5e::EmitStartPage()");
    if (!m_pHost) return 0;

    if (SplitsJobAt(entry, CurrentModelOf)) EmitStartDoc(dwHostArg);
    if (std::exchange(m_bPreamblePending, false)) {
        SendJobPreamble(entry);
    } else {
        TakeBrightnessFromJob();
    }
    if (m_bPageContinues) return 0;

    PageSetup& last = m_pPrinter->LastPageSetup();
    const PageSetup page = DecidePageSetup().value_or(last);
    m_pPrinter->SetDuplex(GetPclDuplexMode(*m_pHost));
    const bool formatChanged =
        page.orientation != last.orientation || page.paper != last.paper || page.source != last.source;
    const bool flipChanged = page.flip != last.flip;
    if (formatChanged || flipChanged || page.mediaType != last.mediaType) SendPageSetup(page, last);

    const PageInfo* info = m_pHost->GetPageInfo();
    if (info && info->AnnouncesPageStart()) NotifyFeaturePlugins(*m_pHost, JobEvent::PageStart, m_nPage);

    if (formatChanged) {
        SendPictureFrame(*m_pHost, *m_pPrinter);  // Its IN makes the writer forget `last`, the flip included.
        last = page;
        last.flip.reset();
    }
    if (flipChanged) last.flip = page.flip;

    ForgetPath();
    m_pPrinter->SetSourceTransparency(Transparency::Opaque);
    return 0;
}

// The second half of a manual-duplex document is a job of its own, which waits for the sheets to be turned.
bool CPdlPcl5e::SplitsJobAt(PageEntry entry, ModelDoor door) const {
    const JobSettings* job = CurrentJobOf(*m_pHost);
    const MdBase* model = door(*m_pHost);
    return entry.StartsNewJob() && job && job->IsManualDuplex() && model && model->AllowsManualDuplex();
}

std::optional<PageSetup> CPdlPcl5e::DecidePageSetup() {
    const DEVMODEW* devMode = DevModeOf(*m_pHost);
    if (!devMode) return std::nullopt;
    const JobSettings* job = CurrentJobOf(*m_pHost);

    PageSetup page;
    // With several pages on a sheet, the device mode's orientation is the pages' and not the sheet's.
    page.orientation = job && job->IsNup() ? static_cast<i32>(DecideOrientation(*m_pHost)) : devMode->dmOrientation;
    page.paper = static_cast<i32>(JobPaperCode(*m_pHost, JobSettingsOf));
    page.source = devMode->dmDefaultSource;
    page.mediaType = static_cast<u16>(devMode->dmMediaType);
    page.flip = job && job->IsRotated180();
    return page;
}

// The VERBALINE blocks go to the host at once, and so overtake the escape that the writer still holds open.
void CPdlPcl5e::SendPageSetup(const PageSetup& page, const PageSetup& last) {
    CApiHostDevice& device = *m_pHost;
    SendResolution();
    m_pPrinter->SetCopies(GetPclCopies(device));
    SendPaperSource(device, *m_pPrinter, *page.source);
    const PclOrientation orientation = DecideOrientation(device);
    m_pPrinter->SetOrientation(orientation);
    if (page.paper != last.paper || page.mediaType != last.mediaType || page.source != last.source) {
        SendPaperBlock(PaperBlock::WithMediaType);
    }
    m_pPrinter->SetPrintDirection(0);

    SendVerbalineStart(device);
    SendVerbalineSTM0(device);
    ApplyNewEnvelopePaperSize(device, orientation);
    SendVerbalineExit(device);
}

void CPdlPcl5e::SendResolution() {
    const auto resolution = static_cast<u16>(EngineResolution(PrintResolution(*m_pHost)));
    m_pPrinter->SetRasterResolution(resolution);
    m_pPrinter->SetUnitOfMeasure(resolution);
    m_pPrinter->SetRasterPresentation(RasterPresentation::FollowsPage);
}

void CPdlPcl5e::SendPaperBlock(PaperBlock kind) {
    CApiHostDevice& device = *m_pHost;
    const MdBase* model = CurrentModelOf(device);
    SendVerbalineStart(device);
    if (model && model->TakesCustomPaper()) SendVerbalineSCSZ(device);
    if (kind == PaperBlock::WithMediaType) SendVerbalineMTYP(device);
    SendVerbalinePSRC(device);
    SendVerbalineSPSZ(device);
    SendVerbalineExit(device);
}

}  // namespace pcl5e
