// The VERBALINE commands for how the page is rendered: image refinement, and the colour settings of the models that
// do not take them in PJL.
#include <algorithm>
#include <iterator>

#include "cmdlang/verbaline_gate.h"
#include "host/job_rules.h"

namespace pcl5e {
namespace {

// The parameter of CMOD.
enum PrinterColorMode : i32 { kMono = 0, kColor = 1, kQuickColor = 2 };

VerbalineValue Level(f32 value) {
    return VerbalineValue::Real(value, 6);
}

// An automatic job is settled by ResolvesToMono. Every mode without a case of its own, dual colour
// among them, counts as colour here.
PrinterColorMode PrinterColorModeOf(const JobSettings& job) {
    switch (job.Color()) {
        case ColorMode::QuickColor: return kQuickColor;
        case ColorMode::Mono: return kMono;
        case ColorMode::Automatic: return job.ResolvesToMono() ? kMono : kColor;
        default: return kColor;
    }
}

// A driver limited to mono overrides the job's mode and sends CMOD 0 alone. On a model without the
// quick-colour command CMOD carries all three values, so a quick-colour job goes out there as CMOD
// 2. The test against DualColor further down relies on the order of the ColorMode values.
void SendVerbalineCMOD(VerbalineWriter& out, const JobSettings& job, const MdBase& model,
                       const DriverSettings& driver) {
    const PrinterColorMode mode = driver.IsMonoOnly() ? kMono : PrinterColorModeOf(job);
    if (driver.IsMonoOnly() || !model.HasQuickColorCommand()) return out.Command("CMOD ", {mode});

    // These models have no command for dual colour or the modes beyond it.
    if (job.Color() >= ColorMode::DualColor) return;
    // Here quick colour is split over two commands: a quick-colour job sends CMOD 1 and QCLR 1, a
    // colour job CMOD 1 and QCLR 0, a mono job CMOD 0 and QCLR 0. QCLR goes out even when it is 0.
    out.Command("CMOD ", {mode == kMono ? kMono : kColor});
    out.Command("QCLR ", {mode == kQuickColor ? 1 : 0});
}

// A coordinate outside 0 to 1 is no colour, and goes out as 0.
VerbalineValue Chromaticity(i32 thousandths) {
    // Both ends are valid: 0 gives 0, 313 gives 0.313 and 1000 gives 1, while -1 and 1001 both
    // give 0.
    return VerbalineValue::Real(thousandths >= 0 && thousandths <= 1000 ? thousandths / 1000.0 : 0, 3);
}

// A block of its own, written while the job block is still open.
void SendVerbalineCustomSMNT(VerbalineWriter& out, const JobSettings& job) {
    constexpr u32 kMeasuredMonitor = 5;  // the variants below it are the printer's own monitor profiles
    constexpr i32 kWhitePoints[] = {5000, 5500, 6000, 6500, 7500, 9300};
    constexpr i32 kLeastGamma = 10;

    // The job counts variants from 0 and the command from 1, so variants 0 to 4 go out as 1 to 5.
    // Variant 5 goes on to send measured values, and one above it sends nothing.
    const u32 variant = job.CustomMatchingVariant();
    if (variant < kMeasuredMonitor) return out.Block("SMNT", {variant + 1});
    if (variant > kMeasuredMonitor) return;

    // An index past the end of the table falls back to its first entry, 5000.
    const i32 whitePoint = kWhitePoints[job.WhitePointIndex() < std::size(kWhitePoints) ? job.WhitePointIndex() : 0];
    const auto value = [&job](size_t index) { return Chromaticity(job.nCustomMatching[index]); };
    // The job holds gamma in tenths: 22 gives 2.2, and 5 is raised to 10 and gives 1.0. The value
    // is widened first because std::max needs both arguments to be of one type.
    const f64 gamma = std::max(i32{job.nCustomGamma}, kLeastGamma) / 10.0;
    // The order is fixed: the number 7, the white point, the six chromaticity values as the job
    // stores them, then gamma.
    out.Block("SMNT", {7, whitePoint, value(0), value(1), value(2), value(3), value(4), value(5),
                       VerbalineValue::Real(gamma, 1)});
}

// Shared by the table, its fallback and SendVerbalineSMNT0, so that all three send the same
// number.
constexpr i32 kMatchingOff = 0;

// The job's mode is an index into the table, not the number sent: mode 1 goes out as 2 and mode 2
// as 1. A mode past the table goes out as off. Custom matching takes a block instead of this
// command.
void SendVerbalineSMNT(VerbalineWriter& out, const JobSettings& job) {
    constexpr i32 kByMatchingMode[] = {kMatchingOff, 2, 1, 3, 4, 5};

    if (job.HasCustomMatching()) return SendVerbalineCustomSMNT(out, job);
    const u32 mode = job.MatchingMode();
    out.Command("SMNT ", {mode < std::size(kByMatchingMode) ? kByMatchingMode[mode] : kMatchingOff});
}

void SendVerbalineSMNT0(VerbalineWriter& out) {
    out.Command("SMNT ", {kMatchingOff});
}

// The job wants no matching command: the printer keeps the matching it has.
void SendVerbalineNoMatching(VerbalineWriter&) {}

// The first condition that holds decides, so a selected mode wins over the other two. When none
// holds, nothing is sent, just as for an omitted command.
void SendVerbalineMatching(VerbalineWriter& out, const JobSettings& job) {
    if (job.SelectsMatchingMode()) {
        SendVerbalineSMNT(out, job);
    } else if (job.OmitsMatchingCommand()) {
        SendVerbalineNoMatching(out);
    } else if (job.HasMatchingOff()) {
        SendVerbalineSMNT0(out);
    }
}

void SendVerbalineMCLR(VerbalineWriter& out) {
    out.Command("MCLR ", {2});
}

void SendVerbalineGLOS(VerbalineWriter& out, const JobSettings& job) {
    out.Command("GLOS ", {job.HasHighGloss() ? 1 : 0});
}

// The values of one command, numbered from `first`.
void SendLevels(VerbalineWriter& out, VerbalineLiteral mnemonic, i32 first, std::initializer_list<f32> values) {
    // The number goes up with each value, so the order of the list decides which setting a value
    // reaches.
    for (const f32 value : values) out.Command(mnemonic, {first++, Level(value)});
}

// A master hue is one command under number 0. Separate hues are six, numbered 1 for red to 6 for
// magenta in the order listed, with yellow between red and green.
void SendVerbalineHUE(VerbalineWriter& out, const JobSettings& job) {
    if (job.Hue() == HueMode::None) return;
    if (job.Hue() == HueMode::Master) return out.Command("HUE ", {0, job.nHue});
    SendLevels(out, "HUE ", 1,
               {job.fHueRed, job.fHueYellow, job.fHueGreen, job.fHueCyan, job.fHueBlue, job.fHueMagenta});
}

void SendVerbalineCRES(VerbalineWriter& out) {
    out.Command("CRES");
}

void SendVerbalineGRAY(VerbalineWriter& out, const JobSettings& job) {
    out.Command("GRAY ", {job.HasGrayOption() ? 1 : 0});
}

// LGHT serves two settings, told apart by its first parameter: 1 for contrast here, 0 for
// lightness in SendVerbalineLGHT0.
void SendVerbalineLGHT1(VerbalineWriter& out, const JobSettings& job) {
    out.Command("LGHT ", {1, Level(job.fContrast)});
}

void SendVerbalineLGHT0(VerbalineWriter& out, const JobSettings& job) {
    out.Command("LGHT ", {0, Level(job.fLightness)});
}

void SendVerbalineSATU(VerbalineWriter& out, const JobSettings& job) {
    out.Command("SATU ", {Level(job.fSaturation)});
}

// Numbered from 0, unlike the separate hues: red 0, green 1, blue 2.
void SendVerbalineRGBL(VerbalineWriter& out, const JobSettings& job) {
    SendLevels(out, "RGBL ", 0, {job.fRgbLevelRed, job.fRgbLevelGreen, job.fRgbLevelBlue});
}

// CRES goes out first and without a condition, so a job with no adjustments, or a mono one, still
// sends it. The kind of adjustment then picks one of two sets, and another kind adds nothing.
void SendVerbalineColorAdjust(VerbalineWriter& out, const JobSettings& job) {
    SendVerbalineCRES(out);
    if (!job.ResolvesToMono()) SendVerbalineGRAY(out, job);
    if (!job.HasColorAdjust() || job.Color() == ColorMode::Mono) return;

    if (job.ColorAdjust() == ColorAdjustKind::HueLightnessSaturation) {
        SendVerbalineLGHT1(out, job);
        SendVerbalineLGHT0(out, job);
        SendVerbalineSATU(out, job);
        SendVerbalineHUE(out, job);
    } else if (job.ColorAdjust() == ColorAdjustKind::RgbLevels) {
        SendVerbalineRGBL(out, job);
    }
}

}  // namespace

void CPDLInit::SendVerbalineSIR(CApiHostDevice& device) {
    const JobSettings* job = JobSettingsOf(device);
    const MdBase* model = CurrentModelOf(device);
    if (!job || !model || !model->TakesImageRefinement()) return;
    VerbalineOf(device).Command("SIR", {job->WantsImageRefinement() ? 2 : 0});
}

void CPDLInit::SendVerbalineSCG(CApiHostDevice& device) {
    VerbalineOf(device).Command("SCG");
}

// Without a job or a model nothing is sent; without driver settings CMOD alone is left out.
// Matching and MCLR are for jobs that do not resolve to mono.
void CPDLInit::SendVerbalineColorSettings(CApiHostDevice& device) {
    const JobSettings* job = JobSettingsOf(device);
    const MdBase* model = ModelRecordOf(device);
    if (!job || !model) return;

    VerbalineWriter out = VerbalineOf(device);
    if (const DriverSettings* driver = DriverOf(device)) SendVerbalineCMOD(out, *job, *model, *driver);
    if (!job->ResolvesToMono()) {
        SendVerbalineMatching(out, *job);
        if (job->HasColorModeVariant()) SendVerbalineMCLR(out);
    }
    // Kept outside the mono test above, so mono jobs reach GLOS and CRES too.
    if (model->TakesColorAdjustment()) {
        SendVerbalineGLOS(out, *job);
        SendVerbalineColorAdjust(out, *job);
    }
}

}  // namespace pcl5e
