// A settings text that fills its field ends with it: the bytes of the next field are no part of the line.
#include <algorithm>

#include "tests/pjl/identity_fixture.h"

namespace pcl5e::test {
namespace {

using testing::HasSubstr;

template <class Char, size_t size>
void Fill(Char (&field)[size], Char letter) {
    std::fill(std::begin(field), std::end(field), letter);
}

class FilledField : public IdentityTest {
protected:
    std::string JobName() { return CPDLInit().ModifyJobName(host); }
};

// Each next field starts with a control byte, which a text read beyond its own field would take in and fail with.
TEST_F(FilledField, EndsWhereItsFieldEnds) {
    job.bNoDateStamp = 1;
    job.dwLockKey = 1;
    job.dwJobStorage = 1;
    Fill(job.szJobNameOverride, 'o');
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETSTATUSJOBNAME), QuotedLine("JOBNAME", std::string(79, 'o')));
    EXPECT_EQ(JobName(), std::string(80, 'o'));

    job.szJobNameOverride[0] = 0;
    job.dwJobNameFlags = 1;
    Fill(job.szCustomJobName, 'c');
    EXPECT_EQ(JobName(), std::string(80, 'c'));

    driver.bJobFinishNotice = 1;
    driver.bReportPageCount = 1;
    driver.dwLargePaperFlip = 1;
    Fill(driver.wszNoticeAddress, u'n');
    Fill(driver.wszNoticeAddressAlt, u'm');
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETKJOBFINISHNOTICE), QuotedLine("KJOBFINISHNOTICE", std::string(131, 'n')));
    SetModel(3, 54);
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETKJOBFINISHNOTICE), QuotedLine("KJOBFINISHNOTICE", std::string(257, 'm')));
}

TEST_F(FilledField, ThePrintManagersIdEndsBeforeItsPassword) {
    FakePrintManager manager;
    driver.bPrintManager = driver.bPrintManagerLogin = 1;
    Fill(job.wszPrintMgrUserId, u'u');
    job.abPrintMgrPassword[0] = 'p';
    EXPECT_THAT(Sent(&CPDLInit::SendPJL_SETZVPM2), HasSubstr(QuotedLine("KLOGINID", std::string(322, 'u'))));
}

// The account's name may be longer in UTF-8 than the 259 bytes that the user name holds.
TEST_F(FilledField, AnAccountNameIsCutBetweenCharactersTo259Bytes) {
    model.dwModelFlags4 = 1U << 29;
    Machine().userName = std::u16string(200, u'é');
    EXPECT_EQ(Sent(&CPDLInit::SendPJL_SETUSERNAME), QuotedLine("USERNAME", [] {
                  std::string name;
                  for (int i = 0; i < 129; ++i) name += "é";
                  return name;
              }()));
}

}  // namespace
}  // namespace pcl5e::test
