// What is done to the sheets: the VERBALINE commands for staples, holes and booklets.
#include <optional>

#include "cmdlang/verbaline_gate.h"
#include "host/job_rules.h"

namespace pcl5e {
namespace {

// STPL and PNCH without a number leave the choice to the finisher.
constexpr i32 kFinishersChoice = 0;

// Tells three cases apart: no value sends nothing, 0 sends the bare command, and another number
// goes out as its parameter. Returning 0 where no value is meant would therefore still staple or
// punch.
void SendChoice(CApiHostDevice& device, VerbalineLiteral mnemonic, std::optional<i32> number) {
    if (!number) return;
    if (*number == kFinishersChoice) return VerbalineOf(device).Command(mnemonic);
    VerbalineOf(device).Command(mnemonic, {*number});
}

// Staplers 1 and 2 are fixed in the finisher: which corner each meets depends on how paper and page lie.
std::optional<i32> CornerStapler(bool upperLeft, Paper paper, bool landscape) {
    if (!IsFinisherPaper(paper)) return std::nullopt;
    // True when the paper is short and the page landscape, or when neither holds. For short paper
    // on a portrait page it is false, so the upper left corner gets stapler 2 and the upper right
    // stapler 1. Turning the page to landscape exchanges them.
    const bool firstIsUpperLeft = IsShortPaper(paper) == landscape;
    return upperLeft == firstIsUpperLeft ? 1 : 2;
}

// Numbers from 50 up name a place on the page and do not depend on the paper. 1 to 3 are given for
// finisher papers alone; for other papers there is no value, and so no command.
std::optional<i32> StapleNumber(StaplePosition position, bool namedCorners, Paper paper, bool landscape) {
    switch (position) {
        case StaplePosition::UpperLeft: return namedCorners ? 50 : CornerStapler(true, paper, landscape);
        case StaplePosition::UpperRight: return namedCorners ? 51 : CornerStapler(false, paper, landscape);
        case StaplePosition::TwoStaples:
            if (IsFinisherPaper(paper) && paper != Paper::Folio) return 3;
            return std::nullopt;
        case StaplePosition::TwoLeft: return 52;
        case StaplePosition::TwoRight: return 53;
        case StaplePosition::TwoUpper: return 54;
        // Saddle stitching does not get this far, as SendVerbalineSTPL handles it before asking
        // for a number.
        default: return kFinishersChoice;
    }
}

// The last digit is the unit's hole pattern, 1 main and 2 sub; a digit before it is the edge.
std::optional<i32> PunchNumber(PunchMode mode, PunchUnit unit, bool onePattern) {
    // On a unit with two or three holes, three is the main pattern and two the sub pattern. That
    // is why two holes are 2 there but 1 on a unit with two or four.
    const bool twoHolesAreSub = unit == PunchUnit::TwoOrThreeHoles;
    switch (mode) {
        case PunchMode::Default: return kFinishersChoice;
        case PunchMode::TwoHoles:
            // A unit that has a single pattern needs no number, nor does a tray with one pattern.
            // A unit not listed here cannot be asked for two holes, and the command is dropped.
            switch (unit) {
                case PunchUnit::TwoHoles: return kFinishersChoice;
                case PunchUnit::TwoOrThreeHoles: return onePattern ? kFinishersChoice : 2;
                case PunchUnit::TwoOrFourHoles: return 1;
                default: return std::nullopt;
            }
        case PunchMode::ThreeHoles: return onePattern ? kFinishersChoice : 1;
        case PunchMode::FourHoles: return unit == PunchUnit::FourHoles ? kFinishersChoice : 2;
        // These three modes name an edge and leave the pattern to the unit: left is 52 on a unit
        // with two or three holes and 51 on another. The Main and Sub modes below fix both digits
        // themselves.
        case PunchMode::Left: return twoHolesAreSub ? 52 : 51;
        case PunchMode::Right: return twoHolesAreSub ? 62 : 61;
        case PunchMode::Upper: return twoHolesAreSub ? 72 : 71;
        case PunchMode::LeftMain: return 51;
        case PunchMode::RightMain: return 61;
        case PunchMode::UpperMain: return 71;
        case PunchMode::LeftSub: return 52;
        case PunchMode::RightSub: return 62;
        case PunchMode::UpperSub: return 72;
    }
    // Reached for a mode outside the cases above; no command is sent.
    return std::nullopt;
}

u32 PageStapleCount(CApiHostDevice& device) {
    return OrBlank(device.GetPageInfo()).wPageStapleCount;
}

}  // namespace

// Serves the models that do not take finishing in PJL; SendVerbalineSTPC makes the opposite test,
// so a model gets its staple commands from one of the two.
void CPDLInit::SendVerbalineSTPL(CApiHostDevice& device) {
    const JobSettings* job = JobSettingsOf(device);
    const MdBase* model = ModelRecordOf(device);
    if (!job || !job->IsStapling() || !model || model->TakesFinishingInPjl()) return;
    const PaperRecord* paper = SelectedPaperOf(device, job);
    // A job with mixed binding needs both flags of the paper, other jobs just the first. A paper
    // that is not found rules out stapling.
    if (!paper || !paper->bStapleable || (job->IsMixedBinding() && !paper->bStapleableMixed)) return;

    // Saddle stitching replaces STPL by a staple count and a fold. The count goes out even when it
    // is 0, unlike in SendVerbalineSTPC.
    if (job->Staple() == StaplePosition::Saddle) {
        VerbalineWriter out = VerbalineOf(device);
        out.Command("STPC", {PageStapleCount(device)});
        out.Command("FOLD");
        return;
    }
    const OutputTrayRecord* tray = SelectedOutputTrayOf(device, job);
    const bool namedCorners = tray && tray->StaplesNamedCorners();
    // An unknown paper is treated as Custom, which matters to the positions whose number depends
    // on the paper.
    const Paper paperCode = KnownJobPaperCode(device, *job).value_or(Paper::Custom);
    SendChoice(device, "STPL", StapleNumber(job->Staple(), namedCorners, paperCode, IsLandscapePage(device)));
}

void CPDLInit::SendVerbalinePNCH(CApiHostDevice& device) {
    const JobSettings* job = JobSettingsOf(device);
    const DriverSettings* driver = DriverOf(device);
    if (!job || !job->IsPunching() || !driver) return;
    const OutputTrayRecord* tray = SelectedOutputTrayOf(device, job);
    // Without a tray record the tray counts as having more than one pattern, so the number is sent
    // where the unit needs one.
    SendChoice(device, "PNCH", PunchNumber(job->Punch(), driver->Punch(), tray && tray->HasOneHolePattern()));
}

void CPDLInit::SendVerbalineSTPC(CApiHostDevice& device) {
    const JobSettings* job = JobSettingsOf(device);
    const MdBase* model = ModelRecordOf(device);
    if (!job || !job->IsStapling() || !model || !model->TakesFinishingInPjl()) return;

    // The model decides which of the job's two counts applies. Saddle stitching overrides either
    // with the count of the page, and a final count of 0 sends no command.
    u32 count = model->TakesJobStapleCount() ? job->JobStapleCount() : job->StapleCount();
    if (job->Staple() == StaplePosition::Saddle) count = PageStapleCount(device);
    if (count != 0) VerbalineOf(device).Command("STPC", {count});
}

void CPDLInit::SendVerbalineBKLT(CApiHostDevice& device) {
    const JobSettings* job = JobSettingsOf(device);
    const MdBase* model = ModelRecordOf(device);
    const DriverSettings* driver = DriverOf(device);
    if (!job || !job->IsBooklet() || !model || !driver) return;
    // The printer has to hold all the pages to reorder them, and to print on both sides.
    if (!driver->HasStorageOrCollationDevice() || !(driver->HasDuplexOption() || model->HasDuplexUnit())) return;

    // An opening that is neither left nor right sends no command.
    if (job->BookletOpening() == BookletDirection::LeftEdge) VerbalineOf(device).Command("BKLT", {1});
    if (job->BookletOpening() == BookletDirection::RightEdge) VerbalineOf(device).Command("BKLT", {2});
}

}  // namespace pcl5e
