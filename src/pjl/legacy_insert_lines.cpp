// Covers, inserted sheets and separators on the older device family.
#include <optional>

#include "host/records.h"
#include "module/pdl_init.h"
#include "pjl/pjl_line.h"
#include "support/lookup.h"

namespace pcl5e {
namespace {

constexpr PjlLiteral kSheetVariables[kInsertSheetCount] = {"MSHEET1", "MSHEET2", "MSHEET3", "MSHEET4", "MSHEET5",
                                                           "MSHEET6", "MSHEET7", "MSHEET8", "MSHEET9", "MSHEET10"};

struct Tray {
    u32 number;
    u32 shiftedNumber;  // where the second and third cassette count one higher
};
constexpr Entry<PaperSource, Tray> kTrays[] = {
    {PaperSource::Cassette, {1, 1}}, {PaperSource::Middle, {2, 3}},        {PaperSource::Lower, {3, 4}},
    {PaperSource{257}, {4, 4}},      {PaperSource::LargeCapacity, {5, 5}}, {PaperSource{261}, {6, 6}},
    {PaperSource{267}, {6, 6}},
};

std::optional<u32> TrayNumber(const InputBinRecord& bin, const MdBase& model) {
    const bool shifted = model.ModelClass() == 2 && model.SeriesBits() == 4 && !model.HasInsertTrayMapping();
    const std::optional<Tray> tray = Lookup(kTrays, bin.Source());
    if (!tray) return std::nullopt;
    return shifted ? tray->shiftedNumber : tray->number;
}

u32 CoverNumber(const JobSettings& job) {
    if (!job.HasCover()) return 0;
    if (job.HasFrontCover()) {
        if (job.IsBooklet()) return job.HasBookletCoverKind5() ? 5 : job.HasBookletCoverKind2() ? 2 : 1;
        return job.PrintsOnCover() ? 2 : 1;
    }
    if (job.HasBackCover()) return job.PrintsOnCover() ? 4 : 3;
    return 0;
}

void SendPJL_SETMCOVERTRAY(PjlWriter& pjl, const JobSettings& job) {
    pjl.Set("MCOVERTRAY", job.wCoverTray, PjlEnd::CrLf);
}

void SendPJL_SETMCOVER(CApiHostDevice& device) {
    const JobSettings* job = JobSettingsOf(device);
    if (!job) return;
    PjlWriter pjl(device);
    pjl.Set("MCOVER", CoverNumber(*job));
    if (job->HasCover()) SendPJL_SETMCOVERTRAY(pjl, *job);
}

void SendPJL_SETMINSERTTYPE(PjlWriter& pjl, const JobSettings& job) {
    pjl.Set("MINSERTTYPE", job.InsertsAtPages() ? "PAGES" : "INTER");
}

// All ten lines, a sheet number of 0 included.
void SendPJL_SETMSHEET(PjlWriter& pjl, const JobSettings& job) {
    for (size_t i = 0; i < kInsertSheetCount; ++i) pjl.Set(kSheetVariables[i], job.InsertSheet(i), PjlEnd::CrLf);
}

void SendPJL_SETMINSERTTRAY(CApiHostDevice& device) {
    const JobSettings& job = OrBlank(JobSettingsOf(device));
    const InputBinRecord* bin = job.HasInserts() ? InputBinAt(device, job.wInsertBin) : nullptr;
    if (!bin) return;
    PjlWriter pjl(device);
    pjl.Set("MINSERTTRAY", TrayNumber(*bin, OrBlank(CurrentModelOf(device))).value_or(0));
    SendPJL_SETMINSERTTYPE(pjl, job);
    SendPJL_SETMSHEET(pjl, job);
}

void SendPJL_SETMINSERTCOPY(PjlWriter& pjl, const JobSettings& job) {
    pjl.Switch("MINSERTCOPY", job.CopiesOntoSeparators());
}

void SendPJL_SETMSEPARATIONTRAY(PjlWriter& pjl) {
    pjl.Set("MSEPARATIONTRAY", 0);
}

void SendPJL_SETMINPUT(CApiHostDevice& device) {
    const JobSettings* job = JobSettingsOf(device);
    if (!job) return;
    PjlWriter pjl(device);
    if (!job->HasSeparators()) {
        pjl.Set("MINPUT", 0);
    } else if (const InputBinRecord* bin = InputBinAt(device, job->wLegacyInputBin)) {
        pjl.Set("MINPUT", TrayNumber(*bin, OrBlank(CurrentModelOf(device))).value_or(1));
        SendPJL_SETMINSERTCOPY(pjl, *job);
        SendPJL_SETMSEPARATIONTRAY(pjl);
    }
}

}  // namespace

void CPDLInit::SendLegacyInsertLines(CApiHostDevice& device, const LegacyOptionTable& options) {
    if (options.Has(LegacyOption::Cover)) SendPJL_SETMCOVER(device);
    if (options.Has(LegacyOption::InsertTray)) SendPJL_SETMINSERTTRAY(device);
    if (options.Has(LegacyOption::Input)) SendPJL_SETMINPUT(device);
}

}  // namespace pcl5e
