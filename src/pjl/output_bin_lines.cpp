// Where the sheets of a job are delivered, on the current device family.
#include <algorithm>

#include "host/records.h"
#include "module/pdl_init.h"
#include "pjl/pjl_line.h"
#include "support/numbers.h"

namespace pcl5e {
namespace {

constexpr const char* kUpper = "UPPER";
constexpr const char* kLower = "LOWER";
constexpr const char* kOption = "OPTIONFACEDOWN";
constexpr u32 kLastTray = 7;

struct FixedBin {
    std::string_view word;
    std::initializer_list<u16> outputTypes;
};

// The output options that stand for one bin, whatever the job.
constexpr FixedBin kFixedBins[] = {
    {kLower, {2, 3, 17, 24, 28, 32, 45}},
    {kOption, {4, 7, 25, 29, 33, 59, 60, 63}},
    {"STACKER", {21}},
    {"KMAILBOXFACEUP", {26, 35, 36, 37, 38, 39}},
    {"KMAILBOXFACEDOWN", {27, 40, 41, 42, 43, 44}},
    {"KOPTIONSUBFACEUP", {30, 48}},
    {"KOPTIONSUBFACEDOWN", {31, 72}},
    {"KTRAY1FACEUP", {49}},
    {"KTRAY2FACEUP", {50}},
    {"KTRAY3FACEUP", {51}},
    {"KTRAY4FACEUP", {52}},
    {"KTRAY5FACEUP", {53}},
    {"KTRAY1FACEDOWN", {54, 64}},
    {"KTRAY2FACEDOWN", {55, 65}},
    {"KTRAY3FACEDOWN", {56, 66}},
    {"KTRAY4FACEDOWN", {57, 67}},
    {"KTRAY5FACEDOWN", {58, 68}},
    {"KBOOKLET", {69}},
    {"KOPTIONSUB2FACEUP", {70}},
    {"KOPTIONSUB2FACEDOWN", {71, 74, 75}},
    {"KJOBSEPARATOR2FACEDOWN", {73}},
};

std::string_view FixedBinWord(u16 outputType) {
    for (const FixedBin& bin : kFixedBins) {
        if (IsOneOf(outputType, bin.outputTypes)) return bin.word;
    }
    return kUpper;
}

std::string TrayWord(u32 tray, const char* side) {
    return "KTRAY" + Decimal(std::min(tray, kLastTray)) + side;
}

// For a finisher with two stacks, of which `finishingStack` takes what is stapled or punched.
const char* StackWord(const char* finishingStack, const OutputOptionRecord& option, const JobSettings& job,
                      const MdBase& model) {
    if (job.HasStapleOutput() || job.HasFinishingOutput()) return finishingStack;
    if (option.SelectsOptionStack()) return kOption;
    if (option.SelectsLowerStack()) return kLower;
    return model.HasFinisherBins() ? "" : finishingStack;
}

// Empty when the bin is left to the printer, or is chosen by a VERBALINE command. `model` is the current model data,
// which the host asks this writer to read for the face-down tray and the series.
std::string BinWord(const OutputOptionRecord& option, const JobSettings& job, const MdBase& model) {
    const char* chosenStack = job.UsesLowerStack() ? kLower : kOption;
    switch (option.Type()) {
        case OutputType::MailboxStapler: return job.HasMailbox() ? "" : chosenStack;
        case OutputType::TwinStacker: return chosenStack;
        case OutputType::FinisherWithTray:
            if (!job.HasFaceDownTray() || model.wOutputBinVariant == 0 || job.HasStapleOutput()) return kOption;
            return TrayWord(model.wOutputBinVariant, "FACEDOWN");
        case OutputType::MailboxSorter: return option.SortsCopiesItself() ? "" : kOption;
        case OutputType::Finisher:
        case OutputType::FinisherAlt: return StackWord(kOption, option, job, model);
        case OutputType::LowerFinisher: return StackWord(kLower, option, job, model);
        case OutputType::FaceUpMailbox: return job.HasMailbox() ? TrayWord(job.MailboxNumber(), "FACEUP") : "";
        case OutputType::FaceDownMailbox: return job.HasMailbox() ? TrayWord(job.MailboxNumber(), "FACEDOWN") : "";
        default: return std::string(FixedBinWord(option.wOutputType));
    }
}

}  // namespace

void CPDLInit::SendPJL_SETOUTBIN(CApiHostDevice& device) {
    const OutputOptionRecord& option = OrBlank(OutputOptionOf(device));
    if (!option.IsChosen()) return;
    SetModelClass(device);
    if (!OrBlank(ModelRecordOf(device)).TakesFinishingInPjl() || (option.IsBookletTray() && !m_bNewModelFeatures))
        return;

    const std::string bin = BinWord(option, OrBlank(CurrentJobOf(device)), OrBlank(CurrentModelOf(device)));
    if (!bin.empty()) PjlWriter(device).Set("OUTBIN", bin);
}

void CPDLInit::SendPJL_SETKROTATEDCOLLATION(CApiHostDevice& device) {
    if (OrBlank(JobSettingsOf(device)).HasRotatedCollation() && OrBlank(ModelRecordOf(device)).TakesFinishingInPjl()) {
        PjlWriter(device).Switch("KROTATEDCOLLATION", true);
    }
}

}  // namespace pcl5e
