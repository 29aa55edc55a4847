// Staples, holes and booklets.
#include "tests/cmdlang/printer.h"

namespace pcl5e::test {
namespace {

// Checks each finishing command on its own: a test sets the job's request and the model, driver,
// tray or paper it depends on, then compares what one CPDLInit method sends. An empty string means
// that the method refused the request. Staple sends a position with stapling switched on, and what
// it returns depends on the paper, orientation and tray set before it.
struct Finishing : PrinterTest {
    std::string Staple(int position) {
        job.wStaple = kStapling | position;
        return Sent(&CPDLInit::SendVerbalineSTPL);
    }
};

// Turning the sheet swaps corners 1 and 2 and leaves 3 alone. The second group of papers has the
// portrait and landscape orders of the first exchanged.
TEST_F(Finishing, CornerStaplerDependsOnPaperAndOrientation) {
    // Positions 2, 3 and 4.
    const struct {
        std::vector<int> papers;
        const char *portrait, *landscape;
    } cases[] = {
        {{1, 9, 13}, "STPL2;STPL3;STPL1;", "STPL1;STPL3;STPL2;"},
        {{3, 4, 5, 8, 12}, "STPL1;STPL3;STPL2;", "STPL2;STPL3;STPL1;"},
        {{14}, "STPL1;STPL2;", "STPL2;STPL1;"},
        {{7, 11, 287}, "", ""},
    };
    for (const auto& c : cases) {
        for (const int paper : c.papers) {
            SetPaper(paper);
            for (const bool landscape : {false, true}) {
                SetLandscape(landscape);
                // A refused position adds nothing, so the two commands for paper 14 mean that one
                // of its three positions was refused.
                std::string sent;
                for (const int position : {2, 3, 4}) sent += Staple(position);
                EXPECT_EQ(sent, landscape ? c.landscape : c.portrait) << paper;
            }
        }
    }
}

TEST_F(Finishing, OtherStaplePositionsAndNamedCornersIgnoreThePaper) {
    // Paper 11 gets no corner staple by itself, as the test above shows, so any command here owes
    // nothing to the paper.
    SetPaper(11);
    const std::pair<int, const char*> positions[] = {{0, "STPL;"},   {1, "STPC0;FOLD;"}, {5, "STPL52;"},
                                                     {6, "STPL53;"}, {7, "STPL54;"},     {255, "STPL;"}};
    for (const auto& [position, command] : positions) EXPECT_EQ(Staple(position), command);

    // The range runs past both ends of the named trays, 29 and 44, to catch a neighbour wrongly
    // treated as one.
    for (int tray = 25; tray <= 46; ++tray) {
        SetTray(tray);
        const bool named = IsOneOf(tray, {29, 33, 40, 41, 42, 43, 44});
        EXPECT_EQ(Staple(2), named ? "STPL50;" : "") << tray;
        EXPECT_EQ(Staple(4), named ? "STPL51;" : "") << tray;
    }
}

TEST_F(Finishing, PaperThatCannotBeStapledIsNot) {
    // The reference is to the record that the job reads, so each change to it shows in the next
    // Staple call.
    PaperRecord& paper = SetPaper(9);
    paper.bStapleableMixed = 0;
    EXPECT_EQ(Staple(5), "STPL52;");
    // The mixed flag of the paper counts once this bit is set: the same record was stapled just
    // before.
    job.dwMixedBind = Mask(2);
    EXPECT_EQ(Staple(5), "");
    paper.bStapleableMixed = 1;
    EXPECT_EQ(Staple(5), "STPL52;");
    paper.bStapleable = 0;
    EXPECT_EQ(Staple(5), "");
    paper.bStapleable = 1;
    // One past the last record: a job whose paper cannot be found gets no staple.
    job.wPaperIndex = settings.papers.size();
    EXPECT_EQ(Staple(5), "");
}

TEST_F(Finishing, PunchCommandFollowsModeUnitAndTray) {
    // Modes 0 to 14; "-" stands for no command and "." for one without a number.
    const struct {
        // Unit 2 differs from the others in modes 5 to 7, with 52, 62 and 72 for 51, 61 and 71.
        // Its modes 2 and 3 lose their numbers on tray 25.
        int unit, tray;
        const char* numbers;
    } cases[] = {
        {1, 0, ". - . 1 2 51 61 71 51 61 71 52 62 72 - "},  {2, 0, ". - 2 1 2 52 62 72 51 61 71 52 62 72 - "},
        {2, 25, ". - . . 2 52 62 72 51 61 71 52 62 72 - "}, {3, 25, ". - 1 . 2 51 61 71 51 61 71 52 62 72 - "},
        {4, 0, ". - - 1 . 51 61 71 51 61 71 52 62 72 - "},
    };
    for (const auto& c : cases) {
        driver.wPunchUnit = c.unit;
        SetTray(c.tray);
        std::string numbers;
        for (int mode = 0; mode <= 14; ++mode) {
            job.wPunch = kPunching | mode;
            const std::string sent = Sent(&CPDLInit::SendVerbalinePNCH);
            // Takes what lies between "PNCH" and the semicolon: "PNCH52;" has 7 characters, so 2
            // are kept from index 4.
            numbers += (sent.empty() ? "-" : sent == "PNCH;" ? "." : sent.substr(4, sent.size() - 5)) + " ";
        }
        EXPECT_EQ(numbers, c.numbers) << "unit " << c.unit << ", tray " << c.tray;
    }
}

TEST_F(Finishing, StapleCountComesFromThePageTheStapleWordOrItsOwnField) {
    const auto count = [this](int staple) {
        job.wStaple = staple;
        return Sent(&CPDLInit::SendVerbalineSTPC);
    };
    // The low byte, 0x28, is the 40 expected below; the high byte does not reach the command.
    job.wJobStapleCount = 0x0128;
    EXPECT_EQ(count(kStapling | 2 | 63 << 10), "") << "the other kind of model";
    model.dwModelFlags4 = Mask(0);
    // 63 is the largest count that the six bits from bit 10 can hold.
    EXPECT_EQ(count(kStapling | 2 | 63 << 10), "STPC63;");
    EXPECT_EQ(count(Mask(9) | 2 | 63 << 10), "");
    EXPECT_EQ(count(kStapling | 2), "");
    model.wStapleCountMode = 1;
    EXPECT_EQ(count(kStapling | 2 | 63 << 10), "STPC40;");
    EXPECT_EQ(count(kStapling | 1), "");
    // The page's count wins over the job's, even for position 1, which got no count just before.
    host.pageInfo.wPageStapleCount = 12;
    EXPECT_EQ(count(kStapling | 1), "STPC12;");
}

TEST_F(Finishing, BookletNeedsDuplexAndRoomForThePages) {
    const struct {
        // Bit 0 asks for a booklet and the bits from 2 up choose its kind: 1 | 1 << 2 is 5 and
        // gives BKLT2, while a 2 there gives nothing.
        u32 booklet, device, flags0;
        const char* command;
    } cases[] = {
        {1, Mask(0, 1), 0, "BKLT1;"},    {1 | 1 << 2, Mask(2), Mask(16), "BKLT2;"},
        {1 | 2 << 2, Mask(0, 1), 0, ""}, {1 | 1 << 14, Mask(0, 1), 0, ""},
        {0, Mask(0, 1), 0, ""},          {1, Mask(0), Mask(16), ""},
        {1, Mask(1, 2), Mask(8), ""},
    };
    for (const auto& c : cases) {
        job.wBooklet = c.booklet;
        driver.dwDeviceOptions = c.device;
        model.dwModelFlags0 = c.flags0;
        // The loop variable is a reference into the array, so the pointer difference is the index
        // of the case.
        EXPECT_EQ(Sent(&CPDLInit::SendVerbalineBKLT), c.command) << "case " << &c - cases;
    }
}

}  // namespace
}  // namespace pcl5e::test
