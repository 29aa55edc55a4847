// The job header of the current device family: the order of its lines, and which model gets which.
#include "host/job_rules.h"
#include "module/pdl_init.h"
#include "platform/network.h"

namespace pcl5e {
namespace {

bool IsKeptInPrinter(CApiHostDevice& device, const MdBase& model) {
    const JobSettings& job = OrBlank(CurrentJobOf(device));
    const DriverSettings& driver = OrBlank(DriverOf(device));
    return (job.IsStored() || job.IsRetained() || job.HasJobProcess()) && CanKeepJobs(model, driver);
}

void SendJobReference(CPDLInit& init, CApiHostDevice& device, const MdBase& model, platform::Library& ipHelper) {
    if (!ipHelper) ipHelper = platform::LoadIpHelper();
    if (!ipHelper || IsFirstAnsiPlatform(device) || IsKeptInPrinter(device, model)) return;
    init.SendPJL_SETKPJRI(device);
    CPDLInit::SendPJL_COMMENTOVRA(device);
}

void SendAccessLines(CPDLInit& init, CApiHostDevice& device, const MdBase& model) {
    init.SendPJL_SETKJOBMANAGERCODE(device);
    if (model.TakesJobAccounting()) init.SendPJL_SETMJOBMANAGERCODE(device);
    init.SendPJL_SETZVPM2(device);
    init.SendPJL_SETKLOGIN(device);
    init.SendPJL_SETUSERBOX(device);
    init.SendPJL_JOBSTORAGE(device);
}

}  // namespace

void CPDLInit::SendPJLJobHeader(CApiHostDevice& device) {
    // The header's gates read the model list's own entry.
    const MdBase& model = OrBlank(ModelRecordOf(device));
    if (model.WantsFOffAndFOn()) SendVerbalineF_OF(device);
    SendJobOpening(device);
    SendPJL_SETRESOLUTION(device);
    if (model.wColorDepthMode != 0) SendPJL_SETKRESOLUTIONCONVERSION(device);
    SendPJL_SETBITSPERPIXEL(device);
    SendJobComments(device);
    if (model.TakesJobReference()) SendJobReference(*this, device, model, m_hIpHelper);
    SendEcoLines(device);
    SendFinishingLines(device);
    SendAccessLines(*this, device, model);
    if (model.TakesSpoolPrint()) SendPJL_SETKJOBSPOOLPRINT(device);
    if (model.TakesTandem()) SendPJL_SETMTANDEM(device);

    const bool colorLines = model.IsColorModel() && model.TakesColorInPjl();
    if (colorLines) SendColorLines(device);
    SendSheetSwitches(device);
    if (colorLines) SendPJL_SETKCOLORPRODUCT(device);

    const JobSettings& job = OrBlank(CurrentJobOf(device));
    if (job.WantsSystemInfo()) SendPJL_SYSTEMINFO(device);
    if (job.IsManualDuplex() && m_nPdlId == PdlId::Pcl) {
        // Such a document goes out as two jobs, and only the second tells the printer to wait for the turned stack.
        if (m_bManualDuplexToggle) SendPJL_SETKMANUALDUPLEX(device);
        m_bManualDuplexToggle = !m_bManualDuplexToggle;
    }
    if (model.IsColorModel() && model.TakesPrintGrays()) SendPJL_SETKPRINTGRAYS(device);
    if (model.TakesJobFinishNotice()) SendPJL_SETKJOBFINISHNOTICE(device);
    if (model.TakesJobSuspend()) SendPJL_SETKJOBSUSPENDMODE(device);
    SendEngineSwitches(device);
    SendPJL_ENTERLANGUAGE(device);
}

}  // namespace pcl5e
