// The settings lines that both device families take: resolution, colour depth and toner saving.
#include "host/job_rules.h"
#include "module/pdl_init.h"
#include "pjl/pjl_line.h"

namespace pcl5e {
namespace {

constexpr i32 kFineResolution = 1200;

i32 AnnouncedResolution(i32 resolution, bool isPcl5) {
    if (resolution == kFineResolution && !isPcl5) return resolution;
    return resolution == 150 || resolution == 300 ? resolution : kDefaultResolution;
}

// For a model that names no depth mode.
i32 PlainBitsPerPixel(const MdBase& model, const JobSettings& job, PdlId pdlId) {
    if (model.TakesFourBitsPerPixel()) return 4;
    if (!model.IsColorModel()) return job.HasRaisedRasterQuality() && pdlId != PdlId::Pcl ? 2 : 1;
    if (job.AsksFourBitsPerPixel()) return 4;
    return IsOneOf(model.ColorClass(), {4, 6}) ? 2 : 1;
}

i32 BitsPerPixel(const MdBase& model, const JobSettings& job, bool fine, PdlId pdlId) {
    switch (model.wColorDepthMode) {
        case 0: return PlainBitsPerPixel(model, job, pdlId);
        case 1: return fine ? 2 : 4;
        case 3: return fine ? 2 : 8;
        case 2:
        case 4:
        case 5: return 8;
        case 6: return !fine && job.HasRaisedRasterQuality() ? 2 : 1;
        default: return 2;
    }
}

bool ConvertsResolution(const MdBase& model, const JobSettings& job, bool fine) {
    if (fine) return IsOneOf(model.wColorDepthMode, {4, 6});
    if (model.wColorDepthMode != 3) return model.wColorDepthMode == 2;
    const bool onlyWhenAsked = model.ModelClass() == 2 && IsOneOf(model.wModelSeries, {81, 82, 83});
    return job.HasRaisedRasterQuality() && (!onlyWhenAsked || job.dwResolutionConversion != 0);
}

void SendPJL_SETECONOMODE(PjlWriter& pjl, u32 level) {
    pjl.Switch("ECONOMODE", level != 0);
}

void SendPJL_SETKECOPRNLEVEL(PjlWriter& pjl, u32 level) {
    SendPJL_SETECONOMODE(pjl, level);
    if (level != 0) pjl.Set("KECOPRNLEVEL", level);
}

void SendPJL_SETKECOPLEVEL(PjlWriter& pjl, u32 level) {
    if (level != 0) pjl.Set("KECOPLEVEL", level == 2 ? 75 : level == 3 ? 50 : 0);
}

}  // namespace

void CPDLInit::SendPJL_SETRESOLUTION(CApiHostDevice& device) const {
    PjlWriter(device).Set("RESOLUTION", AnnouncedResolution(PrintResolution(device), IsPcl5()), PjlEnd::CrLf);
}

// Only a model that names a depth mode takes the line.
void CPDLInit::SendPJL_SETKRESOLUTIONCONVERSION(CApiHostDevice& device) {
    const MdBase* model = ModelRecordOf(device);
    const JobSettings* job = JobSettingsOf(device);
    if (!model || !job || model->wColorDepthMode == 0) return;
    const bool fine = PrintResolution(device) == kFineResolution;
    PjlWriter(device).Switch("KRESOLUTIONCONVERSION", ConvertsResolution(*model, *job, fine));
}

void CPDLInit::SendPJL_SETBITSPERPIXEL(CApiHostDevice& device) const {
    const MdBase* model = ModelRecordOf(device);
    if (!model) return;
    const bool fine = PrintResolution(device) == kFineResolution;
    PjlWriter(device).Set("BITSPERPIXEL", BitsPerPixel(*model, OrBlank(JobSettingsOf(device)), fine, m_nPdlId));
}

void CPDLInit::SendEcoLines(CApiHostDevice& device) {
    const JobSettings* job = JobSettingsOf(device);
    if (!job) return;
    const MdBase& model = OrBlank(ModelRecordOf(device));
    PjlWriter pjl(device);
    if (model.HasEcoLevels()) {
        SendPJL_SETKECOPRNLEVEL(pjl, job->EcoLevel());
    } else if (model.TakesEcoLevelForm()) {
        SendPJL_SETKECOPLEVEL(pjl, job->EcoLevel());
    } else {
        SendPJL_SETECONOMODE(pjl, job->EcoLevel());
    }
}

}  // namespace pcl5e
