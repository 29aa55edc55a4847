// Output bins, folds, staples and holes of the current device family, cell by cell.
#include <array>
#include <map>
#include <vector>

#include "tests/pjl/line_rig.h"

namespace pcl5e::test {
namespace {

constexpr auto kOutBin = &CPDLInit::SendPJL_SETOUTBIN;

// The choice of finisher is written to the rig just before the lines are made, so a value that a
// case gave newFinisher has no effect through this helper. It also lets one rig be asked for older
// and newer lines in turn.
std::string FinisherLines(LineRig& r, bool newer, std::initializer_list<std::string_view> heads) {
    r.settings.newFinisher = newer;
    return Only(r.Lines(&CPDLInit::SendFinishingLines), heads);
}
// The generation is a template argument and not a parameter, because Lines and ExpectLines take a
// writer that is called with the rig alone.
template <bool newer>
std::string StapleLines(LineRig& r) {
    // FINISH= also starts the punch and fold lines, so the head has to include STAPLE.
    return FinisherLines(r, newer, {"STAPLEOPTION", "FINISH=STAPLE"});
}
template <bool newer>
std::string PunchLines(LineRig& r) {
    // The head KPUNCH takes in both KPUNCHPOSITION and KPUNCHOPTION.
    return FinisherLines(r, newer, {"KPUNCH", "FINISH=KPUNCH"});
}
std::string FoldLine(LineRig& r) {
    // FINISH=K matches KFOLD and KREVERSEFOLD but would match KPUNCH too, so a fold test must
    // leave the punch setting alone.
    return FinisherLines(r, false, {"FINISH=K"});
}
constexpr auto kOlderStaple = StapleLines<false>;
constexpr auto kNewerStaple = StapleLines<true>;
constexpr auto kOlderPunch = PunchLines<false>;
constexpr auto kNewerPunch = PunchLines<true>;

constexpr const char* kOne = "ONE";
constexpr const char* kOpp = "ONEOPPOSED";

// This is the least that the finishing tests build on: without the first flag the older finishers
// print no staple line, and without the second the newer ones give no punch position. It is a
// function apart from FinisherRig because the common step of ExpectLines gets a plain LineRig.
void AddFinisher(LineRig& r) {
    r.model.dwModelFlags4 = 1;
    r.model.dwModelFlags5 = Mask(17);
    r.SetOutput(16);
}

struct FinisherRig : LineRig {
    FinisherRig() { AddFinisher(*this); }
};

// The option line ends without a space before its line break and the FINISH line with one; the
// comparison is exact, so both endings matter.
std::string Stapled(const std::string& word) {
    return "STAPLEOPTION=" + word + "\r\nFINISH=STAPLE \r\n";
}

// The arguments come in the opposite order to the output, where the position precedes the option.
std::string Punched(const std::string& option, const std::string& position = "") {
    return LineOf("KPUNCHPOSITION", position) + LineOf("KPUNCHOPTION", option, "\r\n") + "FINISH=KPUNCH \r\n";
}

TEST(OutputBin, EveryOutputTypeHasItsWord) {
    const char* const up = "UPPER";
    const char* const low = "LOWER";
    const char* const opt = "OPTIONFACEDOWN";
    const char* const boxUp = "KMAILBOXFACEUP";
    // The index in this table is the output type, so a word put in or left out shifts all the
    // types after it; the numbers at the start of the rows help to keep count.
    const char* const boxDown = "KMAILBOXFACEDOWN";
    // clang-format off
    const char* const words[] = {
        /* 0 */ "", up, low, low, opt, up, opt, opt, up, opt,
        /* 10 */ up, up, up, up, up, up, opt, low, opt, "",
        /* 20 */ up, "STACKER", up, "", low, opt, boxUp, boxDown, low, opt,
        /* 30 */ "KOPTIONSUBFACEUP", "KOPTIONSUBFACEDOWN", low, opt, up, boxUp, boxUp, boxUp, boxUp, boxUp,
        /* 40 */ boxDown, boxDown, boxDown, boxDown, boxDown, low, up, "", "KOPTIONSUBFACEUP", "KTRAY1FACEUP",
        /* 50 */ "KTRAY2FACEUP", "KTRAY3FACEUP", "KTRAY4FACEUP", "KTRAY5FACEUP", "KTRAY1FACEDOWN",
        /* 55 */ "KTRAY2FACEDOWN", "KTRAY3FACEDOWN", "KTRAY4FACEDOWN", "KTRAY5FACEDOWN", opt,
        /* 60 */ opt, "", "", opt, "KTRAY1FACEDOWN",
        /* 65 */ "KTRAY2FACEDOWN", "KTRAY3FACEDOWN", "KTRAY4FACEDOWN", "KTRAY5FACEDOWN", "KBOOKLET",
        /* 70 */ "KOPTIONSUB2FACEUP", "KOPTIONSUB2FACEDOWN", "KOPTIONSUBFACEDOWN", "KJOBSEPARATOR2FACEDOWN",
        /* 74 */ "KOPTIONSUB2FACEDOWN", "KOPTIONSUB2FACEDOWN", up, up,
    };
    // clang-format on
    for (u16 type = 0; type < std::size(words); ++type) {
        // A new rig for each type keeps one type's settings out of the next. The model matters to
        // the words: type 69 is KBOOKLET for this one but has an empty word in the next test,
        // which sets the model info itself.
        FinisherRig r;
        r.SetModel(3, 62);
        r.SetOutput(type);
        EXPECT_EQ(r.Lines(kOutBin), LineOf("OUTBIN", words[type])) << type;
    }
}

TEST(OutputBin, SomeOutputTypesFollowTheJob) {
    // Fields that a row leaves out are zero. Tray numbers stop at 7: type 16 with faceDownTray 8
    // gives KTRAY7FACEDOWN. For types 61 and 62 the low bits of the mailbox count from zero, so 5
    // gives KTRAY6FACEDOWN, 0 gives KTRAY1FACEUP, and 9 is held at KTRAY7FACEUP. A staple flag
    // takes type 16 back to OPTIONFACEDOWN.
    const struct {
        u16 type;
        const char* word;
        u32 flags = 0;
        u16 mailbox = 0, staple = 0, subType = 0, faceDownTray = 0;
        u32 series = 0;
        u8 sorts = 0;
    } cases[] = {
        {.type = 6, .word = "LOWER", .flags = Mask(12)},
        {.type = 6, .word = "", .flags = Mask(12), .mailbox = Mask(12)},
        {.type = 9, .word = "LOWER", .flags = Mask(12), .mailbox = Mask(12)},
        {.type = 16, .word = "KTRAY3FACEDOWN", .mailbox = Mask(13), .faceDownTray = 3},
        {.type = 16, .word = "KTRAY7FACEDOWN", .mailbox = Mask(13), .faceDownTray = 8},
        {.type = 16, .word = "OPTIONFACEDOWN", .mailbox = Mask(13), .staple = Mask(8), .faceDownTray = 3},
        {.type = 16, .word = "OPTIONFACEDOWN", .mailbox = Mask(13)},
        {.type = 16, .word = "OPTIONFACEDOWN", .faceDownTray = 3},
        {.type = 18, .word = "", .sorts = 1},
        {.type = 19, .word = "OPTIONFACEDOWN", .staple = Mask(8), .subType = 5},
        {.type = 19, .word = "LOWER", .subType = 5, .series = 5},
        {.type = 47, .word = "OPTIONFACEDOWN", .series = 5},
        {.type = 23, .word = "LOWER", .flags = Mask(11), .subType = 4},
        {.type = 23, .word = "OPTIONFACEDOWN", .subType = 4},
        {.type = 23, .word = "LOWER", .series = 13},
        {.type = 61, .word = "KTRAY1FACEUP", .mailbox = Mask(12)},
        {.type = 61, .word = "KTRAY7FACEUP", .mailbox = Mask(12) | 9},
        {.type = 62, .word = "KTRAY6FACEDOWN", .mailbox = Mask(12) | 5},
        {.type = 69, .word = ""},
    };
    for (const auto& c : cases) {
        FinisherRig r;
        r.SetOutput(c.type);
        r.settings.outputOption->wOutputSubType = c.subType;
        r.settings.outputOption->bCollateStacker = c.sorts;
        r.job.dwJobFlags = c.flags;
        r.job.wMailbox = c.mailbox;
        r.job.wStaple = c.staple;
        r.model.wOutputBinVariant = c.faceDownTray;
        // The series goes straight into its place at bit 9, and the rest of the model info becomes
        // zero.
        r.model.dwModelInfo = c.series << 9;
        // The distance from the start of the table names the failing row; this needs c to be a
        // reference into cases and not a copy.
        EXPECT_EQ(r.Lines(kOutBin), LineOf("OUTBIN", c.word)) << &c - cases;
    }
}

TEST(Finishing, EachLineNeedsItsFinisherAndItsSwitches) {
    // This sets up a job that gets all four groups of lines, so that each later case can show what
    // disappears when one thing is taken away.
    const auto everything = [](LineRig& r) {
        AddFinisher(r);
        r.job.dwJobFlags = Mask(6);
        r.job.wStaple = kStapling | 3;
        r.job.wPunch = kPunching | 3;
    };
    const std::string bin = "OUTBIN=OPTIONFACEDOWN \r\n";
    const std::string staple = Stapled("TWO");
    const std::string punch = Punched("MAIN");
    const std::string rotate = "KROTATEDCOLLATION=ON \r\n";
    // The groups must come in the order bin, staple, punch, rotation. Without the flag in
    // dwModelFlags4 an older finisher keeps just the punch lines, while a newer one keeps staple
    // and punch. The ^= cases clear flags that the common step has set: staple and punch each need
    // both of their flags, so losing either one removes the lines.
    ExpectLines(&CPDLInit::SendFinishingLines, everything,
                {
                    {nullptr, bin + staple + punch + rotate},
                    {[](auto& r) { r.settings.outputOption.reset(); }, rotate},
                    {[](auto& r) { r.model.dwModelFlags4 = 0; }, punch},
                    {[](auto& r) { r.model.dwModelFlags0 = Mask(14); }, punch},
                    {[](auto& r) { r.model.dwModelFlags0 = Mask(14), r.model.dwModelFlags4 = 0; }, ""},
                    {[](auto& r) { r.model.dwModelFlags4 = 0, r.settings.newFinisher = true; }, staple + punch},
                    {[](auto& r) { r.SetOutput(0), r.settings.newFinisher = true; }, rotate},
                    {[](auto& r) { r.job.wStaple ^= Mask(8), r.job.wPunch ^= Mask(14); }, bin + rotate},
                    {[](auto& r) { r.job.wStaple ^= Mask(9), r.job.wPunch ^= Mask(15); }, bin + rotate},
                });
}

TEST(Folding, AJobGetsOneKindOfFold) {
    // wBooklet holds the kind of fold at bit 12 and the count at bit 4: 1 | 2U << 12 | 200U << 4
    // gives TWO and 200, and a count of 0 there comes out as 5. If its lowest bit is clear,
    // dwBookletFold decides, with the count at bit 2 for a fold in two (63U << 2 gives 63) and at
    // bit 8 for a fold in three (3U << 8 gives 3). The first row sets both fields and still gets
    // one fold.
    const struct {
        u16 booklet;
        u32 fold, flags;
        u16 series;
        const char* lines;
    } cases[] = {
        {1 | 2U << 12 | 200U << 4, Mask(1), 0, 61, "KBOOKLETFOLD =TWO \r\nKBOOKLETCOUNT=200\r\n"},
        {1 | 2U << 12, 0, 0, 62, "KBOOKLETFOLD =TWO \r\nKBOOKLETCOUNT=5\r\nKBOOKLETTWOSIDES=INSIDE \r\n"},
        {2U << 12, 1 | 63U << 2, 1, 62, "KBOOKLETFOLD =TWO \r\nKBOOKLETCOUNT=63\r\nKBOOKLETTWOSIDES=OUTSIDE \r\n"},
        {1 | 3U << 12, 1, 0, 62, ""},
        {0, Mask(0, 1, 15), Mask(1, 2), 0,
         "KBOOKLETFOLD =THREE-SCROLL \r\nKBOOKLETCOUNT=0\r\nKBOOKLETTWOSIDES=OUTSIDE \r\nKBOOKLETRIGHTANDLEFT=RIGHTUP "
         "\r\n"},
        {0, Mask(1, 14) | 3U << 8, 1, 0,
         "KBOOKLETFOLD =THREE-SCROLL \r\nKBOOKLETCOUNT=3\r\nKBOOKLETTWOSIDES=INSIDE \r\nKBOOKLETRIGHTANDLEFT=LEFTUP "
         "\r\n"},
        {0, Mask(14) | 2U << 8, Mask(1, 2), 0,
         "KBOOKLETFOLD =THREE-SCROLL-Z \r\nKBOOKLETCOUNT=2\r\nKBOOKLETRIGHTANDLEFT=LEFTUP \r\n"},
    };
    for (const auto& c : cases) {
        LineRig r;
        r.SetModel(3, c.series);
        r.job.wBooklet = c.booklet;
        r.job.dwBookletFold = c.fold;
        r.job.dwMixedBind = c.flags;
        EXPECT_EQ(r.Lines(&CPDLInit::SendPJL_SETKBOOKLET), c.lines);
    }
}

TEST(Folding, StitchedJobsAreFoldedWhereTheFinisherCan) {
    // Staple position 1 together with fold variant 5 is enough for a fold; the cases change one or
    // two of these conditions at a time.
    const auto stitched = [](LineRig& r) {
        AddFinisher(r);
        r.job.wStaple = kStapling | 1;
        r.model.wFoldVariant = 5;
    };
    const std::string fold = "FINISH=KFOLD \r\n";
    // Variant 4 folds once the page staple count is 2, and position 2 folds on output type 34. A
    // booklet fold of 1 or 2 suppresses this line. Unlike the staple lines, the fold does not need
    // an output option, so resetting it changes nothing.
    ExpectLines(FoldLine, stitched,
                {
                    {nullptr, fold},
                    {[](auto& r) { r.settings.outputOption.reset(); }, fold},
                    {[](auto& r) { r.model.wFoldVariant = 4; }, ""},
                    {[](auto& r) { r.model.wFoldVariant = 4, r.host.pageInfo.wPageStapleCount = 2; }, fold},
                    {[](auto& r) { r.job.wStaple = kStapling | 2; }, ""},
                    {[](auto& r) { r.job.wStaple = kStapling | 2, r.SetOutput(34); }, fold},
                    {[](auto& r) { r.SetOutput(69); }, fold},
                    {[](auto& r) { r.SetOutput(69), r.model.dwModelFlags5 = Mask(7); }, "FINISH=KREVERSEFOLD \r\n"},
                    {[](auto& r) { r.job.dwBookletFold = 1; }, ""},
                    {[](auto& r) { r.job.dwBookletFold = 2; }, ""},
                    {[](auto& r) { r.job.wStaple = Mask(9) | 1; }, ""},
                    {[](auto& r) { r.model.dwModelFlags4 = 0; }, ""},
                    {[](auto& r) { r.model.dwModelFlags0 = Mask(14); }, ""},
                });
}

// The older finishers' words for one corner: small paper portrait and landscape, then large paper the same.
using CornerWords = std::array<const char*, 4>;
// For tables whose word does not depend on the column; the punch table uses it too, with one
// column for each punch unit.
constexpr CornerWords Always(const char* word) {
    return {word, word, word, word};
}

// One row of expectations, shared by the output types that name their corners alike. left belongs
// to staple position 2 and right to position 4; small16K moves paper 287 from the large columns to
// the small ones.
struct OlderFinisher {
    std::vector<u16> types;
    CornerWords left, right;
    bool small16K = false;
};

void ExpectCorners(const OlderFinisher& finisher, u16 type) {
    for (const i16 paper : {1, 9, 13, 287, 8, 5, 11}) {
        for (const bool landscape : {false, true}) {
            FinisherRig r;
            r.SetOutput(type);
            r.devMode.dmPaperSize = paper;
            r.SetLandscape(landscape);
            // In the numbering of dmPaperSize the small papers are Letter, A4 and B5. Legal and
            // even A5 are looked up in the large columns, like A3.
            const bool small = IsOneOf(paper, {1, 9, 13}) || (paper == 287 && finisher.small16K);
            // landscape adds 0 or 1 to the start of the pair. Paper 8 in landscape gives 2 + 1 =
            // 3, so type 19 must name its left corner ONE.
            const size_t column = (small ? 0 : 2) + landscape;
            SCOPED_TRACE(testing::Message() << "type " << type << ", paper " << paper << ", landscape " << landscape);
            r.job.wStaple = kStapling | 2;
            EXPECT_EQ(r.Lines(kOlderStaple), Stapled(finisher.left[column]));
            r.job.wStaple = kStapling | 4;
            EXPECT_EQ(r.Lines(kOlderStaple), Stapled(finisher.right[column]));
        }
    }
}

TEST(Stapling, OlderFinishersNameACornerByPaperAndOrientation) {
    const OlderFinisher finishers[] = {
        {{4}, Always(kOpp), Always(kOpp)},
        {{6}, {kOne, kOpp, kOne, kOpp}, Always(kOne)},
        {{19, 23}, {kOne, kOpp, kOpp, kOne}, Always(kOne)},
        {{16, 25, 28, 30, 31, 32, 54, 55, 56, 57, 58, 59, 60},
         {kOne, kOpp, kOpp, kOne},
         {kOpp, kOne, kOne, kOpp},
         true},
        {{29, 33, 40, 41, 42, 43, 44, 64, 65, 66, 67, 68}, Always("KUPPERLEFT"), Always("KUPPERRIGHT")},
        {{63}, Always(kOne), Always(kOne)},
        {{1, 5, 24, 26, 27, 39, 45, 47, 53, 61, 62, 70}, Always(kOpp), Always(kOne)},
    };
    for (const OlderFinisher& finisher : finishers) {
        // Each type goes through seven papers in two orientations, with both corners checked every
        // time.
        for (const u16 type : finisher.types) ExpectCorners(finisher, type);
    }
}

TEST(Stapling, TheOtherPositionsHaveOneWordEach) {
    // The first word is for the older finishers and the second for the newer. Newer ones tell only
    // position 3 apart here and fall back to DEFAULT for the rest, even for position 1, where the
    // older ones print nothing. Positions 2 and 4 depend on orientation and have tests of their
    // own.
    const std::tuple<u16, std::string, const char*> cases[] = {
        {0, Stapled("DEFAULT"), "DEFAULT"},   {1, "", "DEFAULT"},
        {3, Stapled("TWO"), "TWO"},           {5, Stapled("KLEFTTWO"), "DEFAULT"},
        {6, Stapled("KRIGHTTWO"), "DEFAULT"}, {7, Stapled("KUPPERTWO"), "DEFAULT"},
        {8, Stapled("DEFAULT"), "DEFAULT"},
    };
    for (const auto& [position, older, newer] : cases) {
        FinisherRig r;
        r.job.wStaple = kStapling | position;
        EXPECT_EQ(r.Lines(kOlderStaple), older);
        EXPECT_EQ(r.Lines(kNewerStaple), Stapled(newer));
    }
}

TEST(Stapling, OlderFinishersRefuseSomePapersAndTrays) {
    const auto common = [](LineRig& r) {
        AddFinisher(r);
        r.job.wStaple = kStapling | 3;
        // The two papers are barred in different ways: the first from stapling in a mixed binding,
        // the second from ordinary stapling. That is why the second one is refused by itself but
        // gets its staples once the job has a mixed binding.
        r.settings.papers[0].bStapleableMixed = r.settings.papers[1].bStapleable = 0;
    };
    const std::string two = Stapled("TWO");
    // An index just past the last paper must give no staple lines. The mixed bindings that leave
    // the index alone are refused unless the edge is 4 and its Mask(9) flag is set; one of the two
    // is not enough.
    ExpectLines(
        kOlderStaple, common,
        {
            {[](auto& r) { r.job.wPaperIndex = 1; }, ""},
            {[](auto& r) { r.job.wPaperIndex = 1, r.job.dwMixedBind = Mask(2); }, two},
            {[](auto& r) { r.job.wPaperIndex = r.settings.papers.size(); }, ""},
            {[](auto& r) { r.job.dwMixedBind = Mask(2), r.job.wFinishEdge = 4; }, ""},
            {[](auto& r) { r.job.dwMixedBind = Mask(2), r.job.wFinishEdge = Mask(9) | 3; }, ""},
            {[](auto& r) { r.job.dwMixedBind = Mask(2), r.job.wFinishEdge = Mask(9) | 4; }, two},
            {[](auto& r) { r.SetOutput(34); }, ""},
            {[](auto& r) { r.SetOutput(69); }, ""},
            // A scaled job is stapled by the paper that it is printed on, A3, and not by its A4 pages.
            {[](auto& r) { r.job.wStaple = kStapling | 2, r.job.wPaperIndex = 2, r.job.dwZoom = 0; }, Stapled(kOpp)},
        });
}

TEST(Stapling, NewerFinishersNameACornerByTheOrientationOfTheJob) {
    const std::tuple<u16, bool, u16, const char*> cases[] = {
        {2, false, 55, kOpp}, {2, true, 55, kOne}, {2, true, 56, kOpp}, {4, false, 56, kOne}, {4, true, 56, kOpp}};
    for (const auto& [position, landscape, series, word] : cases) {
        FinisherRig r;
        r.SetModel(3, series);
        r.settings.jobOrientation = landscape ? OrientationKind::Landscape : OrientationKind::Portrait;
        // The page is turned the opposite way to the job, so a writer that went by the page's
        // orientation would give the wrong corner.
        r.SetLandscape(!landscape);
        r.job.wStaple = kStapling | position;
        EXPECT_EQ(r.Lines(kNewerStaple), Stapled(word)) << position << ", " << landscape << ", " << series;
    }
}

// The staple writer leaves a trace in init that the page setup reads later. The same call
// therefore gives ReverseLandscape before the staple line and Landscape after it, and the order of
// the calls has to stay as it is.
TEST(Stapling, ThePageSetupTurnsPagesByTheOrientationThatTheStapleLineUsed) {
    FinisherRig r;
    r.settings.jobOrientation = OrientationKind::Landscape;
    r.SetLandscape(true);
    r.job.wStaple = kStapling | 4;
    EXPECT_EQ(r.init.GetPclOrientationFinishing(r.host), PclOrientation::ReverseLandscape);
    // Called for its effect on init; the text it returns is not needed.
    r.Lines(kNewerStaple);
    EXPECT_EQ(r.init.GetPclOrientationFinishing(r.host), PclOrientation::Landscape);
}

// A letter for each of: older staple left and right, newer staple left and right, holes alone, holes with a left
// staple and with a right one.
std::string EdgePlaces(u16 finishEdge, bool landscape) {
    FinisherRig r;
    r.settings.jobOrientation = landscape ? OrientationKind::Landscape : OrientationKind::Portrait;
    r.job.wFinishEdge = Mask(9) | finishEdge;
    // The punch mode stays 0, for which the newer finishers name no option, so the punch keys
    // below differ in their position alone.
    r.job.wPunch = kPunching;
    std::map<std::string, char> letters = {{Stapled(kOne), '1'},
                                           {Stapled(kOpp), 'O'},
                                           {Punched("", "FRONT"), 'F'},
                                           {Punched("", "BACK"), 'B'},
                                           {Punched("", "SIDE"), 'S'}};
    std::string places;
    const auto add = [&](auto writer, std::initializer_list<u16> staples) {
        for (const u16 staple : staples) {
            r.job.wStaple = staple;
            // A text that is not in the map adds a zero character, which no expected string
            // contains, so an unforeseen line fails the comparison instead of going unnoticed.
            places += letters[r.Lines(writer)];
        }
    };
    add(kOlderStaple, {kStapling | 2, kStapling | 4});
    add(kNewerStaple, {kStapling | 2, kStapling | 4});
    // The 4 without kStapling is a position with stapling switched off, and stands for holes
    // alone.
    add(kNewerPunch, {4, kStapling | 2, kStapling | 4});
    return places;
}

// Seven letters describe a row. 1OO1FFB reads: older staples ONE on the left and ONEOPPOSED on the
// right, newer staples the other way round, holes at the FRONT alone and with a left staple, and
// at the BACK with a right one.
TEST(Finishing, AChosenEdgePlacesStaplesAndHoles) {
    const struct {
        u16 edge;
        // With the edge chosen for the job's own orientation, and for another.
        const char *portrait, *portraitOther, *landscape, *landscapeOther;
    } rows[] = {
        {0, "1OO1FFB", "O11OBBF", "O11OBBF", "1OO1FFB"}, {1, "O11OBBF", "1OO1FFB", "1OO1FFB", "O11OBBF"},
        {2, "O1O1SSS", "O1O1SSS", "1O1OSSS", "1O1OSSS"}, {3, "1O1OSSS", "1O1OSSS", "O1O1SSS", "O1O1SSS"},
        {5, "1O1OBBF", "1O1OBBF", "O1O1FFB", "O1O1FFB"},
    };
    for (const auto& row : rows) {
        for (u16 chosenFor = 0; chosenFor < 4; ++chosenFor) {
            SCOPED_TRACE(testing::Message() << "edge " << row.edge << ", chosen for " << chosenFor);
            // The orientation that the edge was chosen for sits at bit 10, with 1 for portrait and
            // 2 for landscape. 0 and 3 match neither, so they expect the strings for another
            // orientation.
            const char* portrait = chosenFor == 1 ? row.portrait : row.portraitOther;
            const char* landscape = chosenFor == 2 ? row.landscape : row.landscapeOther;
            EXPECT_EQ(EdgePlaces(row.edge | chosenFor << 10, false), portrait);
            EXPECT_EQ(EdgePlaces(row.edge | chosenFor << 10, true), landscape);
            // The fields of a mixed binding are two bits wide and cannot hold edge 5.
            if (row.edge > 3) continue;
            // A mixed binding goes by its small paper's edge for that orientation.
            const u16 other = 3 - row.edge;
            // The field for the orientation not in use gets a different edge, 3 for 0 or 2 for 1,
            // so reading the wrong field would change the letters. The result must equal that of
            // the plain edge above.
            EXPECT_EQ(EdgePlaces(4 | chosenFor << 10 | row.edge << 12 | other << 14, false), portrait);
            EXPECT_EQ(EdgePlaces(4 | chosenFor << 10 | other << 12 | row.edge << 14, true), landscape);
        }
    }
}

TEST(Punching, TheOptionFollowsModeAndPunchUnit) {
    const struct {
        u16 mode, trayType;
        // Indexed by the punch unit less one, as the units are numbered from 1 to 4. Mode 2 on
        // unit 2 gives SUB1, but DEFAULT when a tray of type 25 is present.
        std::array<const char*, 4> byUnit;
    } rows[] = {
        {2, 0, {"DEFAULT", "SUB1", "MAIN", ""}},
        {2, 25, {"DEFAULT", "DEFAULT", "MAIN", ""}},
        {3, 0, Always("MAIN")},
        {3, 25, Always("DEFAULT")},
        {4, 25, {"", "", "SUB1", "DEFAULT"}},
        // The newer finishers know none of these.
        {0, 0, Always("DEFAULT")},
        {1, 0, Always("")},
        {5, 0, {"LEFTMAIN", "LEFTSUB", "LEFTMAIN", "LEFTMAIN"}},
        {6, 0, {"RIGHTMAIN", "RIGHTSUB", "RIGHTMAIN", "RIGHTMAIN"}},
        {7, 0, {"UPPERMAIN", "UPPERSUB", "UPPERMAIN", "UPPERMAIN"}},
        {8, 0, Always("LEFTMAIN")},
        {9, 0, Always("RIGHTMAIN")},
        {10, 0, Always("UPPERMAIN")},
        {11, 0, Always("LEFTSUB")},
        {12, 0, Always("RIGHTSUB")},
        {13, 0, Always("UPPERSUB")},
        {14, 0, Always("")},
    };
    for (const auto& row : rows) {
        for (u16 unit = 1; unit <= 4; ++unit) {
            FinisherRig r;
            r.job.wPunch = kPunching | row.mode;
            r.driver.wPunchUnit = unit;
            r.settings.outputTrays.emplace_back().wTrayType = row.trayType;
            const char* word = row.byUnit[unit - 1];
            SCOPED_TRACE(testing::Message() << "mode " << row.mode << ", unit " << unit);
            EXPECT_EQ(r.Lines(kOlderPunch), Punched(word));
            // Newer finishers take over the older word for modes 2, 3 and 4 and name no option for
            // the others, though the FINISH line is still expected.
            EXPECT_EQ(r.Lines(kNewerPunch), Punched(IsOneOf(row.mode, {2, 3, 4}) ? word : ""));
        }
    }
}

TEST(Punching, NewerFinishersPlaceTheHolesByTheStaples) {
    const auto common = [](LineRig& r) {
        AddFinisher(r);
        r.job.wPunch = kPunching;
        r.job.wFinishEdge = Mask(9);
    };
    // Staple position 3 puts the holes at the SIDE, whereas 1 and 5 give an option and no
    // position. The last case clears the model flag from AddFinisher, and the position that edge 0
    // would otherwise bring goes with it.
    ExpectLines(kNewerPunch, common,
                {
                    {[](auto& r) { r.job.wStaple = kStapling | 3; }, Punched("", "SIDE")},
                    {[](auto& r) { r.job.wStaple = kStapling | 1; }, Punched("DEFAULT")},
                    {[](auto& r) { r.job.wStaple = kStapling | 5, r.job.wPunch |= 3; }, Punched("MAIN")},
                    {[](auto& r) { r.model.dwModelFlags5 = 0; }, Punched("")},
                });
}

}  // namespace
}  // namespace pcl5e::test
