// Folding, stapling and punching on the current device family, whose finishers come in two generations.
// A finisher names places by the way the paper travels through it, so the same corner of the page has different
// words for different papers, orientations and binding edges.
#include "host/job_rules.h"
#include "module/pdl_init.h"
#include "pjl/pjl_line.h"

namespace pcl5e {
namespace {

enum class Place { One, Opposed, Front, Back, Side };

constexpr Place Opposite(Place place) {
    switch (place) {
        case Place::One: return Place::Opposed;
        case Place::Opposed: return Place::One;
        case Place::Front: return Place::Back;
        case Place::Back: return Place::Front;
        case Place::Side: break;
    }
    return Place::Side;
}

constexpr std::string_view WordOf(Place place) {
    switch (place) {
        case Place::One: return "ONE";
        case Place::Opposed: return "ONEOPPOSED";
        case Place::Front: return "FRONT";
        case Place::Back: return "BACK";
        case Place::Side: break;
    }
    return "SIDE";
}

// The place for an upper-left staple, or for holes, by the finishing edge of a portrait job. The two long edges
// hold for an edge that was chosen for the job's own orientation, and change sides otherwise.
struct EdgePlaces {
    Place longEdge, oppositeLong, shortEdge, oppositeShort, unknownEdge;
};
constexpr EdgePlaces kOlderStaple{Place::One, Place::Opposed, Place::Opposed, Place::One, Place::One};
constexpr EdgePlaces kNewerStaple{Place::Opposed, Place::One, Place::Opposed, Place::One, Place::One};
constexpr EdgePlaces kHoles{Place::Front, Place::Back, Place::Side, Place::Side, Place::Back};

Place PortraitPlace(const EdgePlaces& places, FinishEdge edge, bool chosenForThisOrientation) {
    switch (edge) {
        case FinishEdge::Long: return chosenForThisOrientation ? places.longEdge : Opposite(places.longEdge);
        case FinishEdge::OppositeLong:
            return chosenForThisOrientation ? places.oppositeLong : Opposite(places.oppositeLong);
        case FinishEdge::Short: return places.shortEdge;
        case FinishEdge::OppositeShort: return places.oppositeShort;
        default: return places.unknownEdge;
    }
}

// Landscape turns every place into its opposite, and so does the upper-right corner.
Place EdgePlace(const EdgePlaces& places, CApiHostDevice& device, const JobSettings& job) {
    const bool portrait = JobOrientationKind(device) == OrientationKind::Portrait;
    const FinishEdge edge = job.MainEdge(portrait);
    const EdgePosition orientation = portrait ? EdgePosition::Portrait : EdgePosition::Landscape;
    Place place = PortraitPlace(places, edge, job.EdgeChosenFor() == orientation);
    if (!portrait) place = Opposite(place);
    return job.IsStapling() && job.Staple() == StaplePosition::UpperRight ? Opposite(place) : place;
}

bool PaperTakesStaples(const PaperRecord& paper, const JobSettings& job) {
    if (!job.IsMixedBinding()) return paper.bStapleable != 0;
    return paper.bStapleableMixed != 0 || (job.HasFinishEdge() && job.Edge() == FinishEdge::Mixed);
}

// One staple in an upper corner, on a finisher of the older generation.
std::string_view OlderCornerWord(CApiHostDevice& device, const JobSettings& job, const MdBase& model,
                                 const OutputOptionRecord& option) {
    const bool left = job.Staple() == StaplePosition::UpperLeft;
    const bool landscape = IsLandscapePage(device);
    const Paper paper = JobPaperCode(device);
    const auto word = [](bool opposed) { return WordOf(opposed ? Place::Opposed : Place::One); };

    if (IsOneOf(option.wOutputType, {29, 33, 40, 41, 42, 43, 44, 64, 65, 66, 67, 68})) {
        return left ? "KUPPERLEFT" : "KUPPERRIGHT";
    }
    if (IsOneOf(option.wOutputType, {16, 25, 28, 30, 31, 32, 54, 55, 56, 57, 58, 59, 60})) {
        if (UsesFinishEdge(job, model)) return WordOf(EdgePlace(kOlderStaple, device, job));
        const bool leftIsOpposed = landscape == IsFedLongEdgeFirst(paper);
        return word(left == leftIsOpposed);
    }
    switch (option.Type()) {
        case OutputType::OffsetStacker: return word(true);
        case OutputType::MailboxStapler: return word(left && landscape);
        case OutputType::Finisher:
        case OutputType::LowerFinisher: return word(left && landscape == IsShortPaper(paper));
        case OutputType::OneCornerStapler: return word(false);
        default: return word(left);
    }
}

std::string_view OlderStapleWord(CApiHostDevice& device, const JobSettings& job, const MdBase& model,
                                 const OutputOptionRecord& option) {
    switch (job.Staple()) {
        case StaplePosition::UpperLeft:
        case StaplePosition::UpperRight: return OlderCornerWord(device, job, model, option);
        case StaplePosition::TwoStaples: return "TWO";
        case StaplePosition::TwoLeft: return "KLEFTTWO";
        case StaplePosition::TwoRight: return "KRIGHTTWO";
        case StaplePosition::TwoUpper: return "KUPPERTWO";
        default: return "DEFAULT";
    }
}

Place NewerCorner(const JobSettings& job, const MdBase& model, bool portrait) {
    if (job.Staple() == StaplePosition::UpperRight) return portrait ? Place::One : Place::Opposed;
    const bool alwaysOpposed = model.ModelClass() == 3 && model.wModelSeries == 56;
    return portrait || alwaysOpposed ? Place::Opposed : Place::One;
}

bool IsCorner(StaplePosition staple) {
    return staple == StaplePosition::UpperLeft || staple == StaplePosition::UpperRight;
}

void SendStaple(CApiHostDevice& device, std::string_view word) {
    PjlWriter pjl(device);
    pjl.Set("STAPLEOPTION", word, PjlEnd::CrLf);
    pjl.Set("FINISH", "STAPLE");
}

// Which of the punch unit's patterns makes that many holes. Empty when it has none, or no number was asked for.
std::string_view HolePatternWord(CApiHostDevice& device, const JobSettings& job) {
    const PunchUnit unit = OrBlank(DriverOf(device)).Punch();
    const bool onePattern = OrBlank(OutputTrayAt(device, job.wOutputTrayIndex)).HasOneHolePattern();
    const PunchMode mode = job.Punch();
    switch (mode) {
        case PunchMode::TwoHoles:
            if (unit == PunchUnit::TwoOrThreeHoles) return onePattern ? "DEFAULT" : "SUB1";
            return unit == PunchUnit::TwoHoles ? "DEFAULT" : unit == PunchUnit::TwoOrFourHoles ? "MAIN" : "";
        case PunchMode::ThreeHoles: return onePattern ? "DEFAULT" : "MAIN";
        case PunchMode::FourHoles:
            return unit == PunchUnit::FourHoles ? "DEFAULT" : unit == PunchUnit::TwoOrFourHoles ? "SUB1" : "";
        default: return "";
    }
}

std::string_view OlderPunchWord(CApiHostDevice& device, const JobSettings& job) {
    const bool sub = OrBlank(DriverOf(device)).Punch() == PunchUnit::TwoOrThreeHoles;
    switch (job.Punch()) {
        case PunchMode::Default: return "DEFAULT";
        case PunchMode::Left: return sub ? "LEFTSUB" : "LEFTMAIN";
        case PunchMode::Right: return sub ? "RIGHTSUB" : "RIGHTMAIN";
        case PunchMode::Upper: return sub ? "UPPERSUB" : "UPPERMAIN";
        case PunchMode::LeftMain: return "LEFTMAIN";
        case PunchMode::RightMain: return "RIGHTMAIN";
        case PunchMode::UpperMain: return "UPPERMAIN";
        case PunchMode::LeftSub: return "LEFTSUB";
        case PunchMode::RightSub: return "RIGHTSUB";
        case PunchMode::UpperSub: return "UPPERSUB";
        default: return HolePatternWord(device, job);
    }
}

void SendPunch(CApiHostDevice& device, std::string_view word) {
    PjlWriter pjl(device);
    if (!word.empty()) pjl.Set("KPUNCHOPTION", word, PjlEnd::CrLf);
    pjl.Set("FINISH", "KPUNCH");
}

void SendPJL_SETKFOLD(CApiHostDevice& device) {
    const JobSettings& job = OrBlank(JobSettingsOf(device));
    const MdBase& model = OrBlank(ModelRecordOf(device));
    if (!model.TakesFinishingInPjl() || !job.IsStapling() || job.HasTwoPartFold() || job.HasThreePartFold()) return;

    const OutputOptionRecord& option = OrBlank(OutputOptionOf(device));
    const bool saddleFold = job.Staple() == StaplePosition::Saddle &&
                            (OrBlank(device.GetPageInfo()).wPageStapleCount != 0 || model.FoldsWhenSaddleStitching());
    if (model.HasReverseFold() && option.IsBookletTray()) {
        PjlWriter(device).Set("FINISH", "KREVERSEFOLD");
    } else if (saddleFold || option.IsFoldTray()) {
        PjlWriter(device).Set("FINISH", "KFOLD");
    }
}

void SendPJL_SETSTAPLEOPTION(CApiHostDevice& device) {
    const JobSettings& job = OrBlank(CurrentJobOf(device));
    const MdBase& model = OrBlank(ModelRecordOf(device));
    const OutputOptionRecord& option = OrBlank(OutputOptionOf(device));
    if (!option.IsChosen() || !job.IsStapling() || !model.TakesFinishingInPjl()) return;
    // What is folded is stitched by the fold line.
    if (job.Staple() == StaplePosition::Saddle || option.IsFoldTray() || option.IsBookletTray()) return;

    const PaperRecord* paper = SelectedPaperOf(device);
    if (paper && PaperTakesStaples(*paper, job)) {
        SendStaple(device, OlderStapleWord(device, job, model, option));
    }
}

void SendPJL_SETSTAPLEOPTION2(CApiHostDevice& device, OrientationKind& stapleOrientation) {
    const JobSettings& job = OrBlank(CurrentJobOf(device));
    const MdBase& model = OrBlank(ModelRecordOf(device));
    if (!OrBlank(OutputOptionOf(device)).IsChosen() || !job.IsStapling()) return;

    if (!IsCorner(job.Staple())) {
        SendStaple(device, job.Staple() == StaplePosition::TwoStaples ? "TWO" : "DEFAULT");
    } else if (UsesFinishEdge(job, model)) {
        SendStaple(device, WordOf(EdgePlace(kNewerStaple, device, job)));
    } else {
        // Kept for the page setup, which turns each page towards the corner named here.
        stapleOrientation = JobOrientationKind(device);
        SendStaple(device, WordOf(NewerCorner(job, model, stapleOrientation == OrientationKind::Portrait)));
    }
}

void SendPJL_SETPUNCHOPTION(CApiHostDevice& device) {
    const JobSettings& job = OrBlank(JobSettingsOf(device));
    const MdBase& model = OrBlank(ModelRecordOf(device));
    if (!OrBlank(OutputOptionOf(device)).IsChosen() || !job.IsPunching()) return;
    if (model.HasFinisher() || !model.IsOlderFamily()) SendPunch(device, OlderPunchWord(device, job));
}

void SendPJL_SETPUNCHOPTION2(CApiHostDevice& device) {
    const JobSettings& job = OrBlank(CurrentJobOf(device));
    if (!OrBlank(OutputOptionOf(device)).IsChosen() || !job.IsPunching()) return;

    // The holes go to the edge that is stapled. Beside staples that the finisher places itself, it places them too.
    const bool twoStaples = job.IsStapling() && job.Staple() == StaplePosition::TwoStaples;
    const bool leftToFinisher = job.IsStapling() && !twoStaples && !IsCorner(job.Staple());
    if (!leftToFinisher && UsesFinishEdge(job, OrBlank(ModelRecordOf(device)))) {
        PjlWriter(device).Set("KPUNCHPOSITION", WordOf(twoStaples ? Place::Side : EdgePlace(kHoles, device, job)));
    }
    const std::string_view pattern = HolePatternWord(device, job);
    SendPunch(device, pattern.empty() && leftToFinisher ? "DEFAULT" : pattern);
}

}  // namespace

void CPDLInit::SendFinishingLines(CApiHostDevice& device) {
    SendPJL_SETKBOOKLET(device);
    if (OrBlank(ModelRecordOf(device)).TakesFinishEdge()) SendFeedEdgeLines(device);
    SendPJL_SETOUTBIN(device);
    SendPJL_SETKFOLD(device);
    if (HasNewFinisher(device)) {
        SendPJL_SETSTAPLEOPTION2(device, m_nStapleOrientation);
        SendPJL_SETPUNCHOPTION2(device);
    } else {
        SendPJL_SETSTAPLEOPTION(device);
        SendPJL_SETPUNCHOPTION(device);
    }
    SendPJL_SETKROTATEDCOLLATION(device);
}

}  // namespace pcl5e
