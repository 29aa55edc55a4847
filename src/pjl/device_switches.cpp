// The current device family's one-line switches. The header calls each only for a model that has the feature.
#include "host/job_rules.h"
#include "module/pdl_init.h"
#include "pjl/pjl_line.h"

namespace pcl5e {
namespace {

// By `FinishEdge`: which side of the page that edge of the sheet is.
constexpr std::string_view kPortraitSides[] = {"LEFT", "RIGHT", "TOP", "BOTTOM"};
constexpr std::string_view kLandscapeSides[] = {"TOP", "BOTTOM", "LEFT", "RIGHT"};

constexpr std::string_view kScreenModes[] = {"NORMAL", "GRADATION", "RESOLUTION", "HIGHDEFINITION"};

// When a finisher of the newer generation staples or punches, the page setup turns the pages instead.
bool NamesFeedEdge(CApiHostDevice& device, const JobSettings& job) {
    return job.HasFinishEdge() && !IsTurnedForFinisher(device);
}

bool IsShortEdge(FinishEdge edge) {
    return edge == FinishEdge::Short || edge == FinishEdge::OppositeShort;
}

std::string_view FeedEdgeWord(const JobSettings& job) {
    if (job.Edge() != FinishEdge::Mixed) return IsShortEdge(job.Edge()) ? "SHORTEDGE" : "LONGEDGE";
    if (job.IsMixedBinding()) return "MIXED";
    return IsShortEdge(job.SmallPaperEdge(true)) && IsShortEdge(job.SmallPaperEdge(false)) ? "SHORTEDGE" : "LONGEDGE";
}

void SendOnIf(CApiHostDevice& device, PjlLiteral name, bool wanted) {
    if (wanted) PjlWriter(device).Switch(name, true);
}

void SendIfChosen(CApiHostDevice& device, PjlLiteral name, Switch value) {
    if (value == Switch::On || value == Switch::Off) PjlWriter(device).Switch(name, value == Switch::On);
}

}  // namespace

void CPDLInit::SendPJL_SETKFEEDEDGE(CApiHostDevice& device) {
    const JobSettings& job = OrBlank(JobOf(device));
    if (NamesFeedEdge(device, job)) PjlWriter(device).Set("KFEEDEDGE", FeedEdgeWord(job));
}

void CPDLInit::SendPJL_SETKMIXEDBIND(CApiHostDevice& device) {
    const JobSettings& job = OrBlank(JobOf(device));
    if (!NamesFeedEdge(device, job) || job.Edge() != FinishEdge::Mixed || !job.IsMixedBinding()) return;
    PjlWriter pjl(device);
    pjl.Set("KMIXEDBINDSMALLPORTRAIT", kPortraitSides[static_cast<size_t>(job.SmallPaperEdge(true))]);
    pjl.Set("KMIXEDBINDSMALLLANDSCAPE", kLandscapeSides[static_cast<size_t>(job.SmallPaperEdge(false))]);
    pjl.Set("KMIXEDBINDLARGEPORTRAIT", kPortraitSides[static_cast<size_t>(job.LargePaperEdge(true))]);
    pjl.Set("KMIXEDBINDLARGELANDSCAPE", kLandscapeSides[static_cast<size_t>(job.LargePaperEdge(false))]);
}

void CPDLInit::SendPJL_SETKJOBSPOOLPRINT(CApiHostDevice& device) {
    const JobSettings* job = JobOf(device);
    if (job && OrBlank(DriverOf(device)).HasStorageOrCollationDevice()) {
        PjlWriter(device).Switch("KJOBSPOOLPRINT", job->WantsSpoolPrint());
    }
}

void CPDLInit::SendPJL_SETKTRAPPING(CApiHostDevice& device) {
    if (const JobSettings* job = JobOf(device)) PjlWriter(device).Set("KTRAPPING", job->wTrapping);
}

void CPDLInit::SendPJL_SETKPAGESPERSHEET(CApiHostDevice& device) {
    const JobSettings* job = JobOf(device);
    if (job) PjlWriter(device).Set("KPAGESPERSHEET", job->IsNupStyleBooklet() ? 1 : job->wPagesPerSheet);
}

void CPDLInit::SendPJL_SETKSECURITYWATERMARK(CApiHostDevice& device) {
    const JobSettings* job = JobOf(device);
    SendOnIf(device, "KSECURITYWATERMARK",
             job && job->Color() != ColorMode::DualColor && OrBlank(WatermarkOf(device)).HasSecurityWatermark());
}

void CPDLInit::SendPJL_SETKHALFSPEEDMODE(CApiHostDevice& device) {
    SendOnIf(device, "KHALFSPEEDMODE", OrBlank(JobOf(device)).bHalfSpeed != 0);
}

void CPDLInit::SendPJL_SETKBARCODEWIDTHADJMODE(CApiHostDevice& device) {
    SendOnIf(device, "KBARCODEWIDTHADJMODE", OrBlank(JobOf(device)).bBarcodeWidthAdj != 0);
}

void CPDLInit::SendPJL_SETKMANUALDUPLEX(CApiHostDevice& device) {
    SendOnIf(device, "KMANUALDUPLEX", OrBlank(ModelOf(device)).AllowsManualDuplex());
}

void CPDLInit::SendPJL_SETKPRINTGRAYS(CApiHostDevice& device) {
    const JobSettings& job = OrBlank(JobOf(device));
    SendOnIf(device, "KPRINTGRAYS",
             job.PrintsGrays() && job.Color() != ColorMode::Mono && job.Preset() != ColorPreset::SpotColors);
}

void CPDLInit::SendPJL_SETKSCREENMODE(CApiHostDevice& device) {
    const JobSettings* job = JobOf(device);
    if (job && job->ScreenMode() < std::size(kScreenModes)) {
        PjlWriter(device).Set("KSCREENMODE", kScreenModes[job->ScreenMode()]);
    }
}

void CPDLInit::SendPJL_SETKMOIREPREVENTION(CApiHostDevice& device) {
    if (const JobSettings* job = JobOf(device)) SendIfChosen(device, "KMOIREPREVENTION", job->MoirePrevention());
}

void CPDLInit::SendPJL_SETKSUPERRESOLUTION(CApiHostDevice& device) {
    if (const JobSettings* job = JobOf(device)) SendIfChosen(device, "KSUPERRESOLUTION", job->SuperResolution());
}

void CPDLInit::SendPJL_SETKQUIETMODE(CApiHostDevice& device) {
    const JobSettings* job = JobOf(device);
    if (job) PjlWriter(device).Switch("KQUIETMODE", job->bQuietMode != 0, PjlEnd::CrLf);
}

}  // namespace pcl5e
