// The log of colour page counts: its records, their expiry and its errors.
#include "tests/pjl/identity_fixture.h"

namespace pcl5e::test {
namespace {

using testing::HasSubstr;

const std::string kHeader = "[Date, Job Name, Color Page Count, Monochrome Page Count]\r\n";
const std::string kRecord = "2024/03/05 14:07:09, Document, Color = 2, Mono = 5";

class ColorCountLog : public IdentityTest {
protected:
    ColorCountLog() { MachineSetting("IsColorPageCounterLog") = DwordValue(1); }

    bool Log() { return CPDLInit().CreateColorCountLog(host, 2, 5); }

    FakeFile& file = Machine().files[u"C:\\Windows\\System32\\spool\\drivers\\w32x86\\ZVACNT.log"];
};

TEST_F(ColorCountLog, GetsAHeaderAndThenARecordForEachJob) {
    EXPECT_TRUE(Log());
    host.jobInfo = JOB_INFO_1W{{}, {2024, 2, 4, 29, 23, 30, 0, 0}};
    host.documentName = u"é\r\n2024/01/01\t" + std::u16string(100, u'x');
    EXPECT_TRUE(Log());
    EXPECT_EQ(file.content, kHeader + kRecord + "\r\n2024/03/01 00:30:00, \xE9  2024/01/01\t" + std::string(66, 'x') +
                                ", Color = 2, Mono = 5");
}

TEST_F(ColorCountLog, IsWrittenOnlyWhenItsSwitchIsOne) {
    MachineSetting("IsColorPageCounterLog") = DwordValue(2);
    EXPECT_TRUE(Log());
    EXPECT_EQ(file.content, "");
}

TEST_F(ColorCountLog, CountsAllCopiesInOneRecord) {
    CPDLInit init;
    job.wCopies = 3;
    EXPECT_TRUE(init.CreateColorCountLog(host, 2, 5));
    EXPECT_TRUE(init.CreateColorCountLog(host, 2, 5));
    EXPECT_EQ(file.content, kHeader + "2024/03/05 14:07:09, Document, Color = 6, Mono = 15");
    // A total beyond 32 bits is counted whole, not wrapped into a small or negative number.
    EXPECT_TRUE(CPDLInit().CreateColorCountLog(host, 3'000'000'000U, 1));
    EXPECT_THAT(file.content, testing::EndsWith(", Color = 9000000000, Mono = 3"));
    // Without the job's settings there is no copy count to read: the job counts once.
    settings.missing.job = true;
    EXPECT_TRUE(Log());
    EXPECT_THAT(file.content, testing::EndsWith(", Color = 2, Mono = 5"));
    settings.missing.job = false;

    settings.platformKind = PlatformKind::Ansi;
    host.copyCount = 4;
    EXPECT_TRUE(Log());
    EXPECT_THAT(Machine().files[u"C:\\Windows\\System32\\ZVACNT.log"].content, HasSubstr("Color = 8, Mono = 20"));
}

TEST_F(ColorCountLog, DropsRecordsOlderThan30DaysFromItsFrontOnly) {
    file.content = kHeader + "2022/03/05 a\r\njunk\r\n2024/02/03 b\r\n2024/02/04 c\r\n2020/01/01 d";
    EXPECT_TRUE(Log());
    EXPECT_EQ(file.content, kHeader + "2024/02/04 c\r\n2020/01/01 d\r\n" + kRecord);

    file.content = kHeader + "2023/03/05 a";
    EXPECT_TRUE(Log());
    EXPECT_EQ(file.content, kHeader + kRecord);

    // A month that does not exist has no days before it, but one past February still has the leap day: 13/34 is
    // day 35 of 2024 (30 days ago, kept), 00/40 day 40 (25 days ago); 13/33 is 31 days ago.
    file.content = kHeader + "2024/13/33 a\r\n2024/13/34 b\r\n2024/00/40 c";
    EXPECT_TRUE(Log());
    EXPECT_EQ(file.content, kHeader + "2024/13/34 b\r\n2024/00/40 c\r\n" + kRecord);

    Machine().localTime = {2025, 1, 5, 10};
    file.content = kHeader + "2024/12/10 a\r\n2024/12/11 b";
    EXPECT_TRUE(Log());
    EXPECT_THAT(file.content, testing::StartsWith(kHeader + "2024/12/11 b\r\n2025/01/10 "));
}

TEST_F(ColorCountLog, ReportsEachFailureAndKeepsWhatItHeld) {
    TurnTraceOn();
    const std::pair<FakeFile, std::string> cases[] = {
        {{kHeader, true, 9}, "CreateColorCountLog(): Error opening log file.\n"},
        {{"", false, 0}, "CreateColorCountHeader(): Error writing to log file.\n"},
        {{kHeader + "2020/01/01 old\r\n" + kRecord, false, 0}, "ManageColorCountLog(): Error writing to log file.\n"},
        {{kHeader + kRecord, false, 0}, "CreateColorCountLog(): Error writing to log file.\n"},
    };
    for (const auto& [before, trace] : cases) {
        file = before;
        EXPECT_FALSE(Log());
        EXPECT_THAT(Machine().debuggerLines.back(), HasSubstr(trace));
        EXPECT_EQ(file.content, before.content);
        EXPECT_EQ(file.locked, before.locked);
    }
}

TEST_F(ColorCountLog, CutsADocumentNameBetweenCharacters) {
    // 81 bytes in the code page: the 80th is the first byte of a character that would lose its second.
    Machine().ansiCodePage = 932;
    host.documentName = u"a" + std::u16string(40, u'\u8868');
    std::string kept = "a";
    for (int i = 0; i < 39; ++i) kept += "\x95\x5C";
    EXPECT_TRUE(Log());
    EXPECT_EQ(file.content, kHeader + "2024/03/05 14:07:09, " + kept + ", Color = 2, Mono = 5");
}

}  // namespace
}  // namespace pcl5e::test
