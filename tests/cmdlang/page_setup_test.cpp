// Feed edge, duplex mode and copies.
#include "tests/cmdlang/printer.h"

namespace pcl5e::test {
namespace {

using PageSetup = PrinterTest;

// Calls IsLongEdgeFeedPaper, GetPclDuplexMode and GetPclCopies directly and checks what they
// return instead of what is written. The answers are worked out from the job, model, driver and
// device mode records, which the tests fill in before each call. GetPclDuplexMode can also change
// the job record, so its input has to be set anew between calls. The tables set every field that
// they vary, so no case inherits a value from the one before.
TEST_F(PageSetup, FeedEdgeGoesByPaperCodeOrByTheModelsMask) {
    // Tries every code on the same list entry, so only the code differs from call to call.
    const auto longEdgeFed = [this] {
        std::vector<int> papers;
        for (int paper = 0; paper <= 541; ++paper) {
            SetPaper(paper);
            if (CPDLInit::IsLongEdgeFeedPaper(host)) papers.push_back(paper);
        }
        return papers;
    };
    EXPECT_EQ(longEdgeFed(), (std::vector{1, 9, 13, 287}));
    // This flag takes papers 13 and 287 off the list of codes.
    model.dwModelFlags3 = Mask(3);
    EXPECT_EQ(longEdgeFed(), (std::vector{1, 9}));

    // The masks hold one bit per entry of the paper list, sixteen to a word: bit 15 of word 0 is
    // entry 15, and bits 0 and 15 of word 1 are entries 16 and 31. While the flag is set the masks
    // are ignored and the code decides.
    model.wPaperFeedMask[0] = Mask(15);
    model.wPaperFeedMask[1] = Mask(0, 15);
    model.dwModelFlags3 = Mask(3);
    EXPECT_EQ(longEdgeFed(), (std::vector{1, 9}));

    model.dwModelFlags3 = 0;
    // With 31 entries, index 31 lies beyond the list and answers false although its mask bit is
    // set; 15 and 16 still answer true.
    for (const size_t listLength : {64, 31}) {
        settings.papers.resize(listLength);
        for (u16 index = 0; index < 64; ++index) {
            job.wPaperIndex = index;
            EXPECT_EQ(CPDLInit::IsLongEdgeFeedPaper(host), index < listLength && IsOneOf(index, {15, 16, 31})) << index;
        }
    }
}

TEST_F(PageSetup, DuplexNeedsTheJobsSwitchARequestAndABinding) {
    model.dwModelFlags0 = Mask(16);
    // Bit 3 of wDuplex is the switch, and bit 0 alone gives mode 0. A dmDuplex of 2 or 3 is merely
    // the request: 3 with binding 2 still gives mode 1, because the binding decides the edge. Bit
    // 15 of the binding does not disturb it, and binding 0 gives mode 0.
    const struct {
        u16 duplex;
        i16 dmDuplex;
        u16 binding;
        int mode;
    } cases[] = {{Mask(0, 3), 1, 2, 1}, {Mask(3), 2, 3 | Mask(15), 2}, {Mask(3), 3, 2, 1}, {Mask(3), 1, 2, 0},
                 {Mask(0), 2, 2, 0},    {Mask(0, 3), 2, 0, 0}};
    for (const auto& c : cases) {
        job.wDuplex = c.duplex;
        devMode.dmDuplex = c.dmDuplex;
        job.wBinding = c.binding;
        EXPECT_EQ(int(CPDLInit::GetPclDuplexMode(host)), c.mode) << "case " << &c - cases;
    }
}

TEST_F(PageSetup, ModelWithoutDuplexTurnsItOffInTheJobSettings) {
    for (const u32 flags0 : {Mask(), Mask(8)}) {
        for (const u32 device : {Mask(), Mask(0)}) {
            model.dwModelFlags0 = flags0;
            driver.dwDeviceOptions = device;
            // Set again in every round, because the call below clears bits of it.
            job.wDuplex = Mask(0, 1, 2, 3);
            // With model flag 8, duplex also needs device option 0; either one alone is not
            // enough.
            const bool able = flags0 && device;
            EXPECT_EQ(CPDLInit::GetPclDuplexMode(host), able ? PclDuplex::LongEdge : PclDuplex::Simplex);
            // Bits 0 and 3 are cleared for a model that cannot do it, and bits 1 and 2 are left as
            // they were. This has to be read after the call.
            EXPECT_EQ(job.wDuplex, able ? Mask(0, 1, 2, 3) : Mask(1, 2));
        }
    }
}

TEST_F(PageSetup, BookletIsBoundOnTheShortEdgeWhereTheModelMakesBooklets) {
    job.wBooklet = 1 | 1 << 14;
    EXPECT_EQ(CPDLInit::GetPclDuplexMode(host), PclDuplex::Simplex);
    model.dwModelFlags0 = Mask(13);
    EXPECT_EQ(CPDLInit::GetPclDuplexMode(host), PclDuplex::ShortEdge);
    // Cleared so that the flag in dwModelFlags2 is shown to be enough by itself.
    model.dwModelFlags0 = 0;
    model.dwModelFlags2 = Mask(7);
    EXPECT_EQ(CPDLInit::GetPclDuplexMode(host), PclDuplex::ShortEdge);
}

TEST_F(PageSetup, LongFinishingEdgeExchangesTheBindingsOfPaperFedShortEdgeFirst) {
    model.dwModelFlags0 = Mask(16);
    model.dwModelFlags5 = Mask(17);
    job.wDuplex = Mask(0, 3);
    // Bit 9 switches the rule on. The low byte then exchanges for 0 and 1 but not for 2, 3 or 5.
    // For 4 it depends on the top bits: 0x9 and 0x3 exchange, 0xB, with bits 13 and 15 both set,
    // does not. Paper 9 is fed long edge first and keeps its bindings.
    const struct {
        u16 edge;
        int paper;
        bool exchanged;
    } cases[] = {
        {0x0200, 8, true}, {0x0201, 8, true}, {0x0202, 8, false}, {0x0203, 8, false}, {0x0205, 8, false},
        {0x9204, 8, true}, {0x3204, 8, true}, {0xB204, 8, false}, {0x0200, 9, false}, {0x0000, 8, false},
    };
    for (const auto& c : cases) {
        job.wFinishEdge = c.edge;
        SetPaper(c.paper);
        for (const u16 binding : {2, 3}) {
            job.wBinding = binding;
            // An exchange turns the answer round: binding 2 gives mode 1 without it and mode 2
            // with it.
            EXPECT_EQ(int(CPDLInit::GetPclDuplexMode(host)), (binding == 2) != c.exchanged ? 1 : 2)
                << "case " << &c - cases;
        }
    }
}

TEST_F(PageSetup, PagesAreSentOnceWhenThePrinterRepeatsTheJob) {
    // One copy means that the printer does the repeating, three that each page carries the count.
    // Device options 1, 2 and 21 or model flag 18 each suffice for a collated job. Option 12
    // cancels option 2 until job flag 7 is set. Flag 14 of dwModelFlags0 cancels option 1 only
    // together with flag 17 or 18.
    const struct {
        u32 device, flags0, flags2, jobFlags, storage, retention;
        bool collate;
        int copies;
    } cases[] = {
        {0, 0, 0, 0, Mask(20), kRetained, true, 3},
        {Mask(1, 2, 21), 0, 0, 0, 0, 0, false, 3},
        {Mask(1), 0, 0, 0, 0, 0, true, 1},
        {Mask(2), 0, 0, 0, 0, 0, true, 1},
        {Mask(21), 0, 0, 0, 0, 0, true, 1},
        {0, 0, Mask(18), 0, 0, 0, true, 1},
        {Mask(2, 12), 0, 0, 0, 0, 0, true, 3},
        {Mask(2, 12), 0, 0, Mask(7), 0, 0, false, 1},
        {Mask(1), 0, 0, 0, 0, kRetained, false, 1},
        {Mask(2, 21), 0, 0, 0, 0, kRetained, false, 3},
        {Mask(21), 0, 0, 0, Mask(20), 0, false, 1},
        {Mask(1), 0, 0, 0, Mask(20), 0, false, 1},
        {Mask(1), 0, Mask(18), 0, Mask(20), 0, false, 3},
        {Mask(1), 0, Mask(18), Mask(7), Mask(20), 0, false, 1},
        {Mask(1), Mask(14, 17), 0, 0, 0, 0, true, 3},
        {Mask(1), Mask(14, 18), 0, 0, 0, 0, true, 3},
        {Mask(1), Mask(17, 18), 0, 0, 0, 0, true, 1},
        {Mask(1), Mask(14), 0, 0, 0, 0, true, 1},
    };
    devMode.dmCopies = 3;
    // Bit 15 is DM_COLLATE, which declares dmCollate to be valid.
    devMode.dmFields = Mask(15);
    for (const auto& c : cases) {
        driver.dwDeviceOptions = c.device;
        model.dwModelFlags0 = c.flags0;
        model.dwModelFlags2 = c.flags2;
        job.dwJobFlags = c.jobFlags;
        job.dwJobStorage = c.storage;
        job.dwRetention = c.retention;
        devMode.dmCollate = c.collate;
        EXPECT_EQ(CPDLInit::GetPclCopies(host), c.copies) << "case " << &c - cases;
    }
}

TEST_F(PageSetup, SortingStackerGetsEveryCopyOfEachPage) {
    devMode.dmCopies = 3;
    driver.dwDeviceOptions = Mask(1);
    AskCollation();
    for (const u16 type : {8, 18, 19, 23, 47}) {
        SetOutput(type);
        // Holds after a round that set the collation mark, so SetOutput has to start from an
        // option without it.
        EXPECT_EQ(CPDLInit::GetPclCopies(host), 1);
        settings.outputOption->bCollateStacker = 1;
        EXPECT_EQ(CPDLInit::GetPclCopies(host), type == 8 || type == 23 ? 1 : 3) << type;
    }
    // The option of type 47 is still selected with its mark, and this flag brings its three copies
    // down to one.
    model.dwModelFlags0 = Mask(7);
    EXPECT_EQ(CPDLInit::GetPclCopies(host), 1);
}

TEST_F(PageSetup, ThereIsAlwaysOneCopy) {
    // The count is a signed number, so it is raised to one from below zero as well.
    for (const i16 copies : {0, -1}) {
        devMode.dmCopies = copies;
        EXPECT_EQ(CPDLInit::GetPclCopies(host), 1);
    }
}

}  // namespace
}  // namespace pcl5e::test
