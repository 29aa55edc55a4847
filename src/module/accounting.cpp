// The accounting comments and the page count at the end of a job.
#include "module/accounting.h"

#include "host/job_rules.h"
#include "pcl/verbaline.h"
#include "support/numbers.h"

namespace pcl5e {
namespace {

std::string_view ColorModeWord(const JobSettings& job, const MdBase& model) {
    const bool mono = !model.TakesColorInPjl() || job.ComesOutMono();
    return mono ? "BLACK_AND_WHITE" : "FULL_COLOR";
}

// The print manager has one word for every position with two staples.
std::string_view StapleWord(const JobSettings& job) {
    if (!job.HasStapleOn()) return "OFF";
    switch (job.Staple()) {
        case StaplePosition::Saddle:
        case StaplePosition::TwoStaples:
        case StaplePosition::TwoLeft:
        case StaplePosition::TwoRight:
        case StaplePosition::TwoUpper: return "BOOKLET";
        case StaplePosition::UpperLeft: return "UPPER_LEFT";
        case StaplePosition::UpperRight: return "UPPER_RIGHT";
        case StaplePosition::LowerLeft: return "LOWER_LEFT";
        case StaplePosition::LowerRight: return "LOWER_RIGHT";
        default: return "OFF";
    }
}

std::string_view PunchWord(const JobSettings& job) {
    if (!job.HasPunchOn()) return "OFF";
    switch (job.Punch()) {
        case PunchMode::TwoHoles: return "TWO";
        case PunchMode::ThreeHoles: return "THREE";
        case PunchMode::FourHoles: return "FOUR";
        default: return "OFF";
    }
}

std::string_view BookletWord(const JobSettings& job) {
    if (!job.IsBooklet()) return "OFF";
    return job.BookletOpening() == BookletDirection::LeftEdge ? "LEFT_EDGE" : "RIGHT_EDGE";
}

}  // namespace

void SendAccountingComments(CApiHostDevice& device) {
    const DriverSettings* driver = DriverOf(device);
    if (!driver || !driver->WantsPrintManagerComments()) return;
    device.Write(VerbalineComment(
        {"Vnpm=", WideToNarrow(TextOf(driver->wszVnpmInfo1)), ":", WideToNarrow(TextOf(driver->wszVnpmInfo2))}, "\n"));

    const JobSettings* job = CurrentJobOf(device);
    if (!job) return;
    const auto send = [&](std::string_view name, std::string_view word) {
        device.Write(VerbalineComment({name, "=", word}));
    };
    if (const MdBase* model = CurrentModelOf(device)) send("Colormode", ColorModeWord(*job, *model));
    const bool duplex = job->HasEitherDuplex();
    send("Duplex", duplex ? "DUPLEX" : "SIMPLEX");
    if (duplex) send("Binding", job->BindingEdge() == Binding::LongEdge ? "LEFT_RIGHT" : "TOP");
    send("Staple", StapleWord(*job));
    send("Punch", PunchWord(*job));
    send("Booklet", BookletWord(*job));
}

void SendPageTotals(CApiHostDevice& device, u32 monoSheets) {
    const DriverSettings* driver = DriverOf(device);
    if (!driver || (driver->TakesCopiesFromDevMode() ? !DevModeOf(device) : !CurrentJobOf(device))) return;
    const i64 copies = RequestedCopies(device);
    device.Write(VerbalineComment({"Color=0, Mono=", Decimal(monoSheets * copies)}));
}

void ReportPageCount(CApiHostDevice& device, u32 monoSheets) {
    const DriverSettings* driver = DriverOf(device);
    const JobSettings* job = CurrentJobOf(device);
    if (!driver || !driver->bReportPageCount || !job) return;
    u32 copies = job->HasCarbonCopies() ? job->wCarbonCopies : job->wCopies;
    if (job->HasCarbonCopies()) {
        for (const CarbonCopyEntry& entry : job->CarbonCopyEntries) copies += entry.dwCopies;
    }
    device.SetPageCount(monoSheets * copies);
    device.ReportPages();
}

}  // namespace pcl5e
