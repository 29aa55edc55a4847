// Sorting, booklets, stapling, punching and output bins on the older device family.
#include <algorithm>

#include "host/job_rules.h"
#include "module/pdl_init.h"
#include "pjl/pjl_line.h"
#include "support/numbers.h"

namespace pcl5e {
namespace {

constexpr u32 kLastMailboxBin = 7;

std::string_view SortWord(const JobSettings& job, const MdBase& model, bool collated, bool subTray) {
    const bool canLeaveUnsorted = model.IsOlderFamily() && model.HasSortVariant();
    if (job.HasSeparators() && model.IsOlderFamily()) return canLeaveUnsorted ? "NONE" : "GROUP";
    if (collated) return "SORT";
    return canLeaveUnsorted && subTray ? "NONE" : "GROUP";
}

// The sheet that holds two such pages.
std::string_view BookletSheetWord(Paper page) {
    return page == Paper::A4 ? "A3" : page == Paper::B5 ? "B4" : "LEDGER";
}

// Short paper goes through the finisher long edge first, long paper short edge first.
std::string_view StaplerWord(StaplePosition staple, Paper paper, bool landscape) {
    const bool stapleable = IsFinisherPaper(paper);
    const bool leftIsFront = IsShortPaper(paper) != landscape;
    switch (staple) {
        case StaplePosition::Saddle: return "SADDLESTITCH";
        case StaplePosition::UpperLeft: return !stapleable ? "OFF" : leftIsFront ? "FRONT" : "REAR";
        case StaplePosition::UpperRight: return !stapleable ? "OFF" : leftIsFront ? "REAR" : "FRONT";
        case StaplePosition::TwoStaples: return stapleable && paper != Paper::Folio ? "CENTER" : "OFF";
        default: return "FRONT";
    }
}

// The stapler of the FINISH line has one place. Letter and A4 can be fed either way to meet it.
bool FixedStaplerReaches(StaplePosition staple, Paper paper, bool landscape) {
    if (paper == Paper::Letter || paper == Paper::A4) return true;
    if (!IsFinisherPaper(paper)) return false;
    return (staple == StaplePosition::UpperLeft) == (IsShortPaper(paper) != landscape);
}

std::string_view HolesWord(PunchMode mode) {
    return mode == PunchMode::ThreeHoles ? "3HOLES" : mode == PunchMode::FourHoles ? "4HOLES" : "2HOLES";
}

std::string TrayWord(const OutputOptionRecord& option, const JobSettings& job) {
    if (option.IsMailboxSorter()) {
        return "MAILBOXBIN" + Decimal(job.HasMailbox() ? std::min(job.MailboxNumber(), kLastMailboxBin) : 1);
    }
    return option.IsSubTray() || job.HasSeparators() ? "SUBTRAY" : "MAINTRAY";
}

void SendPJL_SETMSORT(CApiHostDevice& device) {
    const JobSettings* job = JobSettingsOf(device);
    if (!job) return;
    const bool collated = job->CollatesInPrinter() || OrBlank(DevModeOf(device)).AsksCollation();
    const bool subTray = OrBlank(OutputOptionOf(device)).IsSubTray();
    PjlWriter(device).Set("MSORT", SortWord(*job, OrBlank(ModelRecordOf(device)), collated, subTray));
}

void SendPJL_SETMBOOKLETDIRECTION(CApiHostDevice& device, const JobSettings& job) {
    PjlWriter(device).Set("MBOOKLETDIRECTION",
                          job.BookletOpening() == BookletDirection::LeftEdge ? "LEFTOPEN" : "RIGHTOPEN");
}

void SendPJL_SETMBOOKLETSIZE(CApiHostDevice& device) {
    if (const DEVMODEW* devMode = DevModeOf(device)) {
        PjlWriter(device).Set("MBOOKLETSIZE", BookletSheetWord(devMode->PaperCode()));
    }
}

void SendPJL_SETMBOOKLET(CApiHostDevice& device) {
    const JobSettings* job = JobSettingsOf(device);
    if (!job) return;
    PjlWriter(device).Switch("MBOOKLET", job->IsBooklet());
    if (!job->IsBooklet()) return;
    SendPJL_SETMBOOKLETDIRECTION(device, *job);
    SendPJL_SETMBOOKLETSIZE(device);
}

void SendPJL_SETMSTAPLER(CApiHostDevice& device) {
    const JobSettings* job = JobSettingsOf(device);
    if (!job) return;
    PjlWriter(device).Set(
        "MSTAPLER",
        job->IsStapling() ? StaplerWord(job->Staple(), JobPaperCode(device, job), IsLandscapePage(device)) : "OFF");
}

void SendPJL_SETMHOLEPUNCH(CApiHostDevice& device) {
    const JobSettings* job = JobSettingsOf(device);
    if (job) PjlWriter(device).Set("MHOLEPUNCH", job->HasPunchOn() ? HolesWord(job->Punch()) : "OFF");
}

}  // namespace

void CPDLInit::SendLegacyFinishingLines(CApiHostDevice& device, const LegacyOptionTable& options) {
    if (options.Has(LegacyOption::Sort)) SendPJL_SETMSORT(device);
    if (options.Has(LegacyOption::Booklet)) SendPJL_SETMBOOKLET(device);
    if (options.Has(LegacyOption::Stapler)) SendPJL_SETMSTAPLER(device);
    if (options.Has(LegacyOption::HolePunch)) SendPJL_SETMHOLEPUNCH(device);
}

void CPDLInit::SendPJL_SETMOUTBIN(CApiHostDevice& device) {
    const OutputOptionRecord* option = OutputOptionOf(device);
    if (option) PjlWriter(device).Set("MOUTBIN", TrayWord(*option, OrBlank(JobSettingsOf(device))));
}

void CPDLInit::SendPJL_SETFINISHLegacy(CApiHostDevice& device) {
    const JobSettings* job = JobSettingsOf(device);
    if (!job) return;
    const bool staples =
        job->IsStapling() && FixedStaplerReaches(job->Staple(), JobPaperCode(device, job), IsLandscapePage(device));
    PjlWriter(device).Set("FINISH", staples ? "STAPLE" : "NONE");
}

void CPDLInit::SendPJL_SETOUTBINLegacy(CApiHostDevice& device) {
    const OutputOptionRecord* option = OutputOptionOf(device);
    if (!option) return;
    PjlWriter(device).Set("OUTBIN", option->IsOffsetStacker() ? "OPTIONFACEDOWN"
                                    : option->IsBulkStacker() ? "STACKER"
                                                              : "UPPER");
}

}  // namespace pcl5e
