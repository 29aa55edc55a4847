// The VERBALINE job block of both device families, and the small blocks around a job and its pages.
#include "cmdlang/verbaline_gate.h"
#include "host/job_rules.h"

namespace pcl5e {

void CPDLInit::SendVerbalineStart(CApiHostDevice& device) {
    VerbalineOf(device).Open();
}

void CPDLInit::SendVerbalineExit(CApiHostDevice& device) {
    VerbalineOf(device).Close();
}

void CPDLInit::SendVerbalineSEM6(CApiHostDevice& device) {
    VerbalineOf(device).Block("SEM", {6});
}

void CPDLInit::SendVerbalineF_OF(CApiHostDevice& device) {
    VerbalineOf(device).Block("F_OF");
}

void CPDLInit::SendVerbalineF_ON(CApiHostDevice& device) {
    VerbalineOf(device).Block("F_ON");
}

void CPDLInit::SendVerbalineReset(CApiHostDevice& device) {
    const MdBase* model = ModelRecordOf(device);
    if (model && model->WantsVerbalineReset()) VerbalineOf(device).Block("RES");
}

void CPDLInit::SendVerbalineSTM0(CApiHostDevice& device) {
    VerbalineOf(device).Command("STM", {0});
}

void CPDLInit::SendVerbalineJobBlock(CApiHostDevice& device) {
    if (!IsVerbaline(device)) return;
    // Without the model data the commands that it calls for are left out; each writer asks the host for itself.
    const MdBase& model = OrBlank(ModelRecordOf(device));

    SendVerbalineStart(device);
    CheckSendJOBT(device);
    SendVerbalineOutputBin(device);
    SendVerbalineJOG(device);
    SendVerbalineSTPC(device);
    if (model.MakesBooklets() && !model.MakesBookletsWithoutCommand()) SendVerbalineBKLT(device);
    if (model.WantsPaperSizeReset()) SendVerbalineSPSZReset(device);
    // Of the languages that this base serves, only PCL takes the custom size in its job block.
    if (IsPcl5() && model.TakesCustomPaper()) SendVerbalineSCSZ(device);
    if (m_nPdlId == PdlId::None && OrBlank(ModelRecordOf(device)).TakesMediaTypeInJobBlock()) {
        SendVerbalineMTYP(device);
    }
    SendVerbalineJOBS(device);
    SendVerbalineSIR(device);
    if (model.IsColorModel() && !model.TakesColorInPjl()) {
        SendVerbalineSCG(device);
        SendVerbalineColorSettings(device);
    }
    SendVerbalineExit(device);

    SendVerbalinePaperComment(device);
    SendVerbalineMediaTypeComment(device);
}

void CPDLInit::SendVerbalineJobBlockLegacy(CApiHostDevice& device) {
    const OutputOptionRecord* option = OutputOptionOf(device);
    const JobSettings* job = CurrentJobOf(device);
    const MdBase* model = ModelRecordOf(device);

    VerbalineWriter out = VerbalineOf(device);
    out.Open();
    if (option && option->IsOffsetStacker() && job && job->HasJobOffset()) out.Command("JOG");
    if (m_nPdlId == PdlId::None && model && model->TakesMediaTypeInJobBlock()) SendVerbalineMTYP(device);
    out.Close();

    SendVerbalinePaperComment(device);
    SendVerbalineMediaTypeComment(device);
}

}  // namespace pcl5e
