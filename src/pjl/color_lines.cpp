// The colour lines of the current device family: mode, gloss, adjustments and preset.
#include <cmath>

#include "host/records.h"
#include "module/pdl_init.h"
#include "pjl/pjl_line.h"
#include "support/numbers.h"

namespace pcl5e {
namespace {

constexpr int kLevelPlaces = 6;

struct PresetNames {
    ColorPreset preset;
    std::string_view newer;
    std::string_view older;
};
constexpr PresetNames kPresets[] = {
    {ColorPreset::PrinterSettings, "PRNSET", "AUTO1"},
    {ColorPreset::TextAndGraphics, "DGRAPH", "AUTO2"},
    {ColorPreset::TextAndPhotos, "DPHOTO", "AUTO3"},
    {ColorPreset::Vivid, "VIVID", "AUTO4"},
    {ColorPreset::Publishing, "DTP", "PHOTO"},
    {ColorPreset::LineArt, "LART", "TEXT"},
    {ColorPreset::Graphics, "GRAPH", "GRAPH"},
    {ColorPreset::Custom, "CUSTOM", "AUTO1"},
    {ColorPreset::SpotColors, "PANTONE", "AUTO1"},
    {ColorPreset::ChinaRed, "CHINARED", "AUTO1"},
    {ColorPreset::Pnt, "PNT", "PNT"},
    {ColorPreset::IccMatch, "ICCMATCH", "ICCMATCH"},
};

// Empty for a mode that has no word.
std::string_view ColorModeWord(const JobSettings& job, const DriverSettings& driver) {
    if (driver.IsMonoOnly() || job.ComesOutMono()) return "MONO";
    return job.Color() < ColorMode::DualColor ? "COLOR" : "";
}

void SendPJL_SETKCOLORMODE(PjlWriter& pjl, const JobSettings& job, const DriverSettings& driver) {
    const bool dual = job.Color() == ColorMode::DualColor;
    const std::string_view word = dual ? "COLOR" : ColorModeWord(job, driver);
    if (word.empty()) return;
    pjl.Set("KCOLORMODE", word);
    pjl.Switch("KDUALCOLORMODE", dual);
    if (dual) pjl.Set("KDUALCOLORPLANE", static_cast<i32>(job.dwDualColorPlane));
}

// A level goes as the settings hold it, one that is no number included: as the C library writes it, "nan" or "inf"
// with its sign.
std::string LevelText(f32 level) {
    const std::string sign = std::signbit(level) ? "-" : "";
    if (std::isnan(level)) return sign + "nan";
    if (std::isinf(level)) return sign + "inf";
    return Fixed(level, kLevelPlaces);
}

void SendLevel(PjlWriter& pjl, PjlLiteral name, f32 level) {
    pjl.Set(name, LevelText(level));
}

void SendLevelUnlessZero(PjlWriter& pjl, PjlLiteral name, f32 level) {
    if (level != 0) SendLevel(pjl, name, level);
}

void SendPJL_SETKHUE(PjlWriter& pjl, const JobSettings& job) {
    if (job.Hue() == HueMode::Master) {
        if (job.nHue != 0) pjl.Set("KHUE", job.nHue);
    } else if (job.Hue() != HueMode::None) {
        SendLevelUnlessZero(pjl, "KHUER", job.fHueRed);
        SendLevelUnlessZero(pjl, "KHUEG", job.fHueGreen);
        SendLevelUnlessZero(pjl, "KHUEB", job.fHueBlue);
        SendLevelUnlessZero(pjl, "KHUEC", job.fHueCyan);
        SendLevelUnlessZero(pjl, "KHUEM", job.fHueMagenta);
        SendLevelUnlessZero(pjl, "KHUEY", job.fHueYellow);
    }
}

void SendPJL_SETKSATURATION(PjlWriter& pjl, const JobSettings& job) {
    SendLevelUnlessZero(pjl, "KSATURATION", job.fSaturation);
}

void SendPJL_SETKLIGHTNESS(PjlWriter& pjl, const JobSettings& job) {
    SendLevelUnlessZero(pjl, "KLIGHTNESS", job.fLightness);
}

void SendPJL_SETKCONTRAST(PjlWriter& pjl, const JobSettings& job) {
    SendLevelUnlessZero(pjl, "KCONTRAST", job.fContrast);
}

// All three levels, a level of 0 included.
void SendPJL_SETKRGBLEVEL(PjlWriter& pjl, const JobSettings& job) {
    SendLevel(pjl, "KRGBLEVELR", job.fRgbLevelRed);
    SendLevel(pjl, "KRGBLEVELG", job.fRgbLevelGreen);
    SendLevel(pjl, "KRGBLEVELB", job.fRgbLevelBlue);
}

void SendPJL_SETKGLOSS(PjlWriter& pjl, const JobSettings& job) {
    pjl.Set("KGLOSS", job.HasHighGloss() ? "HIGH" : "LOW");
}

void SendAdjustments(PjlWriter& pjl, const JobSettings& job) {
    if (job.ColorAdjust() == ColorAdjustKind::HueLightnessSaturation) {
        SendPJL_SETKHUE(pjl, job);
        SendPJL_SETKSATURATION(pjl, job);
        SendPJL_SETKLIGHTNESS(pjl, job);
        SendPJL_SETKCONTRAST(pjl, job);
    } else if (job.ColorAdjust() == ColorAdjustKind::RgbLevels) {
        SendPJL_SETKRGBLEVEL(pjl, job);
    }
}

}  // namespace

void CPDLInit::EnforceColorRestriction(CApiHostDevice& device, JobSettings* job, const MdBase& model) {
    if (!job || !model.TakesColorInPjl() || job->OverridesColorRestriction()) return;
    if (job->AsksMono() || OrBlank(DriverOf(device)).IsColorRestricted()) job->ForceMono();
}

void CPDLInit::SendColorLines(CApiHostDevice& device) const {
    // The colour block of the header reads the job-record list's block.
    JobSettings* job = JobSettingsOf(device);
    EnforceColorRestriction(device, job, OrBlank(ModelRecordOf(device)));
    if (!job) return;
    PjlWriter pjl(device);
    if (m_nPdlId == PdlId::None || m_nPdlId == PdlId::ColorPcl) {
        SendPJL_SETKCOLORMODE(pjl, *job, OrBlank(DriverOf(device)));
    }
    SendPJL_SETKGLOSS(pjl, *job);
    // A job that may not print in colour is monochrome by now.
    if (job->HasColorAdjust() && job->Color() != ColorMode::Mono) SendAdjustments(pjl, *job);
}

void CPDLInit::SendPJL_SETKCOLORPRODUCT(CApiHostDevice& device) {
    const JobSettings* job = JobSettingsOf(device);
    const MdBase* model = ModelRecordOf(device);
    if (!job || !model) return;
    const bool newer =
        model->HasNewColorProductNames() && (job->Preset() != ColorPreset::ChinaRed || job->bChinaRedAllowed != 0);
    for (const PresetNames& names : kPresets) {
        if (names.preset == job->Preset()) PjlWriter(device).Set("KCOLORPRODUCT", newer ? names.newer : names.older);
    }
}

}  // namespace pcl5e
