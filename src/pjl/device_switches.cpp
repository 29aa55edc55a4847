// The current device family's one-line switches. Each goes only to a model that has the feature.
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
    if (job.Edge() == FinishEdge::Mixed && job.IsMixedBinding()) return "MIXED";
    return IsShortEdge(job.MainEdge(true)) && IsShortEdge(job.MainEdge(false)) ? "SHORTEDGE" : "LONGEDGE";
}

void SendOnIf(CApiHostDevice& device, PjlLiteral name, bool wanted) {
    if (wanted) PjlWriter(device).Switch(name, true);
}

void SendIfChosen(CApiHostDevice& device, PjlLiteral name, Switch value) {
    if (value == Switch::On || value == Switch::Off) PjlWriter(device).Switch(name, value == Switch::On);
}

void SendPJL_SETKFEEDEDGE(CApiHostDevice& device) {
    const JobSettings& job = OrBlank(CurrentJobOf(device));
    if (NamesFeedEdge(device, job)) PjlWriter(device).Set("KFEEDEDGE", FeedEdgeWord(job));
}

void SendMixedBindPortraitPosition(PjlWriter& pjl, PjlLiteral name, FinishEdge position) {
    pjl.Set(name, kPortraitSides[static_cast<size_t>(position)]);
}

void SendMixedBindLandscapePosition(PjlWriter& pjl, PjlLiteral name, FinishEdge position) {
    pjl.Set(name, kLandscapeSides[static_cast<size_t>(position)]);
}

void SendPJL_SETKMIXEDBIND(CApiHostDevice& device) {
    const JobSettings& job = OrBlank(CurrentJobOf(device));
    if (!NamesFeedEdge(device, job) || job.Edge() != FinishEdge::Mixed || !job.IsMixedBinding()) return;
    PjlWriter pjl(device);
    SendMixedBindPortraitPosition(pjl, "KMIXEDBINDSMALLPORTRAIT", job.SmallPaperEdge(true));
    SendMixedBindLandscapePosition(pjl, "KMIXEDBINDSMALLLANDSCAPE", job.SmallPaperEdge(false));
    SendMixedBindPortraitPosition(pjl, "KMIXEDBINDLARGEPORTRAIT", job.LargePaperEdge(true));
    SendMixedBindLandscapePosition(pjl, "KMIXEDBINDLARGELANDSCAPE", job.LargePaperEdge(false));
}

void SendPJL_SETKTRAPPING(CApiHostDevice& device) {
    if (const JobSettings* job = CurrentJobOf(device)) PjlWriter(device).Set("KTRAPPING", job->wTrapping);
}

void SendPJL_SETKPAGESPERSHEET(CApiHostDevice& device) {
    const JobSettings* job = CurrentJobOf(device);
    if (job) PjlWriter(device).Set("KPAGESPERSHEET", job->IsNupStyleBooklet() ? 1 : job->wPagesPerSheet);
}

void SendPJL_SETKSECURITYWATERMARK(CApiHostDevice& device) {
    const JobSettings* job = CurrentJobOf(device);
    SendOnIf(device, "KSECURITYWATERMARK",
             job && job->Color() != ColorMode::DualColor && OrBlank(WatermarkOf(device)).HasSecurityWatermark());
}

void SendPJL_SETKHALFSPEEDMODE(CApiHostDevice& device) {
    SendOnIf(device, "KHALFSPEEDMODE", OrBlank(CurrentJobOf(device)).bHalfSpeed != 0);
}

void SendPJL_SETKBARCODEWIDTHADJMODE(CApiHostDevice& device) {
    SendOnIf(device, "KBARCODEWIDTHADJMODE", OrBlank(CurrentJobOf(device)).bBarcodeWidthAdj != 0);
}

void SendPJL_SETKSCREENMODE(CApiHostDevice& device) {
    const JobSettings* job = CurrentJobOf(device);
    if (job && job->ScreenMode() < std::size(kScreenModes)) {
        PjlWriter(device).Set("KSCREENMODE", kScreenModes[job->ScreenMode()]);
    }
}

void SendPJL_SETKMOIREPREVENTION(CApiHostDevice& device) {
    if (const JobSettings* job = CurrentJobOf(device)) SendIfChosen(device, "KMOIREPREVENTION", job->MoirePrevention());
}

void SendPJL_SETKSUPERRESOLUTION(CApiHostDevice& device) {
    if (const JobSettings* job = CurrentJobOf(device)) SendIfChosen(device, "KSUPERRESOLUTION", job->SuperResolution());
}

void SendPJL_SETKQUIETMODE(CApiHostDevice& device) {
    const JobSettings* job = CurrentJobOf(device);
    if (job) PjlWriter(device).Switch("KQUIETMODE", job->bQuietMode != 0, PjlEnd::CrLf);
}

}  // namespace

void CPDLInit::SendFeedEdgeLines(CApiHostDevice& device) {
    SendPJL_SETKFEEDEDGE(device);
    SendPJL_SETKMIXEDBIND(device);
}

void CPDLInit::SendPJL_SETKJOBSPOOLPRINT(CApiHostDevice& device) {
    const JobSettings* job = CurrentJobOf(device);
    if (job && OrBlank(DriverOf(device)).HasStorageOrCollationDevice()) {
        PjlWriter(device).Switch("KJOBSPOOLPRINT", job->WantsSpoolPrint());
    }
}

void CPDLInit::SendSheetSwitches(CApiHostDevice& device) {
    const MdBase& model = OrBlank(ModelRecordOf(device));
    if (model.TakesTrapping()) SendPJL_SETKTRAPPING(device);
    if (model.TakesPagesPerSheet()) SendPJL_SETKPAGESPERSHEET(device);
    if (model.TakesSecurityWatermark()) SendPJL_SETKSECURITYWATERMARK(device);
    if (model.TakesHalfSpeed()) SendPJL_SETKHALFSPEEDMODE(device);
    if (model.TakesBarcodeWidthAdjust()) SendPJL_SETKBARCODEWIDTHADJMODE(device);
}

void CPDLInit::SendPJL_SETKMANUALDUPLEX(CApiHostDevice& device) {
    SendOnIf(device, "KMANUALDUPLEX", OrBlank(CurrentModelOf(device)).AllowsManualDuplex());
}

void CPDLInit::SendPJL_SETKPRINTGRAYS(CApiHostDevice& device) {
    const JobSettings& job = OrBlank(CurrentJobOf(device));
    SendOnIf(device, "KPRINTGRAYS",
             job.PrintsGrays() && job.Color() != ColorMode::Mono && job.Preset() != ColorPreset::SpotColors);
}

void CPDLInit::SendEngineSwitches(CApiHostDevice& device) {
    const MdBase& model = OrBlank(ModelRecordOf(device));
    const DriverSettings& driver = OrBlank(DriverOf(device));
    if (model.IsColorModel() && model.TakesScreenMode()) SendPJL_SETKSCREENMODE(device);
    if (model.IsColorModel() && model.TakesMoirePrevention()) SendPJL_SETKMOIREPREVENTION(device);
    if (model.TakesSuperResolution() && !driver.SendsBitmapsDirectly()) SendPJL_SETKSUPERRESOLUTION(device);
    if (model.TakesQuietMode() && !driver.OmitsQuietMode()) SendPJL_SETKQUIETMODE(device);
}

}  // namespace pcl5e
