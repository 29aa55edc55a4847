// Jobs that the printer holds: to collate them, to keep them, or to put them into mailboxes.
#include "tests/cmdlang/printer.h"
#include "tests/harness/fake_platform/fake_platform.h"

namespace pcl5e::test {
namespace {

// Checks the JOBS, JOBT and JOBP commands of jobs that the printer collates, keeps or puts into
// mailboxes. The fixture gives three copies, a user and a fixed clock; a test then changes driver,
// model or job data and compares the text sent. Jobs() takes the whole command, while Names() cuts
// the two quoted names out of it. Settings last from step to step within a test, so the order of
// the steps counts.
struct JobStorage : PrinterTest {
    JobStorage() {
        SetOutput(1);
        devMode.dmCopies = 3;
        StoreText(driver.szUserName, "USER1");
        // The third value is the weekday; the 5 after it is the day, hence 03/05/2024 09:07 in the
        // commands.
        Machine().localTime = {2024, 3, 2, 5, 9, 7, 0, 0};
    }

    std::string Jobs() { return Sent(&CPDLInit::SendVerbalineJOBS); }

    // Overwrites both words, so options set before the call are lost.
    void Retain(u32 mode) {
        driver.dwDeviceOptions = Mask(1);
        job.dwRetention = kRetained | mode;
    }

    // The job name and the user of a permanent job.
    std::string Names() {
        // The end of the names is found by the time's " 03/", so this relies on the fixture's
        // month.
        Retain(6);
        const std::string command = Jobs();
        const size_t start = command.find('"');
        return command.substr(start, command.rfind(",\" 03/") - start);
    }
};

// Option bit 12 swaps which request brings JOBS: without it the device mode's does and the job's
// own gets JOBT alone, with it the reverse. For a retained job option bit 1 is not enough, unless
// it is a booklet.
TEST_F(JobStorage, PrinterCollatesWhenItIsAskedToAndHasRoom) {
    enum Asked { No, ByDevMode, ByJob };
    const struct {
        u32 device, flags2, retention, booklet;
        Asked asked;
        bool jobt, jobs;
    } cases[] = {
        {Mask(1), 0, 0, 0, ByDevMode, true, true},
        {Mask(1), 0, kRetained, 0, ByDevMode, false, false},
        {Mask(2), 0, kRetained, 0, ByDevMode, true, true},
        {0, Mask(18), kRetained, 0, ByDevMode, true, true},
        {Mask(21), 0, 0, 0, ByDevMode, false, false},
        {Mask(1, 2), Mask(18), 0, 0, No, false, false},
        {Mask(1), 0, 0, 0, ByJob, true, false},
        {Mask(1, 12), 0, 0, 0, ByJob, true, true},
        {Mask(1, 12), 0, 0, 0, ByDevMode, true, false},
        {Mask(1), 0, kRetained, 1, No, true, true},
        {Mask(2), 0, 0, 1 | 1 << 14, No, false, false},
        {0, Mask(18), 0, 1, No, false, false},
    };
    job.dwBarcode = 5 << 3;
    devMode.dmCollate = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        driver.dwDeviceOptions = c.device;
        model.dwModelFlags2 = c.flags2;
        job.dwRetention = c.retention;
        job.wBooklet = c.booklet;
        job.dwJobFlags = c.asked == ByJob ? Mask(7) : 0;
        devMode.dmFields = c.asked == ByDevMode ? Mask(15) : 0;
        EXPECT_EQ(Sent(&CPDLInit::CheckSendJOBT), c.jobt ? "JOBT;" : "");
        EXPECT_EQ(Jobs(), c.jobs ? "JOBS0,3,2,5;" : "");
    }
}

TEST_F(JobStorage, IsLeftToPjlWhereTheHeaderHasAskedForIt) {
    driver.dwDeviceOptions = Mask(1);
    AskCollation();
    model.dwModelFlags4 = Mask(0);
    EXPECT_EQ(Sent(&CPDLInit::CheckSendJOBT) + Jobs(), "");
    model.dwModelFlags0 = Mask(14);
    EXPECT_EQ(Sent(&CPDLInit::CheckSendJOBT) + Jobs(), "JOBS0,3,2,0;");
    job.dwJobStorage = Mask(20);
    EXPECT_EQ(Jobs(), "");
    // Cleared so that the last empty answer comes from the absent output option alone.
    job.dwJobStorage = 0;
    settings.outputOption.reset();
    EXPECT_EQ(Jobs(), "");
}

TEST_F(JobStorage, KeptJobCarriesKindBarcodeNamesAndTime) {
    const std::string texts = R"(,0,"Document","USER1"," 03/05/2024 09:07";)";
    Retain(6);
    job.dwBarcode = Mask(1, 2) | 7 << 3;
    SetLandscape();
    EXPECT_EQ(Jobs(), "JOBS2,3,2,7" + texts);
    // With bit 0 set, the third number is no longer 2 but 1 on this landscape page, and 0 on the
    // portrait one below.
    job.dwBarcode |= Mask(0);
    EXPECT_EQ(Jobs(), "JOBS2,3,1,129" + texts);
    Retain(5);
    job.dwBarcode = Mask(0) | 15 << 3;
    SetLandscape(false);
    EXPECT_EQ(Jobs(), "JOBS1,3,0,15" + texts);
    Machine().localTime.year = 999;
    EXPECT_EQ(Jobs(), R"(JOBS1,3,0,15,0,"Document","USER1"," 03/05/ 999 09:07";)");

    // Retain(4) sets option bit 1 again, so the second empty answer is due to the mode, not to the
    // option.
    driver.dwDeviceOptions = Mask(2);
    EXPECT_EQ(Jobs(), "");
    Retain(4);
    EXPECT_EQ(Jobs(), "");
}

TEST_F(JobStorage, CustomNamesAreCutToTheirFields) {
    job.dwJobNameFlags = 1;
    job.dwJobStorage = Mask(22);
    StoreText(job.szJobName2, "Second");
    StoreText(driver.szDisplayText, "Desk; 4");
    EXPECT_EQ(Names(), R"("Second","Desk; 4")");

    // The quote is the 31st character, so the cut removes it before it could empty the field. The
    // user field has no terminator and still ends after 259.
    StoreText(job.szCustomJobName, std::string(30, 'n') + "\"cut off");
    std::memset(driver.szDisplayText, 'u', sizeof driver.szDisplayText);
    EXPECT_EQ(Names(), '"' + std::string(30, 'n') + "\",\"" + std::string(259, 'u') + '"');
}

// Byte 31 is the second half of a character, so its first half goes too and 29 letters stay. With
// 28 letters the pair just fits; only a scan from the start tells that its last byte is no first
// half.
TEST_F(JobStorage, CutLeavesNoHalfCharacterBeforeTheClosingQuote) {
    Machine().ansiCodePage = 932;
    job.dwJobNameFlags = 1;
    StoreText(job.szCustomJobName, std::string(29, 'n') + "\x95\x95");
    EXPECT_EQ(Names(), '"' + std::string(29, 'n') + R"(","USER1")");
    // A second byte may have the value of a first one.
    StoreText(job.szCustomJobName, std::string(28, 'n') + "\x95\x95n");
    EXPECT_EQ(Names(), '"' + std::string(28, 'n') + R"(<95><95>","USER1")");
}

// The first character becomes the two bytes 95 5C, so 28 letters fill the 30 bytes and one more
// empties the name. Off NT, each unit keeps its low byte (8868 gives 68, "h") and the text is cut
// instead.
TEST_F(JobStorage, DocumentNameGoesOutInTheSystemsCodePageWhenItFits) {
    Machine().ansiCodePage = 932;
    host.documentName = u"\u8868" + std::u16string(28, u'x');
    EXPECT_EQ(Names(), "\"<95>\\" + std::string(28, 'x') + R"(","USER1")");
    host.documentName += u'x';
    EXPECT_EQ(Names(), R"("","USER1")");

    Machine().version.isNt = false;
    host.documentName += u"cut off";
    EXPECT_EQ(Names(), "\"h" + std::string(29, 'x') + R"(","USER1")");
}

TEST_F(JobStorage, TextThatCouldEndItsFieldIsSentEmpty) {
    host.documentName = u"a\";EXIT;";
    StoreText(driver.szUserName, "two\nlines");
    EXPECT_EQ(Names(), R"("","")");

    Machine().version.isNt = false;
    // The check has to follow the narrowing: 0122 becomes 22, a quote, and 0100 becomes 0, which
    // ends the text after "a".
    host.documentName = u"a\u0122";
    EXPECT_EQ(Names(), R"("","")");
    host.documentName = u"a\u0100b";
    EXPECT_EQ(Names(), R"("a","")");
}

// Mailboxes 0 and 2 give the bins 40, 256 and 3, sent in ascending order; bin 5 belongs to the
// unselected mailbox 1.
TEST_F(JobStorage, MailboxJobNamesItsLowestBinAndThenEachOne) {
    Retain(7);
    SetMailboxes({"40", "5", "256,3"});
    EXPECT_EQ(Jobs(), "");
    job.dwMailboxSelect[0] = Mask(0, 2);
    EXPECT_EQ(Jobs(), "JOBS8,3,3,0,0;JOBP80,3;JOBP80,40;JOBP80,256;");
}

}  // namespace
}  // namespace pcl5e::test
