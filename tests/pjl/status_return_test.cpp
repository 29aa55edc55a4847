// What the printer is to tell, and whom: status reports, the operator message and the notice of the job's end.
#include "tests/pjl/identity_fixture.h"

namespace pcl5e::test {
namespace {

// Checks the lines that tell the printer where to send status reports, which job they belong to
// and what to show the operator. Each case starts from a job with the reports and the lock key
// switched on and a good receiver address, changes a field or two, and compares the bytes that the
// CPDLInit writers leave in the host. Group runs the writers on an instance kept by the test,
// since a refused address is remembered there, while Sent runs a single writer. A second fixture
// does the same for the notice of the job's end.
class StatusReturn : public IdentityTest {
protected:
    StatusReturn() {
        job.dwStatusReturn = job.dwLockKey = 1;
        StoreText(job.szSendAddr, "192168001255");
    }

    // The caller owns the instance, so a second call meets whatever state the first one left in
    // it.
    std::string Group(CPDLInit& init) {
        init.SendPJL_SETKSENDADDR(host);
        init.SendPJL_SETKSENDPORT(host);
        init.SendPJL_SETKLOCKKEY(host);
        init.SendPJL_USTATUSON(host);
        init.SendPJL_SETSTATUSJOBNAME(host);
        init.SendPJL_USTATUSOFF(host);
        return host.TakeOutput();
    }
};

TEST_F(StatusReturn, NamesTheReceiverAndOpensAndClosesTheReports) {
    CPDLInit init;
    EXPECT_EQ(Group(init),
              "@PJL SET KSENDADDR=\"192.168.001.255\"\r\n"
              "@PJL SET KSENDPORT=9100\r\n"
              "@PJL SET KLOCKKEY=7531975 \r\n"
              "@PJL USTATUS DEVICE=KSENDON \r\n"
              "@PJL USTATUS KPAGESTAT=KSENDON \r\n"
              "@PJL USTATUS JOB=KSENDON \r\n"
              "@PJL SET JOBNAME=\"Document\"\r\n"
              "@PJL USTATUS JOB=KSENDOFF \r\n"
              "@PJL USTATUS KPAGESTAT=KSENDOFF \r\n");
    job.dwSendPort = 515;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETKSENDPORT), "@PJL SET KSENDPORT=515\r\n");
    job.dwStatusReturn = 0;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_USTATUSOFF), "");
}

TEST_F(StatusReturn, TheLockKeyNeedsItsSwitchAndItsSetting) {
    job.dwLockKey = 0;
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETKLOCKKEY), "");
    job.dwLockKey = 1;
    Machine().machineValues.clear();
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETKLOCKKEY), "");
}

TEST_F(StatusReturn, AMalformedAddressSilencesTheGroupForGood) {
    // A good address has twelve digits, three for each number up to 255. The bad ones have no
    // digits, eleven, thirteen, a number of 256, and a blank or a plus sign in a digit's place,
    // which a lenient number parser would read as 1.
    for (const char* address : {"", "19216800101", "1921680010100", "192168256001", "192168 01010", "192168+01010"}) {
        CPDLInit init;
        StoreText(job.szSendAddr, address);
        EXPECT_EQ(Group(init), "") << address;
        // The address is good now, but the instance is the one that met the bad one, so it must
        // stay silent.
        StoreText(job.szSendAddr, "192168001010");
        EXPECT_EQ(Group(init), "") << address;
    }
}

TEST_F(StatusReturn, HasAJobNameOfItsOwnOfAtMost79Bytes) {
    const auto expectName = [&](const std::string& name) {
        EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETSTATUSJOBNAME), QuotedLine("JOBNAME", name));
    };
    host.documentName.assign(100, u'é');
    expectName(std::string(79, '\xE9'));
    // The quote is character 101, far behind the cut at 79 bytes, and still empties the name: the
    // whole name is checked before it is cut.
    host.documentName += u'"';
    expectName("");
    Machine().ansiCodePage = 932;
    // In code page 932 this character is the two bytes 81 81. 79 bytes would end in half a
    // character, so 39 whole ones, 78 bytes, are sent.
    host.documentName.assign(50, u'＝');
    expectName(std::string(78, '\x81'));

    // The names are added without clearing the earlier ones, so each step proves that the newer
    // field wins over those before it.
    job.dwJobNameFlags = 1;
    StoreText(job.szJobName2, "second");
    expectName("second");
    StoreText(job.szCustomJobName, "custom");
    expectName("custom");
    StoreText(job.szJobNameOverride, "override");
    expectName("override");
}

TEST_F(StatusReturn, TheOperatorMessageIsSentOnlyWhenAPanelCanShowIt) {
    StoreText(job.szOperatorMsg, "Load \xB1\xDF");
    EXPECT_EQ(Sent(CPDLInit::SendPJL_OPMSG), "@PJL OPMSG DISPLAY=\"Load \xB1\xDF\"\r\n");
    // Fills the field to its last byte, without a closing zero, so the writer has to stop by
    // itself after 32 characters.
    std::fill_n(job.szOperatorMsg, sizeof job.szOperatorMsg, 'm');
    EXPECT_EQ(Sent(CPDLInit::SendPJL_OPMSG), "@PJL OPMSG DISPLAY=\"" + std::string(32, 'm') + "\"\r\n");
    // B1 and DF passed above; a tab, E0 and 9F do not, and one such character drops the whole
    // line.
    for (const char* message : {"", "a\tb", "a\xE0", "a\x9F"}) {
        StoreText(job.szOperatorMsg, message);
        EXPECT_EQ(Sent(CPDLInit::SendPJL_OPMSG), "") << message;
    }
}

TEST_F(StatusReturn, TheOperatorMessageOpensTheHeaderWithOrWithoutTheGroup) {
    StoreText(job.szOperatorMsg, "Load blue paper");
    const std::string opening = "\x1B%-12345X@PJL OPMSG DISPLAY=\"Load blue paper\"\r\n@PJL JOB NAME=\"";
    // 256 is out of range, which silences the group. The expected text has the JOB line right
    // behind the message, where the group would otherwise stand.
    StoreText(job.szSendAddr, "192168001256");
    EXPECT_THAT(Sent(&CPDLInit::SendPJLJobHeader), testing::HasSubstr(opening));
    job.dwStatusReturn = 0;
    StoreText(job.szSendAddr, "192168001010");
    const std::string header = Sent(&CPDLInit::SendPJLJobHeader);
    EXPECT_THAT(header, testing::HasSubstr(opening));
    EXPECT_THAT(header, testing::Not(testing::HasSubstr("KSEND")));
}

class FinishNotice : public IdentityTest {
protected:
    FinishNotice() {
        driver.bJobFinishNotice = 1;
        StoreText(driver.wszNoticeAddress, u"own@example.org");
        StoreText(driver.wszNoticeAddressAlt, u"alt@example.org");
    }

    std::string Line() { return Sent(&CPDLInit::SendPJL_SETKJOBFINISHNOTICE); }
    static std::string To(const std::string& address) { return QuotedLine("KJOBFINISHNOTICE", address); }
};

TEST_F(FinishNotice, TakesTheClientsAddressOrUsesItUp) {
    driver.bNoticeAddrFromUser = driver.bNoticeAddrFromSettings = 1;
    EXPECT_EQ(Line(), To("own@example.org"));
    HandOver(u"QdJobEmailClient", "client@example.org");
    EXPECT_EQ(Line(), To("client@example.org"));
    // Sending the client's address leaves it handed over. It is removed by the next call, which
    // finds the user's source switched off and falls back to the driver's own address.
    EXPECT_TRUE(IsHandedOver(u"QdJobEmailClient"));
    driver.bNoticeAddrFromUser = 0;
    EXPECT_EQ(Line(), To("own@example.org"));
    EXPECT_FALSE(IsHandedOver(u"QdJobEmailClient"));
}

TEST_F(FinishNotice, SomeSeriesTakeALongerAddressFromAnotherField) {
    SetModel(3, 54);
    EXPECT_EQ(Line(), To("alt@example.org"));
    driver.bNoticeAddrFromUser = 1;
    HandOver(u"QdJobEmailClient", std::string(1000, 'a'));
    EXPECT_EQ(Line(), To(std::string(259, 'a')));
    // The 1000 letters are still handed over, so only the limit changes with the model: 259 bytes
    // before, 131 here.
    SetModel(3, 53);
    EXPECT_EQ(Line(), To(std::string(131, 'a')));
    Machine().ansiCodePage = 932;
    // 131 bytes would be 65 characters and a lone lead byte, so the cut moves back to 130.
    HandOver(u"QdJobEmailClient", std::string(1000, '\x81'));
    EXPECT_EQ(Line(), To(std::string(130, '\x81'))) << "half a character would swallow the quote";
}

TEST_F(FinishNotice, SuspendModeGoesOnlyWithTheNotice) {
    EXPECT_EQ(Sent(CPDLInit::SendPJL_SETKJOBSUSPENDMODE), "");
    driver.bJobSuspend = 1;
    EXPECT_EQ(Sent(CPDLInit::SendPJL_SETKJOBSUSPENDMODE), "@PJL SET KJOBSUSPENDMODE=ON \r\n");
    driver.bJobFinishNotice = 0;
    // The joined text is empty only if both lines are, though the suspend switch is still on.
    EXPECT_EQ(Sent(CPDLInit::SendPJL_SETKJOBSUSPENDMODE) + Line(), "");
}

// A panel can show a double quote, but inside the quoted value it would end the message early.
TEST_F(StatusReturn, AnOperatorMessageWithADoubleQuoteGoesOutEmpty) {
    // Unlike a character that the panel cannot show, a quote does not drop the line; only its text
    // is emptied.
    StoreText(job.szOperatorMsg, "Load \"A4\" paper");
    EXPECT_EQ(Sent(CPDLInit::SendPJL_OPMSG), "@PJL OPMSG DISPLAY=\"\"\r\n");
}

}  // namespace
}  // namespace pcl5e::test
