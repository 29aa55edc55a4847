// Which way up a page is printed, cell by cell. An answer is one digit, the parameter of PCL's orientation command.
#include "tests/cmdlang/printer.h"

namespace pcl5e::test {
namespace {

// Checks which of PCL's four orientations a page gets from its finishing, finishing edge, binding,
// paper and model. Choose(), SetEdge() and Bind() write the job's fields, and Answer() asks the
// function for plain or for finished pages, as the last Choose() decided. Both(), BySheet() and
// ByMixedEdge() join several answers into one string, which the tables list. The digits are 0
// portrait, 1 landscape, 2 reversed portrait and 3 reversed landscape, so flipping bit 1 turns a
// page by 180 degrees.
constexpr int kLongEdgeFed = 9;
constexpr int kShortEdgeFed = 8;
constexpr u32 kRotated = Mask(2);
constexpr u32 kTurnsWithBinding = Mask(3);

// The staple values go into wStaple as they are, and Punch must stay below them for the comparison
// in Choose().
enum Finish { Plain, Punch, Staple2 = 2, Staple3 = 3, Staple4 = 4 };

struct Orientation : PrinterTest {
    // Without this model bit the job's finishing edge does not count.
    Orientation() { model.dwModelFlags5 = Mask(17); }

    void Choose(Finish chosen) {
        finish = chosen;
        // Stapled cases have punching set too, so they also show that the staple decides.
        job.wPunch = finish == Plain ? 0 : kPunching;
        job.wStaple = finish >= Staple2 ? kStapling | finish : 0;
    }
    // The kind lies in the low bits and the position in bits 10 and 11: kind 3 at position 1 is
    // 0x603. The whole word is replaced, so bits above must be added afterwards.
    void SetEdge(int kind, int position) { job.wFinishEdge = Mask(9) | kind | position << 10; }

    // Goes by the finish member, not by the job, so a test that writes wStaple itself still gets
    // the function of its last Choose().
    char Answer() {
        return '0' + int(finish == Plain ? CPDLInit::GetPclOrientation(host) : init.GetPclOrientationFinishing(host));
    }

    // For a portrait page and for a landscape one.
    std::string Both() {
        // Leaves the page landscape for whatever follows.
        SetLandscape(false);
        const char portrait = Answer();
        SetLandscape();
        return {portrait, Answer()};
    }

    // For paper fed long edge first, then for other paper: one page, N-up with the layout bit, and N-up without it.
    std::string BySheet() {
        // The paper, page count and layout of the last sheet stay in the job afterwards.
        const struct {
            int paper, pages;
            u32 layout;
        } sheets[] = {{kLongEdgeFed, 2, 0}, {kShortEdgeFed, 1, 0}, {kShortEdgeFed, 2, Mask(3)}, {kShortEdgeFed, 4, 0}};
        std::string answers;
        for (const auto& sheet : sheets) {
            SetPaper(sheet.paper);
            job.wPagesPerSheet = sheet.pages;
            job.dwNupLayout = sheet.layout;
            answers += Answer();
        }
        return answers;
    }

    // For the edges 0 to 3 of a mixed binding. The three fields that must not count hold the opposite edge.
    std::string ByMixedEdge(int position, int paper, bool landscape) {
        SetPaper(paper);
        SetLandscape(landscape);
        std::string answers;
        for (int edge = 0; edge < 4; ++edge) {
            // Four two-bit edges are packed by paper and page: portrait and landscape for
            // long-edge-fed paper in bits 0 to 3, for other paper in bits 4 to 7. The product
            // writes the opposite edge into all four, and the flipped bit restores the one that
            // counts. For edge 2 on a landscape page of other paper, 3 * 0x55 is 0xFF, and
            // clearing bit 6 leaves 0xBF, whose top field is 2.
            const int shift = (paper == kLongEdgeFed ? 0 : 4) + (landscape ? 2 : 0);
            const int fields = (edge ^ 1) * 0x55 ^ 1 << shift;
            // Has to come before the next line, as it would wipe the packed bits.
            SetEdge(4, position);
            job.wFinishEdge |= (fields & 15) << 12;
            job.wFinishEdgePos = fields >> 4;
            answers += Answer();
        }
        return answers;
    }

    // Adds its flag and keeps a rotation set before. Binding 2 is along the long edge, 3 along the
    // short one.
    void Bind(int binding) {
        job.dwJobFlags |= kTurnsWithBinding;
        job.wDuplex = Mask(0, 3);
        job.wBinding = binding;
    }

    Finish finish = Plain;
};

// Each string has the four answers of BySheet(). Two staples with kind 1 at position 2 give "3113"
// in landscape: reversed for long-edge-fed paper and for N-up without the layout bit, upright for
// a single page and for N-up with it. The kinds 5 and 255 show what a kind outside the named ones
// gives; kind 4 has its own table below.
TEST_F(Orientation, FinishingEdgeTables) {
    const struct {
        Finish finish;
        int kind;
        std::vector<int> positions;
        const char *portrait, *landscape;
    } rows[] = {
        {Plain, 0, {0, 1, 2, 3}, "0002", "1331"},
        {Plain, 1, {1}, "2020", "1111"},
        {Plain, 1, {2}, "2222", "3113"},
        {Plain, 1, {0, 3}, "2222", "1111"},
        {Plain, 2, {0, 1, 2, 3}, "0000", "3333"},
        {Plain, 3, {1}, "2222", "1111"},
        {Plain, 3, {0, 2, 3}, "0000", "1111"},
        {Plain, 5, {0, 1, 2, 3}, "0000", "1111"},

        {Staple2, 0, {2}, "0002", "3331"},
        {Staple2, 0, {0, 1, 3}, "0002", "1331"},
        {Staple2, 1, {1}, "0002", "3333"},
        {Staple2, 1, {2}, "0000", "3113"},
        {Staple2, 1, {0, 3}, "0000", "1111"},
        {Staple2, 2, {0, 1, 2, 3}, "0000", "3333"},
        {Staple2, 3, {1}, "2222", "1111"},
        {Staple2, 3, {0, 2, 3}, "0000", "1111"},
        {Staple2, 5, {0, 1, 2, 3}, "0000", "1111"},

        {Staple3, 0, {0, 1, 2, 3}, "0000", "3333"},
        {Staple3, 1, {0, 1, 2, 3}, "0000", "3333"},
        {Staple3, 2, {0, 1, 2, 3}, "0000", "3333"},
        {Staple3, 3, {0, 1, 2, 3}, "2222", "1111"},
        {Staple3, 5, {0, 1, 2, 3}, "0000", "3333"},

        {Staple4, 0, {2}, "2002", "1331"},
        {Staple4, 0, {0, 1, 3}, "2002", "3331"},
        {Staple4, 1, {1}, "2002", "1111"},
        {Staple4, 1, {2}, "0000", "1113"},
        {Staple4, 1, {0, 3}, "0000", "1111"},
        {Staple4, 2, {0, 1, 2, 3}, "0000", "3333"},
        {Staple4, 3, {1}, "2222", "1111"},
        {Staple4, 3, {0, 2, 3}, "0000", "1111"},
        {Staple4, 5, {0, 1, 2, 3}, "0000", "1111"},

        {Punch, 0, {0, 1, 2, 3}, "0002", "3331"},
        {Punch, 1, {1}, "0002", "1111"},
        {Punch, 1, {2}, "0000", "3113"},
        {Punch, 1, {0, 3}, "0000", "1111"},
        {Punch, 2, {0, 1, 2, 3}, "0000", "3333"},
        {Punch, 3, {1}, "2222", "1111"},
        {Punch, 3, {0, 2, 3}, "0000", "1111"},
        {Punch, 255, {0, 1, 2, 3}, "0000", "1111"},
    };
    for (const auto& row : rows) {
        Choose(row.finish);
        for (const int position : row.positions) {
            SCOPED_TRACE(testing::Message() << "row " << &row - rows << ", position " << position);
            SetEdge(row.kind, position);
            SetLandscape(false);
            EXPECT_EQ(BySheet(), row.portrait);
            SetLandscape();
            EXPECT_EQ(BySheet(), row.landscape);
        }
    }
}

// Here the four digits belong to the edges 0 to 3. Only plain pages depend on how the paper is
// fed, so the others run the same row with both papers.
TEST_F(Orientation, MixedBindingTables) {
    const std::vector any{0, 1, 2, 3};
    const std::vector both{kLongEdgeFed, kShortEdgeFed};
    const struct {
        Finish finish;
        std::vector<int> positions, papers;
        const char *portrait, *landscape;
    } rows[] = {
        {Plain, any, {kLongEdgeFed}, "0202", "1331"}, {Plain, any, {kShortEdgeFed}, "0002", "1131"},
        {Staple2, {2}, both, "0002", "3331"},         {Staple2, {0, 1, 3}, both, "0002", "1331"},
        {Staple3, any, both, "0002", "1131"},         {Staple4, {2}, both, "2202", "1131"},
        {Staple4, {0, 1, 3}, both, "2202", "3111"},   {Punch, any, both, "0002", "1131"},
    };
    for (const auto& row : rows) {
        Choose(row.finish);
        for (const int position : row.positions) {
            for (const int paper : row.papers) {
                SCOPED_TRACE(testing::Message()
                             << "row " << &row - rows << ", position " << position << ", paper " << paper);
                EXPECT_EQ(ByMixedEdge(position, paper, false), row.portrait);
                EXPECT_EQ(ByMixedEdge(position, paper, true), row.landscape);
            }
        }
    }
}

// In a mixed job the fields of long-edge-fed paper decide, though the paper here is fed the other
// way. 0x9204 holds 9 in its top four bits: edge 1 for portrait, which matches binding 2, and edge
// 2 for landscape, which matches 3. Kind 5 matches no binding.
TEST_F(Orientation, PageTurnsWhenBoundAlongAnEdgeAsLongAsTheFinishingEdge) {
    // The binding that turns a portrait and a landscape page. Of a mixed job the small paper's edges decide.
    const struct {
        u16 edge;
        int portrait, landscape;
    } cases[] = {{0x0200, 2, 2}, {0x0201, 2, 2}, {0x0202, 3, 3}, {0x0203, 3, 3},
                 {0x9204, 2, 3}, {0x3204, 3, 2}, {0x0205, 0, 0}};
    SetPaper(kShortEdgeFed);
    for (const Finish chosen : {Plain, Punch, Staple2, Staple3, Staple4}) {
        Choose(chosen);
        for (const auto& c : cases) {
            job.wFinishEdge = c.edge;
            // The binding flag of the round before must go, or the upright answers would already
            // be turned.
            job.dwJobFlags = 0;
            const std::string upright = Both();
            // The rotation is on in every comparison, yet a binding that does not match leaves the
            // upright answer: with a finishing edge, rotation does not count.
            job.dwJobFlags = kRotated;
            for (const int binding : {2, 3}) {
                Bind(binding);
                std::string expected = upright;
                // Three staples never follow the binding; for the rest the flip makes 0 into 2 and
                // 3 into 1.
                if (chosen != Staple3 && binding == c.portrait) expected[0] ^= 2;
                if (chosen != Staple3 && binding == c.landscape) expected[1] ^= 2;
                EXPECT_EQ(Both(), expected) << chosen << ", case " << &c - cases << ", binding " << binding;
            }
        }
    }
}

// Kind 2 gives "03" upright, and binding 3 turns it to "21". Two pages on a sheet stop that, and
// so does a duplex word without bit 0. A page count of 0 is put back first, so the last answer is
// due to the duplex word alone.
TEST_F(Orientation, OnlyADuplexPageAloneOnItsSheetTurnsWithTheBinding) {
    SetEdge(2, 0);
    Bind(3);
    EXPECT_EQ(Both(), "21");
    job.wPagesPerSheet = 2;
    EXPECT_EQ(Both(), "03");
    job.wPagesPerSheet = 0;
    job.wDuplex = Mask(3);
    EXPECT_EQ(Both(), "03");
}

// With bit 14 the four-page sheet is treated like a single page and stays 0; without it, it is
// reversed to 2.
TEST_F(Orientation, BookletStyleIsNoNup) {
    SetEdge(0, 0);
    job.wBooklet = 1 | 1 << 14;
    EXPECT_EQ(BySheet(), "0000");
    job.wBooklet = 1;
    EXPECT_EQ(BySheet(), "0002");
}

// Plain pages follow the rotation alone. Punching and the corner staples drop it for N-up and for
// a long-edge binding, and turn by themselves for a short-edge one. Three staples do the opposite
// with bindings: the long edge keeps the rotation and the short edge does not turn.
TEST_F(Orientation, FinishingWithoutAnEdge) {
    // Upright; rotated; rotated but N-up; rotated but following a long-edge binding; following a short-edge binding.
    const std::pair<Finish, const char*> cases[] = {{Plain, "01 23 23 23 01"},
                                                    {Punch, "03 21 03 03 21"},
                                                    {Staple2, "03 21 03 03 21"},
                                                    {Staple3, "03 21 03 21 03"},
                                                    {Staple4, "03 21 03 03 21"}};
    model.dwModelFlags5 = 0;
    for (const auto& [chosen, expected] : cases) {
        job = {};
        // An edge is stored on purpose, although the cleared model bit keeps it from counting.
        SetEdge(3, 1);
        Choose(chosen);
        std::string answers = Both();
        job.dwJobFlags = kRotated;
        answers += " " + Both();
        job.wPagesPerSheet = 2;
        answers += " " + Both();
        job.wPagesPerSheet = 1;
        Bind(2);
        answers += " " + Both();
        // The rotation is removed so that the short-edge binding is the only cause left.
        job.dwJobFlags = 0;
        Bind(3);
        EXPECT_EQ(answers + " " + Both(), expected) << chosen;
    }
}

// Staple positions other than 2 to 4, and bits other than those that Choose() sets, end in
// portrait even for a landscape page with rotation. Choose(Punch) only serves to make Answer() ask
// the finishing function.
TEST_F(Orientation, OtherFinishingOnANewerFinisherIsPortrait) {
    Choose(Punch);
    job.dwJobFlags = kRotated;
    for (const int position : {0, 1, 5}) {
        job.wStaple = kStapling | position;
        EXPECT_EQ(Both(), "00") << position;
    }
    job.wStaple = Mask(9) | 2;
    job.wPunch = Mask(15);
    EXPECT_EQ(Both(), "00");
}

// Landscape is 1 here instead of the usual 3, and a short-edge binding still turns both answers.
// The same series number in class 2 is ordinary, so class and series must both match.
TEST_F(Orientation, OneSeriesHasItsUpperLeftStaplerOnTheOtherSide) {
    Choose(Staple2);
    SetModel(3, 56);
    EXPECT_EQ(Both(), "01");
    Bind(3);
    EXPECT_EQ(Both(), "23");
    job.dwJobFlags = 0;
    SetModel(2, 56);
    EXPECT_EQ(Both(), "03");
}

// SendFinishingLines() leaves its choice in init, and the page's orientation reads it later, so
// the header has to go first. Before any header the edge position decides, 3 for position 0 and 1
// for position 2; afterwards both positions give the same answer.
TEST_F(Orientation, UpperRightStapleMeetsTheStaplerThatTheJobHeaderChose) {
    Choose(Staple4);
    SetOutput(16);
    // A landscape page, with the edge position 0 and then 2.
    const auto landscape = [this] {
        // Bit 9 is absent in both words, so there is a position but no finishing edge.
        job.wFinishEdge = 0;
        const char first = Both()[1];
        job.wFinishEdge = 2 << 10;
        return std::string{first, Both()[1]};
    };
    EXPECT_EQ(landscape(), "31") << "before any header";
    settings.newFinisher = true;
    init.SendFinishingLines(host);
    EXPECT_EQ(landscape(), "33");
    settings.jobOrientation = OrientationKind::Landscape;
    init.SendFinishingLines(host);
    EXPECT_EQ(landscape(), "11");
}

TEST_F(Orientation, PageOfNeitherKindCountsAsLandscape) {
    host.pageInfo.dwPageFlags = 3 << 4;
    // Calls Answer() directly, because Both() would replace these page flags.
    EXPECT_EQ(Answer(), '1');
}

TEST_F(Orientation, OlderFinisherReachesTheUpperRightOfLongEdgeFedPaperOnlyReversed) {
    // Set past Choose(), so finish stays Plain and GetPclOrientation() answers. Portrait is
    // reversed and landscape is not; rotation then turns both, "21" into "03". Other paper shows
    // the rotation alone, "23".
    job.wStaple = Mask(9) | 4;
    EXPECT_EQ(Both(), "21");
    job.dwJobFlags = kRotated;
    EXPECT_EQ(Both(), "03");
    SetPaper(kShortEdgeFed);
    EXPECT_EQ(Both(), "23");

    SetPaper(kLongEdgeFed);
    model.dwModelFlags5 = 0;
    SetEdge(0, 0);
    EXPECT_EQ(Both(), "23");
}

// Of the 290 paper codes only five are flipped, and only in landscape. Rotation comes on top: "03"
// on A3 becomes "21".
TEST_F(Orientation, LargePaperFlipReversesLandscapeOnly) {
    driver.dwLargePaperFlip = 1;
    for (int paper = 1; paper <= 290; ++paper) {
        SetPaper(paper);
        EXPECT_EQ(Both(), IsOneOf(paper, {3, 4, 8, 12, 286}) ? "03" : "01") << paper;
    }
    SetPaper(8);
    job.dwJobFlags = kRotated;
    EXPECT_EQ(Both(), "21");
    // Working out the answer must leave the job's own rotation flag as it was.
    EXPECT_EQ(job.dwJobFlags, kRotated);
}

// Kind 2 normally gives "03", and the side trays reverse it to "21". The last two cases each
// change one value of the third, the series or the output, and lose the turn. Without an edge even
// the matching models answer "01".
TEST_F(Orientation, SideTraysOfThreeModelsTurnAJobWithAFinishingEdge) {
    const struct {
        u32 modelClass;
        u16 series, output;
        const char* answers;
    } cases[] = {{2, 25, 72, "21"}, {1, 29, 71, "21"}, {1, 28, 62, "21"}, {1, 25, 62, "03"}, {1, 28, 61, "03"}};
    for (const auto& c : cases) {
        SetModel(c.modelClass, c.series);
        SetOutput(c.output);
        SetEdge(2, 0);
        EXPECT_EQ(Both(), c.answers) << "case " << &c - cases;
        job.wFinishEdge = 0;
        EXPECT_EQ(Both(), "01");
    }
}

TEST_F(Orientation, ForcedPortraitOverrulesEverything) {
    job.bForcePortrait = 1;
    // This edge alone would give a reversed portrait page, so "00" shows that the forced portrait
    // wins, in the plain and in the finishing function.
    SetEdge(3, 1);
    for (const Finish chosen : {Plain, Punch, Staple2}) {
        Choose(chosen);
        EXPECT_EQ(Both(), "00");
    }
}

}  // namespace
}  // namespace pcl5e::test
