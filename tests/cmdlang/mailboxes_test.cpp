// The virtual mailboxes' stored table and their bin lists.
#include "cmdlang/mailboxes.h"

#include "tests/cmdlang/printer.h"

namespace pcl5e::test {
namespace {

// Checks how bin lists are parsed into sets, how the stored mailbox table is read back, and how
// both combine into the bins of a job's selected mailboxes. This helper builds the expected sets
// from inclusive ranges; bins count from 1 and bits from 0, so bin 256 is bit 255. The table tests
// store records through the fixture, then cut, resize or erase the raw values before loading.
BinSet Bins(std::initializer_list<std::pair<u32, u32>> ranges) {
    BinSet bins;
    for (const auto& range : ranges) {
        for (u32 bin = range.first; bin <= range.second; ++bin) bins.set(bin - 1);
    }
    return bins;
}

// An open range ends at 255, so bin 256 needs its own number or a closed range. Ends above 256 are
// clamped, even the largest 32-bit number, which a counter could never pass. Blanks matter: "3 -
// 5" at the start is bin 3 alone, after a comma it is the range.
TEST(BinList, NamesSingleBinsAndClosedAndOpenRanges) {
    const std::pair<std::string, BinSet> cases[] = {
        {"1,3-5,10-", Bins({{1, 1}, {3, 5}, {10, 255}})},
        {"1, 3 - 5", Bins({{1, 1}, {3, 5}})},
        {"3 - 5", Bins({{3, 3}})},
        {"3- 5", Bins({{3, 255}})},
        {" -5,2", Bins({{2, 2}})},
        {"1,,2", Bins({{1, 2}})},
        {"01,002", Bins({{1, 2}})},
        {"  256", Bins({{256, 256}})},
        {"250-4000000000", Bins({{250, 256}})},
        {"255-4294967295", Bins({{255, 256}})},
        {std::string(30, ' ') + "7,", Bins({{7, 7}})},
        {"," + std::string(29, ' ') + "7", Bins({{7, 7}})},
    };
    for (const auto& [list, bins] : cases) EXPECT_EQ(ParseBinRangeList(list), bins) << list;
}

// One fault drops the whole list, so "1,a" loses bin 1 too. 4294967297 would wrap to 1 in 32 bits.
// The last two have one blank more than the longest accepted above.
TEST(BinList, GivesNoBinForAFaultOrAnEmptyRange) {
    const std::string cases[] = {"",
                                 " ",
                                 "1,-5",
                                 "1,a",
                                 "1-2-3,4",
                                 " -5",
                                 "2-x",
                                 "0-3",
                                 "5-3",
                                 "300",
                                 "4294967297",
                                 std::string(31, ' ') + "7,",
                                 "," + std::string(30, ' ') + "7"};
    for (const std::string& list : cases) EXPECT_EQ(ParseBinRangeList(list), BinSet()) << list;
}

using MailboxTable = PrinterTest;
using Mailboxes = std::vector<VirtualMailbox>;

TEST_F(MailboxTable, JoinsTwoValuesThatPartInsideARecord) {
    SetMailboxes({"1", "2-4"});
    // A record takes 98 bytes, so the cut at 163 falls 65 bytes into the second one.
    std::vector<u8>& first = settings.printerData["WlVMBData"];
    settings.printerData["WlVMBData2"].assign(first.begin() + 163, first.end());
    first.resize(163);
    EXPECT_EQ(LoadVirtualMailboxData(host), (Mailboxes{{u"A", "1"}, {u"B", "2-4"}}));
}

TEST_F(MailboxTable, IsAsLongAsBothTheCountAndTheStoredBytesAllow) {
    SetMailboxes({"1", "2"});
    // The count acts as a signed number: 0x7FFFFFFF is limited by the two stored records, while
    // 0xFFFFFFFF gives none.
    for (const auto& [count, length] : {std::pair<u32, size_t>{1, 1}, {0x7FFFFFFF, 2}, {0, 0}, {0xFFFFFFFF, 0}}) {
        SetMailboxCount(count);
        EXPECT_EQ(LoadVirtualMailboxData(host).size(), length) << count;
    }
    SetMailboxCount(2);
    // Two bytes of the second record remain, just its one-letter name, and the record still
    // counts, with an empty list.
    settings.printerData["WlVMBData"].resize(100);
    EXPECT_EQ(LoadVirtualMailboxData(host), (Mailboxes{{u"A", "1"}, {u"B", ""}}));
}

TEST_F(MailboxTable, IsEmptyWhenAValueCannotBeRead) {
    SetMailboxes({"1"});
    SetMailboxCount(2);
    // One byte over 4 MiB makes the second value unreadable, and the good first one is dropped
    // with it.
    settings.printerData["WlVMBData2"].resize((4 << 20) + 1);
    EXPECT_EQ(LoadVirtualMailboxData(host), Mailboxes());

    settings.printerData["WlVMBData2"].resize(98);
    settings.printerData.erase("WlVMBData");
    EXPECT_EQ(LoadVirtualMailboxData(host), Mailboxes());
}

TEST_F(MailboxTable, ReadsUnterminatedTextsWithinTheirFields) {
    SetMailboxCount(1);
    settings.printerData["WlVMBData"].assign(98, '1');
    EXPECT_EQ(LoadVirtualMailboxData(host), (Mailboxes{{std::u16string(32, u'\x3131'), std::string(32, '1')}}));
}

TEST_F(MailboxTable, GivesTheBinsOfTheSelectedMailboxesAmongTheFirst256) {
    // Every other mailbox holds bin 100, so a wrongly selected one would show. Word 1 bit 1 is
    // mailbox 33 and word 7 bit 31 is mailbox 255. The faulty "9,x" adds nothing, and bin 3, named
    // twice, comes once.
    std::vector<std::string> lists(300, "100");
    lists[0] = "40,3";
    lists[1] = "9,x";
    lists[33] = "3-4";
    lists[255] = "256";
    SetMailboxes(lists);
    job.dwMailboxSelect[0] = Mask(0, 1);
    job.dwMailboxSelect[1] = Mask(1);
    job.dwMailboxSelect[7] = Mask(31);
    job.bMailboxSelected = 1;  // lies where a ninth word would
    EXPECT_EQ(SelectedMailboxBins(host), (std::vector<u32>{3, 4, 40, 256}));
}

}  // namespace
}  // namespace pcl5e::test
