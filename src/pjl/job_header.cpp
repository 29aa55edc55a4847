// The job header of the current device family: the order of its lines, and which model gets which.
#include "host/job_rules.h"
#include "module/pdl_init.h"
#include "platform/network.h"

namespace pcl5e {
namespace {

bool IsKeptInPrinter(CApiHostDevice& device) {
    const JobSettings& job = OrBlank(JobOf(device));
    const MdBase& model = OrBlank(ModelOf(device));
    const DriverSettings& driver = OrBlank(DriverOf(device));
    return (job.IsStored() || job.IsRetained() || job.HasJobProcess()) &&
           (driver.HasStorageDevice() || (driver.HasCollationDevice() && model.HasRetentionVariant()));
}

}  // namespace

void CPDLInit::SendPJLJobHeader(CApiHostDevice& device) {
    const MdBase& model = OrBlank(ModelOf(device));
    if (model.WantsFOffAndFOn()) SendVerbalineF_OF(device);
    SendJobOpening(device);
    SendImagingLines(device);
    SendJobComments(device);
    if (model.TakesJobReference()) SendJobReference(device);
    SendEcoLines(device);
    SendFinishingLines(device);
    SendAccessLines(device);
    if (model.TakesSpoolPrint()) SendPJL_SETKJOBSPOOLPRINT(device);
    if (model.TakesTandem()) SendPJL_SETMTANDEM(device);

    const bool colorLines = model.IsColorModel() && model.TakesColorInPjl();
    if (colorLines) SendColorLines(device);
    if (model.TakesTrapping()) SendPJL_SETKTRAPPING(device);
    if (model.TakesPagesPerSheet()) SendPJL_SETKPAGESPERSHEET(device);
    if (model.TakesSecurityWatermark()) SendPJL_SETKSECURITYWATERMARK(device);
    if (model.TakesHalfSpeed()) SendPJL_SETKHALFSPEEDMODE(device);
    if (model.TakesBarcodeWidthAdjust()) SendPJL_SETKBARCODEWIDTHADJMODE(device);
    if (colorLines) SendPJL_SETKCOLORPRODUCT(device);

    const JobSettings& job = OrBlank(JobOf(device));
    if (job.WantsSystemInfo()) SendPJL_SYSTEMINFO(device);
    if (job.IsManualDuplex() && m_nPdlId == PdlId::Pcl) {
        // Such a document goes out as two jobs, and only the second tells the printer to wait for the turned stack.
        if (m_bManualDuplexToggle) SendPJL_SETKMANUALDUPLEX(device);
        m_bManualDuplexToggle = !m_bManualDuplexToggle;
    }
    if (model.IsColorModel() && model.TakesPrintGrays()) SendPJL_SETKPRINTGRAYS(device);
    if (model.TakesJobFinishNotice()) SendPJL_SETKJOBFINISHNOTICE(device);
    if (model.TakesJobSuspend()) SendPJL_SETKJOBSUSPENDMODE(device);

    const DriverSettings& driver = OrBlank(DriverOf(device));
    if (model.IsColorModel() && model.TakesScreenMode()) SendPJL_SETKSCREENMODE(device);
    if (model.IsColorModel() && model.TakesMoirePrevention()) SendPJL_SETKMOIREPREVENTION(device);
    if (model.TakesSuperResolution() && !driver.SendsBitmapsDirectly()) SendPJL_SETKSUPERRESOLUTION(device);
    if (model.TakesQuietMode() && !driver.OmitsQuietMode()) SendPJL_SETKQUIETMODE(device);
    SendPJL_ENTERLANGUAGE(device);
}

void CPDLInit::SendJobComments(CApiHostDevice& device) {
    const DriverSettings& driver = OrBlank(DriverOf(device));
    if (driver.WantsInfoComments()) SendPJL_COMMENTINFO(device);
    if (driver.WantsApplicationComment()) SendPJL_COMMENTAPP(device);
    SendPJL_DOMAINNAME(device);
    if (OrBlank(JobOf(device)).HasCarbonCopies()) SendPJL_COMMENTCARBONCOPY(device);
}

void CPDLInit::SendJobReference(CApiHostDevice& device) {
    if (!m_hIpHelper) m_hIpHelper = platform::LoadIpHelper();
    if (!m_hIpHelper || IsFirstAnsiPlatform(device) || IsKeptInPrinter(device)) return;
    SendPJL_SETKPJRI(device);
    SendPJL_COMMENTOVRA(device);
}

void CPDLInit::SendFinishingLines(CApiHostDevice& device) {
    SendPJL_SETKBOOKLET(device);
    if (OrBlank(ModelOf(device)).TakesFinishEdge()) {
        SendPJL_SETKFEEDEDGE(device);
        SendPJL_SETKMIXEDBIND(device);
    }
    SendPJL_SETOUTBIN(device);
    SendPJL_SETKFOLD(device);
    if (HasNewFinisher(device)) {
        SendPJL_SETSTAPLEOPTION2(device);
        SendPJL_SETPUNCHOPTION2(device);
    } else {
        SendPJL_SETSTAPLEOPTION(device);
        SendPJL_SETPUNCHOPTION(device);
    }
    SendPJL_SETKROTATEDCOLLATION(device);
}

void CPDLInit::SendAccessLines(CApiHostDevice& device) {
    SendPJL_SETKJOBMANAGERCODE(device);
    if (OrBlank(ModelOf(device)).TakesJobAccounting()) SendPJL_SETMJOBMANAGERCODE(device);
    SendPJL_SETZVPM2(device);
    SendPJL_SETKLOGIN(device);
    SendPJL_SETUSERBOX(device);
    SendPJL_JOBSTORAGE(device);
}

}  // namespace pcl5e
