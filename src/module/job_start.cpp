// The start of a job: its preamble, which waits for the first page, and the guide page of a manual-duplex job.
#include "host/drawing_params.h"
#include "host/job_rules.h"
#include "host/raster_ops.h"
#include "host/surface.h"
#include "module/pdl_pcl5e.h"
#include "pcl/pcl5e_printer.h"
#include "support/trace.h"

namespace pcl5e {

u32 CPdlPcl5e::EmitStartDoc(u32 /*dwHostArg*/) {
    const CFuncTrace trace("CPdlPcl5e::EmitStartDoc()");
    m_bPreamblePending = true;
    if (m_nPageEntry == 0) m_nPageEntry = 1;
    m_nNextPatternId = kFirstUserPatternId;
    if (!m_pHost) return 0;

    const MdBase* model = CurrentModelOf(*m_pHost);
    const DriverSettings* driver = DriverOf(*m_pHost);
    if ((model && model->WantsPageAccounting()) || (driver && driver->WantsInfoComments())) m_bPageAccounting = true;
    if (model && model->LacksVerbaline()) m_bPageAccounting = false;
    return 0;
}

void CPdlPcl5e::SendJobPreamble(PageEntry entry) {
    const CFuncTrace trace("CPdlPcl5e::SendJobPreamble()");
    CApiHostDevice& device = *m_pHost;
    m_nPage = 1;
    m_bPageContinues = false;
    UpdateEngine();
    // The end of the job before this one has reset the printer and taken its fonts and patterns out of it, so all
    // that the writer remembers is forgotten, even for a job whose settings are missing and which gets no reset.
    ForgetDownloads();
    if (!TakeBrightnessFromJob()) return;

    const MdBase* model = CurrentModelOf(device);
    if (model && model->IsOlderFamily()) {
        SendPJLJobHeaderLegacy(device);
        m_pPrinter->ResetPrinter();
        SendVerbalineJobBlockLegacy(device);
    } else {
        SendPJLJobHeader(device);
        m_pPrinter->ResetPrinter();
        SendVerbalineJobBlock(device);
    }
    // The job header has chosen it already, and the command would start a new sheet.
    m_pPrinter->RememberDuplex(GetPclDuplexMode(device));

    const JobSettings* job = CurrentJobOf(device);
    if (job && job->WantsGuidePage() && m_bGuidePagePending && !entry.DeclinesGuidePage()) {
        SendDuplexGuidePage();
        m_bGuidePagePending = false;
    }
}

void CPdlPcl5e::ForgetDownloads() {
    m_pPrinter->ClearFontCache(false);
    m_pPrinter->ClearPatternCache();
    m_pPrinter->InvalidateState();
    // An operation without a brush paints with the fill before, which must not name a pattern that is gone.
    if (m_nFillKind == FillKind::Pattern) m_nFillKind = FillKind::Black;
}

bool CPdlPcl5e::TakeBrightnessFromJob() {
    const JobSettings* job = CurrentJobOf(*m_pHost);
    if (job) SetBrightnessContrast(job->nBrightness, job->nContrast);
    return job != nullptr;
}

u32 CPdlPcl5e::SendDuplexGuidePage() {
    CApiHostDevice& device = *m_pHost;
    const HostOwned<CApiHostSurface> surface(device.CreateSurface());
    const bool drawn = surface && DrawDuplexGuidePage(device, *surface);

    SendPaperBlock(PaperBlock::WithoutMediaType);
    // A surface that gives no header cannot be sent, as if the drawing had failed.
    const BITMAPINFOHEADER* header = drawn ? surface->GetBitmapInfo() : nullptr;
    if (!header) {
        SendVerbalineDuplexGuidePage(device);
        return 1;
    }

    SendResolution();
    m_pPrinter->SetCopies(1);
    BitBltParams blit;
    blit.pTarget = device.GetPageSurface();
    blit.pSource = surface.get();
    blit.nWidth = header->biWidth;
    blit.nHeight = header->biHeight;
    blit.dwRop = blit.dwBackgroundRop = kRop4SourceCopy;
    EmitBitBlt(0, &blit);
    // The guide is a sheet of its own, and no page of the document: it has no comments and is not counted.
    m_pPrinter->EndPage();
    return 1;
}

}  // namespace pcl5e
