// The comments that describe a job to whoever counts or logs it: OVRA, INFO, APP and CARBONCOPY.
#include <algorithm>

#include "host/job_rules.h"
#include "module/pdl_init.h"
#include "pjl/pjl_line.h"
#include "platform/account.h"
#include "support/numbers.h"

namespace pcl5e {
namespace {

constexpr size_t kListedInserts = 10;
constexpr u16 kFirstLaterInsertPage = 3;
constexpr u16 kLastInsertPage = 255;

// The two comments read the job-record list's block and the model list's entry.
i32 CopyCount(CApiHostDevice& device) {
    CApiHostSettings* settings = device.GetSettings();
    if (settings && settings->GetPlatformKind() == PlatformKind::Ansi) return static_cast<i16>(device.GetCopyCount());
    return RequestedCopies(device, JobSettingsOf);
}

// QTY: the printer collates the copies. SQTY: the sender does. COPY: nobody.
std::string CopiesItem(CApiHostDevice& device) {
    const i32 copies = CopyCount(device);
    std::string keyword = " COPY ";
    if (IsCollationAsked(device, JobSettingsOf)) {
        if (CanCollateInPrinter(device, ModelRecordOf)) {
            keyword = " QTY ";
        } else if (copies > 1 && CPDLInit::GetPclCopies(device) == 1) {
            keyword = " SQTY ";
        }
    }
    return keyword + Decimal(copies) + ";";
}

std::string InsertsItem(const JobSettings& job) {
    std::string item = " PGIS " + Decimal(job.wPageInsertList[0]);
    for (size_t i = 1; i < kListedInserts; ++i) {
        const u16 page = job.wPageInsertList[i];
        if (page >= kFirstLaterInsertPage && page <= kLastInsertPage) item += "," + Decimal(page);
    }
    return item + ";";
}

bool PrintsInColor(CApiHostDevice& device, const MdBase& model, const JobSettings& job) {
    if (model.TakesColorInPjl()) return !job.ComesOutMono();
    CApiHostSettings* settings = device.GetSettings();
    return model.IsColorModel() && settings && settings->IsColorJob();
}

void SendPJL_COMMENTINFO(CApiHostDevice& device) {
    JobSettings* job = JobSettingsOf(device);
    if (!job) return;

    // The comment tells what will be printed, not what was asked for.
    const MdBase* model = ModelRecordOf(device);
    if (model && !CanPrintDuplex(*model, OrBlank(DriverOf(device)))) job->ClearDuplex();
    CPDLInit::EnforceColorRestriction(device, job, OrBlank(model));

    std::string items = "NUP " + Decimal(job->wPagesPerSheet) + ";";
    items += job->HasEitherDuplex() ? " DUPLEX ON;" : " DUPLEX OFF;";
    items += CopiesItem(device);
    items += PrintsInColor(device, OrBlank(model), *job) ? " COLORMODE COLOR;" : " COLORMODE MONO;";
    // Tested by itself, so that a bad address does not take the other items with it.
    const std::string address = CPDLInit::GetIPAddressString(device);
    items += " IPADDRESS <" + (ValidatePJLString(address) ? address : "");
    PjlWriter(device).Comment("INFO:", items, ">;");
}

void SendPJL_COMMENTAPP(CApiHostDevice& device) {
    const std::string path = platform::ProcessPathAnsi();
    if (path.empty()) return;
    const bool inUtf8 = CPDLInit::TakesUtf8Names(device);
    PjlWriter(device).Comment("APP:", inUtf8 ? CPDLInit::ConvertJobNameToUtf8(device, path) : path, ";");
}

void SendPJL_COMMENTCARBONCOPY(CApiHostDevice& device) {
    const auto& entries = OrBlank(CurrentJobOf(device)).CarbonCopyEntries;
    const auto sets = std::count_if(std::begin(entries), std::end(entries),
                                    [](const CarbonCopyEntry& entry) { return entry.dwCopies != 0; });
    if (sets != 0) PjlWriter(device).Comment("CARBONCOPY ", Decimal(sets), ";");
}

}  // namespace

void CPDLInit::SendJobComments(CApiHostDevice& device) {
    const DriverSettings& driver = OrBlank(DriverOf(device));
    if (driver.WantsInfoComments()) SendPJL_COMMENTINFO(device);
    if (driver.WantsApplicationComment()) SendPJL_COMMENTAPP(device);
    SendPJL_DOMAINNAME(device);
    if (OrBlank(CurrentJobOf(device)).HasCarbonCopies()) SendPJL_COMMENTCARBONCOPY(device);
}

void CPDLInit::SendPJL_COMMENTOVRA(CApiHostDevice& device) {
    const JobSettings* job = JobSettingsOf(device);
    if (!job) return;
    std::string items = "UP " + Decimal(job->wPagesPerSheet) + ";" + CopiesItem(device);
    if (job->HasCover() || job->HasCoverSource()) {
        items += job->HasBackCover() || job->HasBackCoverSource() ? " CVR 2;" : " CVR 1;";
    }
    if (job->HasInserts() || job->HasInsertSource()) items += InsertsItem(*job);
    if (job->HasSeparators() || job->HasSeparatorSource()) items += " TSIS 1;";
    PjlWriter(device).Comment("OVRA:", items, "");
}

}  // namespace pcl5e
