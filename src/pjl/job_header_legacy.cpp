// The job header of the older device family, whose models each list the option lines that they know, and the
// header's lines about the job as a whole.
#include "host/job_rules.h"
#include "module/pdl_init.h"
#include "pjl/pjl_line.h"
#include "support/name_text.h"

namespace pcl5e {
namespace {

constexpr size_t kMaxNameBytes = 16;
constexpr size_t kDocumentNameUnits = 16;

std::string_view JobProcessWord(const JobSettings& job) {
    if (!job.HasJobProcess()) return "OFF";
    switch (job.Process()) {
        case JobProcess::QuickPrint: return "QUICKPRT";
        case JobProcess::SharedData: return "SHAREDDATA";
        case JobProcess::PrivateData: return "PRIVATEDATA";
        case JobProcess::FormGallery: return "FORMGALLERY";
    }
    return "OFF";
}

std::string ShortJobName(CApiHostDevice& device, const JobSettings& job) {
    if (job.HasCustomJobName()) return CutName(job.CustomJobName(), kMaxNameBytes);
    // Its first units as the host gives them, even half of a pair: no ANSI code page holds a character beyond
    // the first plane, so the pair and its first half both convert to a stand-in.
    return CutName(ToAnsi(TextAt(device.GetDocumentName()).substr(0, kDocumentNameUnits)), kMaxNameBytes);
}

void SendPJL_SETMUSERJOBNAME(CApiHostDevice& device, const JobSettings& job) {
    const std::string_view user = TextOf(OrBlank(DriverOf(device)).szUserName);
    PjlWriter pjl(device);
    pjl.Quoted("USERNAME", user.empty() ? "No UserName" : CutName(user, kMaxNameBytes));
    pjl.Quoted("JOBNAME", ShortJobName(device, job));
}

void SendPJL_SETMBOX(CApiHostDevice& device, const JobSettings& job) {
    PjlWriter(device).SetUnquoted("MBOX", TextOf(job.szBoxName), PjlEnd::CrLf);
}

void SendPJL_SETMJOBPROCESS(CApiHostDevice& device) {
    const JobSettings* job = CurrentJobOf(device);
    if (!job) return;
    PjlWriter(device).Set("MJOBPROCESS", JobProcessWord(*job));
    SendPJL_SETMUSERJOBNAME(device, *job);
    if (job->HasJobProcess() && job->Process() == JobProcess::PrivateData) SendPJL_SETMBOX(device, *job);
}

void SendPJL_SETPAGEPROTECT(CApiHostDevice& device) {
    PjlWriter(device).Set("PAGEPROTECT", "AUTO");
}

void SendPJL_SETRET(CApiHostDevice& device) {
    if (const JobSettings* job = CurrentJobOf(device)) PjlWriter(device).Switch("RET", job->bRetentionOn != 0);
}

void SendPJL_SETMJOBRESERVE(CApiHostDevice& device) {
    if (const JobSettings* job = CurrentJobOf(device))
        PjlWriter(device).Switch("MJOBRESERVE", !job->HasJobReserveOff());
}

}  // namespace

void CPDLInit::SendPJLJobHeaderLegacy(CApiHostDevice& device) {
    const LegacyOptionTable& options = OrBlank(LegacyOptionsOf(device));
    const MdBase& model = OrBlank(ModelRecordOf(device));
    SendJobOpening(device);
    if (options.Has(LegacyOption::PageProtect)) SendPJL_SETPAGEPROTECT(device);
    SendPJL_SETRESOLUTION(device);
    if (model.wColorDepthMode != 0) SendPJL_SETKRESOLUTIONCONVERSION(device);
    SendPJL_SETBITSPERPIXEL(device);
    SendEcoLines(device);
    SendPJL_SETZVPM2(device);

    SendLegacyFinishingLines(device, options);
    SendLegacyInsertLines(device, options);
    if (options.Has(LegacyOption::JobManagerCode)) SendPJL_SETMJOBMANAGERCODE(device);
    if (options.Has(LegacyOption::MOutBin)) SendPJL_SETMOUTBIN(device);
    if (options.Has(LegacyOption::Tandem)) SendPJL_SETMTANDEM(device);
    if (options.Has(LegacyOption::JobProcess)) SendPJL_SETMJOBPROCESS(device);
    if (options.Has(LegacyOption::Finish)) SendPJL_SETFINISHLegacy(device);
    if (options.Has(LegacyOption::Quantity)) SendPJL_SETQTY(device);
    if (options.Has(LegacyOption::OutBin)) SendPJL_SETOUTBINLegacy(device);
    if (options.Has(LegacyOption::Ret)) SendPJL_SETRET(device);
    if (options.Has(LegacyOption::JobReserve)) SendPJL_SETMJOBRESERVE(device);
    SendPJL_ENTERLANGUAGE(device);
}

void CPDLInit::SendPJL_SETMTANDEM(CApiHostDevice& device) {
    const JobSettings* job = CurrentJobOf(device);
    const DriverSettings* driver = DriverOf(device);
    if (job && driver) PjlWriter(device).Switch("MTANDEM", job->WantsTandem() && driver->HasTandem());
}

void CPDLInit::SendPJL_SETQTY(CApiHostDevice& device) {
    const DEVMODEW* devMode = DevModeOf(device);
    const bool printerCopies = OrBlank(DriverOf(device)).HasCopyDevice() && IsCollationAskedEitherWay(device);
    // Only the printer's copies need the device mode's count.
    if (printerCopies && !devMode) return;
    PjlWriter(device).Set("QTY", printerCopies ? devMode->dmCopies : 1, PjlEnd::CrLf);
}

}  // namespace pcl5e
