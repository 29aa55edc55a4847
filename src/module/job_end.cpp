// The end of a page, of a sheet and of a job.
#include "host/job_rules.h"
#include "module/accounting.h"
#include "module/pdl_pcl5e.h"
#include "pcl/pcl5e_printer.h"
#include "support/trace.h"

namespace pcl5e {
namespace {

constexpr std::string_view kAccountingPlugIn = "RoVazu.dll";

// A sheet that the host's page layout may have left empty gets a white dot, so that the printer still feeds it.
bool LayoutMayLeaveSheetBlank(CApiHostDevice& device) {
    const JobSettings* job = CurrentJobOf(device);
    CApiHostPageLayout* layout = job && job->UsesPageLayout() ? device.GetPageLayout() : nullptr;
    return layout && layout->IsActive() && !layout->IsFlagB() && !layout->IsFlagA();
}

std::u16string CurrentPaperName(CApiHostDevice& device) {
    constexpr u32 kMaxPaperName = 31;
    CApiHostSettings* settings = device.GetSettings();
    const PaperRecord* paper = CurrentPaperOf(device);
    char16_t name[kMaxPaperName + 1] = {};
    if (settings && paper) settings->LoadHostString(paper->wPaperNameId, name, kMaxPaperName);
    return std::u16string(TextOf(name).substr(0, kMaxPaperName));
}

}  // namespace

u32 CPdlPcl5e::EmitEndPage(u32 dwHostArg, HostBool bBlankPage) {
    const CFuncTrace trace("CPdlPcl5e::EmitEndPage()");
    if (dwHostArg == 0 || !m_pHost) return 0;
    CApiHostDevice& device = *m_pHost;

    if (bBlankPage) {
        const DriverSettings* driver = DriverOf(device);
        const JobSettings* job = CurrentJobOf(device);
        // Without job settings nothing says the job is manual duplex, so the page gets no dot.
        if (!(driver && driver->SendsBitmapsDirectly())) m_pPrinter->MarkBlankPage(job && job->IsManualDuplex());
    }

    const PageInfo* info = device.GetPageInfo();
    m_bPageContinues = info && !info->EjectsSheet();
    if (!m_bPageContinues) {
        const MdBase* model = ModelRecordOf(device);
        EndSheet(m_bPageAccounting || (model && model->AlwaysCountsSheets()));
        NotifyFeaturePlugins(device, JobEvent::PageEnd, m_nPage);
        ++m_nPage;
    }

    // The table has no length: the flag of its last entry is all that bounds it.
    const PageEntry* entries = device.GetPageEntries();
    if (entries && m_nPageEntry != 0 && !entries[m_nPageEntry - 1].IsLastPage() &&
        SplitsJobAt(entries[m_nPageEntry++], ModelRecordOf)) {
        ForgetDownloads();
        EndJob();
    }
    return 0;
}

u32 CPdlPcl5e::EmitEndDoc(u32 /*dwHostArg*/) {
    // The next document has a table of page entries of its own, which may be shorter.
    m_nPageEntry = 0;
    if (m_pHost) EndJob();
    return 0;
}

// A counted sheet asks for its copies and its paper's name, which only the comments print.
void CPdlPcl5e::EndSheet(bool counted) {
    u16 copies = 1;
    std::string paperName;
    if (counted) {
        copies = GetPclCopies(*m_pHost);
        ++m_nMonoPages;
        paperName = CopyString(CurrentPaperName(*m_pHost));
    }
    std::optional<PageComments> comments;
    if (m_bPageAccounting) comments = {.copies = copies, .paperName = paperName};

    if (LayoutMayLeaveSheetBlank(*m_pHost)) {
        m_pPrinter->EndBlankPage(comments);
    } else {
        m_pPrinter->EndPage(comments);
    }
}

void CPdlPcl5e::EndJob() {
    const CFuncTrace trace("CPdlPcl5e::EmitEndDoc()");
    CApiHostDevice& device = *m_pHost;
    if (std::exchange(m_bPageContinues, false)) EndSheet(m_bPageAccounting);
    // A page that the host broke off may have left a command open, which would otherwise end up in the next job.
    m_pPrinter->PrepareForBulkData();
    SendAccountingComments(device);
    if (m_bPageAccounting) SendPageTotals(device, m_nMonoPages);
    // With no page there was no header, and so there is no trailer.
    if (std::exchange(m_bPreamblePending, false)) return;

    SendUEL(device);
    SendPJL_EOJ(device);
    SendPJL_USTATUSOFF(device);
    const MdBase* model = ModelRecordOf(device);
    if (!model || model->VariantCode() != ModelVariant::SingleExit) SendUEL(device);
    SendVerbalineReset(device);

    NotifyFeaturePlugins(device, JobEvent::DocumentEnd, kWholeJob);
    if (IsInFeatureSet(device, kAccountingPlugIn)) RunFeaturePlugin(device);
    ReportPageCount(device, m_nMonoPages);
    model = ModelRecordOf(device);
    if (model && model->WantsFOffAndFOn()) SendVerbalineF_ON(device);
}

}  // namespace pcl5e
