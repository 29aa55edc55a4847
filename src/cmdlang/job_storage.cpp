// The VERBALINE commands that have the printer hold a job: to collate its copies, to keep it under a name, or to
// put it into mailboxes.
#include "cmdlang/mailboxes.h"
#include "cmdlang/stored_job.h"
#include "cmdlang/verbaline_gate.h"
#include "host/job_rules.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "support/name_text.h"

namespace pcl5e {
namespace {

// The first parameter of JOBS.
enum JobKind : i32 { kCopiesOnly = 0, kTemporaryJob = 1, kPermanentJob = 2, kMailboxJob = 8 };

// The third parameter of JOBS.
enum BarcodePages : i32 { kFirstPage = 0, kAllPages = 1, kNoPages = 2 };

constexpr size_t kMaxJobName = 30;
constexpr size_t kMaxUserText = 259;

// A storage device that keeps the job is not free to collate it as well.
bool PrinterMakesCopies(const JobSettings& job, const DriverSettings& driver, const MdBase& model, bool collated) {
    const bool canCollate =
        driver.HasCollationDevice() || (driver.HasStorageDevice() && !job.IsRetained()) || model.Collates();
    return (canCollate && collated) || (job.IsBooklet() && driver.HasStorageOrCollationDevice());
}

std::string StoredJobName(CApiHostDevice& device, const JobSettings& job) {
    if (job.HasCustomJobName()) return CutName(job.CustomJobName(), kMaxJobName);

    const std::u16string_view document = TextAt(device.GetDocumentName());
    if (!platform::GetSystemVersion().isNt) return WideToNarrow(document.substr(0, kMaxJobName));
    const std::string name = ToAnsi(document);
    return name.size() <= kMaxJobName ? name : std::string();
}

void SendCodeJob(CApiHostDevice& device, JobKind kind, const JobSettings& job, const DriverSettings& driver,
                 i16 copies) {
    const BarcodePages barcodePages = job.HasBarcodeOnAllPages() ? kAllPages : kFirstPage;
    const std::string_view user =
        job.StoresUnderDisplayText() ? TextOf(driver.szDisplayText) : TextOf(driver.szUserName);
    VerbalineOf(device).Command(
        "JOBS",
        {kind, copies, job.HasBarcode() ? barcodePages : kNoPages, BarcodePlace(job, IsLandscapePage(device)), 0,
         VerbalineValue::Quoted(StoredJobName(device, job)), VerbalineValue::Quoted(CutName(user, kMaxUserText)),
         VerbalineValue::Quoted(DateText(platform::LocalTime()))});
}

void SendVerbalineMailboxJob(CApiHostDevice& device, i16 copies) {
    constexpr i32 kPostToBin = 80;
    const JobSettings* job = JobSettingsOf(device);
    if (!job) return;
    const std::vector<u32> bins = SelectedMailboxBins(device, *job);
    if (bins.empty()) return;

    VerbalineWriter out = VerbalineOf(device);
    out.Command("JOBS", {kMailboxJob, copies, bins.front(), 0, 0});
    for (const u32 bin : bins) out.Command("JOBP", {kPostToBin, bin});
}

void SendVerbalineJOBT(CApiHostDevice& device) {
    VerbalineOf(device).Command("JOBT");
}

}  // namespace

void CPDLInit::CheckSendJOBT(CApiHostDevice& device) {
    const JobSettings* job = JobSettingsOf(device);
    const DriverSettings* driver = DriverOf(device);
    const MdBase* model = ModelRecordOf(device);
    if (!job || !driver || !model || model->HasFinisher()) return;

    const bool collated = IsCollationAskedEitherWay(device, job);
    if (PrinterMakesCopies(*job, *driver, *model, collated)) SendVerbalineJOBT(device);
}

void CPDLInit::SendVerbalineJOBS(CApiHostDevice& device) {
    const JobSettings* job = JobSettingsOf(device);
    const DriverSettings* driver = DriverOf(device);
    const MdBase* model = ModelRecordOf(device);
    const DEVMODEW* devMode = DevModeOf(device);
    if (!job || !driver || !model || !devMode || !OutputOptionOf(device)) return;
    if (model->TakesFinishingInPjl() || job->IsStored()) return;

    const i16 copies = devMode->dmCopies;
    if (PrinterMakesCopies(*job, *driver, *model, IsCollationAsked(device, job))) {
        return VerbalineOf(device).Command("JOBS", {kCopiesOnly, copies, kNoPages, job->BarcodePosition()});
    }
    if (!driver->HasStorageDevice() || !job->IsRetained()) return;
    switch (job->Retention()) {
        case RetentionMode::Temporary: return SendCodeJob(device, kTemporaryJob, *job, *driver, copies);
        case RetentionMode::Permanent: return SendCodeJob(device, kPermanentJob, *job, *driver, copies);
        case RetentionMode::VirtualMailbox: return SendVerbalineMailboxJob(device, copies);
    }
}

}  // namespace pcl5e
