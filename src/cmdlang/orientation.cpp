// Which way up a page goes onto its sheet. A finisher staples and punches at fixed places, so it is the page that is
// turned until they meet the edge that the user chose.
#include "host/job_rules.h"
#include "module/pdl_init.h"

namespace pcl5e {
namespace {

using enum PclOrientation;

// By half a turn.
PclOrientation TurnedIf(bool turn, PclOrientation orientation) {
    return static_cast<PclOrientation>(static_cast<u8>(orientation) ^ (turn ? 2 : 0));
}

// A row of a table: the answers for a portrait and for a landscape page.
struct Row {
    PclOrientation portrait;
    PclOrientation landscape;
};

// What the tables ask about a page and its sheet.
struct Sheet {
    const JobSettings& job;
    bool portrait;
    bool longEdgeFed;
    bool duplex;

    PclOrientation Pick(Row row) const { return portrait ? row.portrait : row.landscape; }

    bool ChosenForPortrait() const { return job.EdgeChosenFor() == EdgePosition::Portrait; }
    bool ChosenForLandscape() const { return job.EdgeChosenFor() == EdgePosition::Landscape; }

    // The edge that a job of mixed sizes names for this paper.
    FinishEdge MixedEdge() const { return longEdgeFed ? job.SmallPaperEdge(portrait) : job.LargePaperEdge(portrait); }

    // One answer for paper fed long edge first; for other paper one for a single page, and two for the N-up layouts.
    struct ByFeed {
        PclOrientation longEdge;
        PclOrientation single;
        PclOrientation nupAlternate;
        PclOrientation nup;
    };
    PclOrientation Pick(ByFeed answers) const {
        if (longEdgeFed) return answers.longEdge;
        if (!job.IsNup()) return answers.single;
        return job.HasAlternateNupLayout() ? answers.nupAlternate : answers.nup;
    }

    // The three that several tables share; they differ only in the answer for paper fed long edge first.
    PclOrientation PortraitOnLongEdge(PclOrientation whenLongEdgeFed) const {
        return Pick({whenLongEdgeFed, Portrait, Portrait, ReversePortrait});
    }
    PclOrientation LandscapeOnLongEdge(PclOrientation whenLongEdgeFed) const {
        return Pick({whenLongEdgeFed, ReverseLandscape, ReverseLandscape, Landscape});
    }
    PclOrientation LandscapeOnOppositeEdge(PclOrientation whenLongEdgeFed) const {
        return Pick({whenLongEdgeFed, Landscape, Landscape, ReverseLandscape});
    }

    bool FollowsBinding() const { return job.TurnsWithBinding() && job.HasOnePagePerSheet(); }
    bool IsRotated() const { return job.IsRotated180() && job.HasOnePagePerSheet(); }
    bool TurnsFor(Binding binding) const { return FollowsBinding() && duplex && job.BindingEdge() == binding; }

    // With a finishing edge, the page turns when it is bound along an edge of the same length.
    bool TurnsWithEdge() const {
        const FinishEdge edge = job.MainEdge(portrait);
        if (edge > FinishEdge::Mixed) return false;
        return TurnsFor(IsLongEdge(edge) ? Binding::LongEdge : Binding::ShortEdge);
    }

    bool TurnsWithoutEdge() const { return FollowsBinding() ? TurnsFor(Binding::ShortEdge) : IsRotated(); }
};

Sheet SheetOf(CApiHostDevice& device, const JobSettings& job) {
    return {.job = job,
            .portrait = PageOrientationKind(device) == OrientationKind::Portrait,
            .longEdgeFed = CPDLInit::IsLongEdgeFeedPaper(device),
            .duplex = IsDuplexJob(device)};
}

PclOrientation PortraitReversedIf(bool reversed) {
    return reversed ? ReversePortrait : Portrait;
}

PclOrientation LandscapeReversedIf(bool reversed) {
    return reversed ? ReverseLandscape : Landscape;
}

// The tables for a job with a finishing edge follow. This is the one for punching; the others name only the rows in
// which they differ from it.
Row PunchRow(const Sheet& sheet) {
    switch (sheet.job.Edge()) {
        case FinishEdge::Long: return {sheet.PortraitOnLongEdge(Portrait), sheet.LandscapeOnLongEdge(ReverseLandscape)};
        case FinishEdge::OppositeLong:
            return {sheet.ChosenForPortrait() ? sheet.PortraitOnLongEdge(Portrait) : Portrait,
                    sheet.ChosenForLandscape() ? sheet.LandscapeOnOppositeEdge(ReverseLandscape) : Landscape};
        case FinishEdge::Short: return {Portrait, ReverseLandscape};
        case FinishEdge::OppositeShort: return {PortraitReversedIf(sheet.ChosenForPortrait()), Landscape};
        case FinishEdge::Mixed:
            return {PortraitReversedIf(sheet.MixedEdge() == FinishEdge::OppositeShort),
                    LandscapeReversedIf(sheet.MixedEdge() == FinishEdge::Short)};
    }
    return {Portrait, Landscape};
}

Row UpperLeftStapleRow(const Sheet& sheet) {
    Row row = PunchRow(sheet);
    switch (sheet.job.Edge()) {
        case FinishEdge::Long:
            row.landscape = sheet.LandscapeOnLongEdge(LandscapeReversedIf(sheet.ChosenForLandscape()));
            break;
        case FinishEdge::OppositeLong:
            if (sheet.ChosenForPortrait()) row.landscape = ReverseLandscape;
            break;
        case FinishEdge::Mixed:
            row.landscape = LandscapeReversedIf(
                sheet.ChosenForLandscape() ? sheet.MixedEdge() != FinishEdge::OppositeShort
                                           : IsOneOf(sheet.MixedEdge(), {FinishEdge::OppositeLong, FinishEdge::Short}));
            break;
        default: break;
    }
    return row;
}

Row UpperRightStapleRow(const Sheet& sheet) {
    switch (sheet.job.Edge()) {
        case FinishEdge::Long:
            return {sheet.PortraitOnLongEdge(ReversePortrait),
                    sheet.LandscapeOnLongEdge(LandscapeReversedIf(!sheet.ChosenForLandscape()))};
        case FinishEdge::OppositeLong:
            return {sheet.ChosenForPortrait() ? sheet.PortraitOnLongEdge(ReversePortrait) : Portrait,
                    sheet.ChosenForLandscape() ? sheet.LandscapeOnOppositeEdge(Landscape) : Landscape};
        case FinishEdge::Mixed:
            return {PortraitReversedIf(sheet.MixedEdge() != FinishEdge::Short),
                    LandscapeReversedIf(sheet.MixedEdge() ==
                                        (sheet.ChosenForLandscape() ? FinishEdge::Short : FinishEdge::Long))};
        default: return PunchRow(sheet);
    }
}

Row TwoStaplesRow(const Sheet& sheet) {
    switch (sheet.job.Edge()) {
        case FinishEdge::OppositeShort: return {ReversePortrait, Landscape};
        case FinishEdge::Mixed: return PunchRow(sheet);
        default: return {Portrait, ReverseLandscape};
    }
}

// For a job that neither staples nor punches on a newer finisher.
Row PlainRow(const Sheet& sheet) {
    Row row = PunchRow(sheet);
    switch (sheet.job.Edge()) {
        case FinishEdge::Long: row.landscape = sheet.LandscapeOnLongEdge(Landscape); break;
        case FinishEdge::OppositeLong:
            row.portrait = sheet.ChosenForPortrait()
                               ? sheet.Pick({ReversePortrait, Portrait, ReversePortrait, Portrait})
                               : ReversePortrait;
            break;
        case FinishEdge::Mixed:
            if (sheet.longEdgeFed && sheet.MixedEdge() == FinishEdge::OppositeLong) {
                row = {ReversePortrait, ReverseLandscape};
            }
            break;
        default: break;
    }
    return row;
}

PclOrientation WithEdge(const Sheet& sheet, Row row) {
    return TurnedIf(sheet.TurnsWithEdge(), sheet.Pick(row));
}

PclOrientation WithoutEdge(const Sheet& sheet, PclOrientation landscape) {
    return TurnedIf(sheet.TurnsWithoutEdge(), sheet.Pick(Row{Portrait, landscape}));
}

// `headerKind` is the orientation for which the job header chose the stapler, if it has chosen one.
PclOrientation StapledOrientation(const Sheet& sheet, const MdBase& model, OrientationKind headerKind) {
    const bool hasEdge = UsesFinishEdge(sheet.job, model);
    switch (sheet.job.Staple()) {
        case StaplePosition::UpperLeft:
            if (hasEdge) return WithEdge(sheet, UpperLeftStapleRow(sheet));
            return WithoutEdge(sheet, LandscapeReversedIf(model.Id() != ModelId{3, 56}));
        case StaplePosition::TwoStaples:
            if (hasEdge) return sheet.Pick(TwoStaplesRow(sheet));
            return TurnedIf(sheet.IsRotated(), sheet.Pick(Row{Portrait, ReverseLandscape}));
        case StaplePosition::UpperRight:
            if (hasEdge) return WithEdge(sheet, UpperRightStapleRow(sheet));
            return WithoutEdge(
                sheet, LandscapeReversedIf(sheet.ChosenForLandscape() ? headerKind == OrientationKind::Portrait
                                                                      : headerKind != OrientationKind::Landscape));
        default: return Portrait;
    }
}

// The side trays of three models take the sheet the other way round.
bool SideTrayTurnsSheet(const MdBase& model, const OutputOptionRecord* option) {
    return model.HasWideSeries() && IsOneOf(model.Id(), {{2, 25}, {1, 28}, {1, 29}}) && option &&
           option->IsFaceDownSideTray();
}

bool FlipsLargePaper(CApiHostDevice& device) {
    const DriverSettings* driver = DriverOf(device);
    const PaperRecord* paper = SelectedPaperOf(device);
    return driver && driver->FlipsLargePaper() && paper &&
           IsOneOf(paper->PaperCode(), {Paper::Tabloid, Paper::Ledger, Paper::A3, Paper::B4, Paper::Size8K});
}

}  // namespace

PclOrientation CPDLInit::GetPclOrientation(CApiHostDevice& device) {
    const JobSettings* job = CurrentJobOf(device);
    if (!job) return PageOrientationKind(device) == OrientationKind::Portrait ? Portrait : Landscape;
    if (job->ForcesPortrait()) return Portrait;

    const Sheet sheet = SheetOf(device, *job);
    const MdBase* model = ModelRecordOf(device);
    if (model && UsesFinishEdge(*job, *model)) {
        return TurnedIf(SideTrayTurnsSheet(*model, OutputOptionOf(device)), WithEdge(sheet, PlainRow(sheet)));
    }
    const bool staplesFarCorner =
        job->HasStapleOn() && !job->HasFinishEdge() && job->Staple() == StaplePosition::UpperRight && sheet.longEdgeFed;
    const Row row{PortraitReversedIf(staplesFarCorner), LandscapeReversedIf(FlipsLargePaper(device))};
    return TurnedIf(job->IsRotated180(), sheet.Pick(row));
}

PclOrientation CPDLInit::GetPclOrientationFinishing(CApiHostDevice& device) const {
    const JobSettings* job = CurrentJobOf(device);
    const MdBase* model = ModelRecordOf(device);
    if (!job || !model) return GetPclOrientation(device);
    if (job->ForcesPortrait()) return Portrait;

    const Sheet sheet = SheetOf(device, *job);
    if (job->IsStapling()) return StapledOrientation(sheet, *model, m_nStapleOrientation);
    if (!job->IsPunching()) return Portrait;
    return UsesFinishEdge(*job, *model) ? WithEdge(sheet, PunchRow(sheet)) : WithoutEdge(sheet, ReverseLandscape);
}

PclOrientation CPDLInit::DecideOrientation(CApiHostDevice& device) const {
    return IsTurnedForFinisher(device) ? GetPclOrientationFinishing(device) : GetPclOrientation(device);
}

}  // namespace pcl5e
