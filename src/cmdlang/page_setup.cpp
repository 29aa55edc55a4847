// The page setup's decisions on the paper's way through the printer: feed edge, duplex mode and copies.
#include <algorithm>

#include "host/job_rules.h"
#include "module/pdl_init.h"

namespace pcl5e {
namespace {

bool FinishesOnLongEdge(const JobSettings& job) {
    return IsLongEdge(job.MainEdge(true)) || IsLongEdge(job.MainEdge(false));
}

bool PrinterRepeatsJob(const JobSettings& job, const DriverSettings& driver, const MdBase& model, bool collated) {
    const bool canHoldJob = driver.HasCopyDevice();
    return (canHoldJob && (collated || job.IsStored())) || (driver.HasStorageDevice() && job.IsRetained()) ||
           (model.Collates() && collated);
}

// A sorter deals out the copies of each page to its bins, so it has to get them page by page.
bool SorterNeedsPageCopies(const MdBase& model, const OutputOptionRecord* option) {
    return (option && option->SortsCopiesItself() && !model.CopiesDespiteStacker()) ||
           (model.IsOlderFamily() && (model.HasSorter() || model.HasSortVariant()));
}

}  // namespace

bool CPDLInit::IsLongEdgeFeedPaper(CApiHostDevice& device) {
    const MdBase* model = CurrentModelOf(device);
    const JobSettings* job = JobSettingsOf(device);
    if (!model || !job) return false;

    const u32 mask = model->LongEdgeFeedMask();
    if (mask != 0 && !model->FeedsOnlyLetterAndA4LongEdge()) {
        const u16 index = job->wPaperIndex;
        return index < 32 && IsPaperListed(device, index) && Bit(mask, index);
    }
    const PaperRecord* paper = SelectedPaperOf(device, job);
    if (!paper) return false;
    if (model->FeedsOnlyLetterAndA4LongEdge()) return IsOneOf(paper->PaperCode(), {Paper::Letter, Paper::A4});
    return IsFedLongEdgeFirst(paper->PaperCode());
}

// A finishing edge that runs along the paper's way exchanges the two bindings.
bool CPDLInit::ExchangesBindings(CApiHostDevice& device) {
    const JobSettings& job = OrBlank(CurrentJobOf(device));
    return UsesFinishEdge(job, OrBlank(ModelRecordOf(device))) && FinishesOnLongEdge(job) &&
           !IsLongEdgeFeedPaper(device);
}

PclDuplex CPDLInit::GetPclDuplexMode(CApiHostDevice& device) {
    JobSettings* job = CurrentJobOf(device);
    const MdBase* model = ModelRecordOf(device);
    const DriverSettings* driver = DriverOf(device);
    if (!job || !model || !driver) return PclDuplex::Simplex;

    // In the host's own record, so that the job header and the comments agree with the page.
    if (!CanPrintDuplex(*model, *driver)) job->ClearDuplex();

    if (job->HasBookletOn() && (model->MakesBooklets() || model->MakesBookletsWithoutCommand())) {
        return PclDuplex::ShortEdge;
    }
    if (!IsDuplexJob(device)) return PclDuplex::Simplex;

    const bool exchanged = ExchangesBindings(device);
    switch (job->BindingEdge()) {
        case Binding::LongEdge: return exchanged ? PclDuplex::ShortEdge : PclDuplex::LongEdge;
        case Binding::ShortEdge: return exchanged ? PclDuplex::LongEdge : PclDuplex::ShortEdge;
    }
    return PclDuplex::Simplex;
}

u16 CPDLInit::GetPclCopies(CApiHostDevice& device) {
    const DEVMODEW* devMode = DevModeOf(device);
    if (!devMode) return 1;
    const auto copies = static_cast<u16>(std::max<i16>(devMode->dmCopies, 1));

    const JobSettings* job = JobSettingsOf(device);
    const MdBase* model = ModelRecordOf(device);
    const DriverSettings* driver = DriverOf(device);
    if (!job || !model || !driver) return copies;

    if (SorterNeedsPageCopies(*model, OutputOptionOf(device))) return copies;
    if (model->Collates() && !job->CollatesInPrinter() && devMode->dmCollate == 0) return copies;
    return PrinterRepeatsJob(*job, *driver, *model, IsCollationAsked(device, job)) ? 1 : copies;
}

}  // namespace pcl5e
