// The stacking commands of every output option, on both kinds of model.
#include <array>
#include <map>

#include "tests/cmdlang/printer.h"

namespace pcl5e::test {
namespace {

// Checks the commands that SendVerbalineOutputBin writes for a single output option. For selects
// the option by its type, then sets that option's sub type and collation mark, and returns the
// written bytes as readable text. The job, model and driver records are set by the tests
// themselves and keep their values from one call to the next, so the order of the assignments
// within a test matters.
struct OutputBin : PrinterTest {
    std::string For(u16 type, u16 subType = 0, u8 collates = 0) {
        SetOutput(type);
        settings.outputOption->wOutputSubType = subType;
        settings.outputOption->bCollateStacker = collates;
        return Sent(&CPDLInit::SendVerbalineOutputBin);
    }
};

TEST_F(OutputBin, EveryTypeGetsItsStackAndTheFinishingThatTheStackCanDo) {
    // Without finishing, with offset and holes, and with offset, holes and two staples at the left.
    using Commands = std::array<std::string, 3>;
    const auto plain = [](const std::string& s) { return Commands{s, s, s}; };
    // The punching that the job asks for from the second step on adds no command to these stacks.
    const auto offsets = [](const std::string& s) { return Commands{s, s + "JOG;", s + "JOG;"}; };
    const auto punches = [](const std::string& s) { return Commands{s, s + "JOG;PNCH;", s + "JOG;PNCH;"}; };
    // The staple command takes the place of JOG: at the last step type 16 gives STAK3;PNCH;STPL52;
    // although the job still asks for the offset.
    const auto staples = [](const std::string& s) { return Commands{s, s + "JOG;PNCH;", s + "PNCH;STPL52;"}; };
    // A type without an entry is expected to give STAK1;. With staples, types 4 and 6 send the
    // staple command instead of a stack; type 6 passes on the job's position 5, while type 4 gives
    // STPL1;.
    const std::map<int, Commands> listed = {
        {0, plain("")},
        {2, plain("STAK2;")},
        {3, plain("STAK2;")},
        {4, {"STAK3;", "STAK3;JOG;", "STPL1;"}},
        {6, {"STAK3;", "STAK3;JOG;", "STPL5;"}},
        {7, plain("STAK3;")},
        {8, plain("CSTK;")},
        {9, offsets("STAK3;")},
        {16, staples("STAK3;")},
        {17, punches("STAK2;")},
        {18, plain("STAK3;")},
        {19, {"MSTK;", "MSTK;", "STAK3;"}},
        {21, plain("STAK61;")},
        {23, {"MSTK;", "MSTK;", "STAK2;"}},
        {24, offsets("STAK2;")},
        {25, staples("STAK3;")},
        {26, plain("STAK52;MSTK7;")},
        {27, plain("STAK51;MSTK7;")},
        {28, staples("STAK2;")},
        {29, staples("STAK3;")},
        {30, staples("STAK62;")},
        {31, staples("STAK61;")},
        {32, staples("STAK2;")},
        {33, staples("STAK3;")},
        {34, plain("FOLD1;")},
        {35, punches("STAK52;MSTK1;")},
        {36, punches("STAK52;MSTK2;")},
        {37, punches("STAK52;MSTK3;")},
        {38, punches("STAK52;MSTK4;")},
        {39, punches("STAK52;MSTK5;")},
        {40, staples("STAK51;MSTK1;")},
        {41, staples("STAK51;MSTK2;")},
        {42, staples("STAK51;MSTK3;")},
        {43, staples("STAK51;MSTK4;")},
        {44, staples("STAK51;MSTK5;")},
        {45, plain("STAK2;")},
        {47, {"MSTK;", "MSTK;", "STAK3;"}},
        {63, staples("STAK3;")},
    };
    // A mailbox number without its switch kMailboxOn. Types 26 and 27 send it all the same,
    // counted from one, so 6 becomes MSTK7;. Types 35 to 44 name boxes 1 to 5 by their type and
    // ignore it.
    job.wMailbox = 6;
    // The steps add up: the second sets offset and punching, the third keeps both and adds the
    // staples.
    for (size_t step = 0; step < 3; ++step) {
        job.dwJobFlags = step >= 1 ? kJobOffset : 0;
        job.wPunch = step >= 1 ? kPunching : 0;
        job.wStaple = step >= 2 ? kStapling | 5 : 0;
        for (int type = 0; type <= 80; ++type) {
            EXPECT_EQ(For(type), listed.contains(type) ? listed.at(type)[step] : "STAK1;") << type << " at " << step;
        }
    }
}

TEST_F(OutputBin, HalfAStapleOrPunchSwitchFinishesNothing) {
    job.dwJobFlags = kJobOffset;
    // Bit 9 alone does not staple on types 16 and 4, and bit 15 alone does not punch. The offset
    // is asked for in full, so JOG shows that finishing is still being written.
    job.wStaple = Mask(9) | 5;
    job.wPunch = Mask(15);
    EXPECT_EQ(For(16), "STAK3;JOG;");
    EXPECT_EQ(For(4), "STAK3;JOG;");
}

TEST_F(OutputBin, MailboxStaplerPrefersStaplingToTheMailboxToTheStack) {
    // Bit 12 beside the offset moves types 6 and 9 from STAK3; to STAK2;.
    job.dwJobFlags = Mask(10, 12);
    EXPECT_EQ(For(6), "STAK2;JOG;");
    EXPECT_EQ(For(9), "STAK2;JOG;");
    // The box is counted from zero in the job and from one in the command, so 3 becomes MSTK4;.
    // Type 9 keeps to its stack.
    job.wMailbox = kMailboxOn | 3;
    EXPECT_EQ(For(6), "MSTK4;");
    EXPECT_EQ(For(9), "STAK2;JOG;");
    // Bit 9 alone is enough for type 6 here, unlike types 4 and 16 in the test above, and it wins
    // although the mailbox is still switched on.
    job.wStaple = Mask(9) | 2;
    EXPECT_EQ(For(6), "STPL2;");
    SetLandscape();
    EXPECT_EQ(For(6), "STPL1;");
}

TEST_F(OutputBin, SortersCollateAsAskedUnlessAMailboxIsChosen) {
    for (const u32 finisher : {0, 1}) {
        model.dwModelFlags4 = finisher;
        // The body changes both records, so the second round has to start from cleared ones.
        job = {};
        driver = {};
        AskCollation();
        EXPECT_EQ(For(8), "SSTK;");
        EXPECT_EQ(For(18, 0, 1), "SSTK;");
        // This device option stops the sorting that the device mode asks for; job flag 7, set
        // next, brings it back.
        driver.dwDeviceOptions = Mask(12);
        EXPECT_EQ(For(8), "CSTK;");
        job.dwJobFlags = Mask(7);
        EXPECT_EQ(For(8), "SSTK;");
        // The twelve bits below the switch all belong to the number: 4095 counted from one is
        // 4096.
        job.wMailbox = kMailboxOn | 0xFFF;
        EXPECT_EQ(For(8), "MSTK4096;");
        EXPECT_EQ(For(18), "MSTK4096;");
    }
}

TEST_F(OutputBin, FinisherNumbersItsCornersByPaperAndOrientation) {
    job.dwJobFlags = Mask(11);
    // Position 2 trades its number with the orientation, and the other way round on paper 8 than
    // on paper 9. Position 4 stays 4 on paper 1 but becomes 3 on paper 11, and position 0 comes
    // out as -1.
    const struct {
        int position, paper;
        const char *portrait, *landscape;
    } cases[] = {
        {2, 9, "STPL2;", "STPL1;"}, {2, 8, "STPL1;", "STPL2;"},  {3, 8, "STPL3;", "STPL3;"},
        {4, 1, "STPL4;", "STPL4;"}, {4, 11, "STPL3;", "STPL3;"}, {0, 8, "STPL-1;", "STPL-1;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << " on " << c.paper);
        job.wStaple = kStapling | c.position;
        SetPaper(c.paper);
        // The case before has left the job in landscape.
        SetLandscape(false);
        EXPECT_EQ(For(19), c.portrait);
        SetLandscape();
        EXPECT_EQ(For(23), c.landscape);
    }
}

TEST_F(OutputBin, IdleFinisherStacksBySubTypeAndSeries) {
    job.dwJobFlags = kJobOffset;
    // Sub types 4 and 5 choose a stack where the same types without one give MSTK;. No JOG follows
    // although the offset is set.
    EXPECT_EQ(For(23, 4), "STAK3;");
    EXPECT_EQ(For(47, 5), "STAK2;");
    for (const u32 series : {5, 13}) {
        model.dwModelInfo = series << 9;
        EXPECT_EQ(For(23), "STAK2;");
    }
    // The series that counts here is the four bits of the model information, even where a wider field exists.
    for (const u32 finisher : {0, 1}) {
        model.dwModelFlags4 = finisher;
        SetModel(0, 5);
        // Clears the four bits after SetModel, so that a 5 held anywhere else must not count.
        model.dwModelInfo &= ~(15U << 9);
        EXPECT_EQ(For(47), "MSTK;") << finisher;
        model.dwModelInfo |= 13U << 9;
        model.wModelSeries = 7;
        EXPECT_EQ(For(47), finisher ? "" : "STAK3;") << finisher;
    }
    model = {};
    // This staple bit turns the STAK3; that sub type 4 gave above into STAK2;.
    job.wStaple = Mask(8);
    EXPECT_EQ(For(23, 4), "STAK2;");
    // With job flag 11 the finisher is no longer idle, and the offset set at the start now shows
    // as JOG.
    job.dwJobFlags |= Mask(11);
    EXPECT_EQ(For(19, 5), "STAK3;JOG;");
}

TEST_F(OutputBin, ModelThatFinishesByPjlIsToldOnlyTheBin) {
    model.dwModelFlags4 = Mask(1);
    job.dwJobFlags = kJobOffset;
    job.wPunch = kPunching;
    job.wMailbox = 6;
    // These are the bin parts of the first test's commands: type 26 keeps MSTK7; of STAK52;MSTK7;.
    // Offset and punching are set to show that they add nothing.
    const std::map<int, std::string> listed = {
        {8, "CSTK;"},   {19, "MSTK;"},  {23, "MSTK;"},  {26, "MSTK7;"}, {27, "MSTK7;"}, {35, "MSTK1;"},
        {36, "MSTK2;"}, {37, "MSTK3;"}, {38, "MSTK4;"}, {39, "MSTK5;"}, {40, "MSTK1;"}, {41, "MSTK2;"},
        {42, "MSTK3;"}, {43, "MSTK4;"}, {44, "MSTK5;"}, {47, "MSTK;"},
    };
    for (int type = 0; type <= 80; ++type) EXPECT_EQ(For(type), listed.contains(type) ? listed.at(type) : "") << type;

    job.wMailbox = kMailboxOn | 3;
    EXPECT_EQ(For(6), "MSTK4;");
    // The two results are joined, so one comparison fails if either sub type writes a command.
    EXPECT_EQ(For(19, 4) + For(19, 5), "");
    job.dwJobFlags = Mask(11);
    EXPECT_EQ(For(19), "");

    // The bit in dwModelFlags4 is still set, yet type 7 gets its ordinary stack command again.
    model.dwModelFlags0 = Mask(14);
    EXPECT_EQ(For(7), "STAK3;") << "the older family is never of that kind";
}

}  // namespace
}  // namespace pcl5e::test
