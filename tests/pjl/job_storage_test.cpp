// The hold lines, their access codes, the copies line and the user box.
#include "tests/harness/readable.h"
#include "tests/pjl/identity_fixture.h"

namespace pcl5e::test {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

constexpr u32 kStored = 1U << 20;
constexpr u32 kWithCode = 1U << 21;
constexpr u32 kStorageDevice = 1U << 1;
constexpr u32 kPrinterCollates = 1U << 7;

const std::string kNames = "@PJL SET USERNAME=\"No UserName\"\r\n@PJL SET JOBNAME=\"Document\"\r\n";
const std::string kThreeSets = "@PJL SET QTY=3\r\n";
const std::string kDate = "@PJL SET KDATE=\" 03/05/2024 14:07\"\r\n";

std::string Private(const std::string& code) {
    return "@PJL SET HOLDTYPE=PRIVATE \r\n" + QuotedLine("HOLDKEY", code);
}

class JobStorage : public IdentityTest {
protected:
    JobStorage() {
        model.dwModelFlags4 = 1;
        driver.dwDeviceOptions = kStorageDevice;
        job.bNoDateStamp = 1;
        settings.devMode.dmCopies = 3;
    }

    std::string Lines(u32 storage) {
        job.dwJobStorage = storage;
        return Sent(&CPDLInit::SendPJL_JOBSTORAGE);
    }

    // What stands between the first hold line and the names.
    std::string CodeLines(u32 mode) {
        const std::string lines = Lines(kStored | kWithCode | mode);
        const size_t start = lines.find('\n') + 1;
        return lines.substr(start, lines.find(kNames) - start);
    }
};

TEST_F(JobStorage, EachModeHasItsLinesAndMostNeedAStorageDevice) {
    const std::string codeJob = "@PJL SET HOLDTYPE=PUBLIC \r\n@PJL SET KBARCODEOUTPUT=OFF\r\n" + kDate;
    const std::string holdLines[] = {
        "@PJL SET HOLD=ON \r\n@PJL SET HOLDTYPE=PUBLIC \r\n",
        "@PJL SET HOLD=PROOF \r\n",
        "@PJL SET HOLD=STORE \r\n",
        "@PJL SET HOLD=ON \r\n" + Private("8642"),
        "",
        "@PJL SET HOLD=KTEMPORARY\r\n" + codeJob,
        "@PJL SET HOLD=KPERMANENT\r\n" + codeJob,
        "@PJL SET HOLD=KVIRTUALMAILBOX\r\n" + kThreeSets + kDate,
        "@PJL SET MBOX=12\r\n@PJL SET MJOBPROCESS=PRIVATEDATA \r\n",
        "@PJL SET MJOBPROCESS=FORMGALLERY \r\n",
        "",
        "",
    };
    StoreText(job.szMailboxName, "12");
    job.dwJobFlags = kPrinterCollates;
    for (u32 mode = 0; mode < std::size(holdLines); ++mode) {
        driver.dwDeviceOptions = kStorageDevice;
        EXPECT_EQ(Lines(kStored | mode), holdLines[mode] + kNames + kThreeSets);
        driver.dwDeviceOptions = 1U << 2;
        EXPECT_EQ(Lines(kStored | mode), (mode == 8 || mode == 9 ? holdLines[mode] : "") + kNames + kThreeSets);
    }
    model.dwModelFlags2 = 1U << 25;
    EXPECT_THAT(Lines(kStored | 1), HasSubstr("PROOF"));
    job.dwJobFlags = 0;
    EXPECT_THAT(Lines(kStored | 9), testing::EndsWith("@PJL SET QTY=1\r\n"));
    settings.missing.devMode = true;
    EXPECT_THAT(Lines(kStored | 9), testing::EndsWith("@PJL SET QTY=1\r\n")) << "no count to ask the device mode for";
    EXPECT_THAT(Lines(kStored | 1), testing::EndsWith(kNames));
    settings.missing.devMode = false;
    model.dwModelFlags4 = 0;
    EXPECT_EQ(Lines(kStored | 1), "");
}

TEST_F(JobStorage, TheBoxNameGoesAsItStandsUnlessAControlByteCouldEndItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"a\"b", "a\"b"}, {"\"12\"", "\"12\""}, {"1\t2\x1F", "1<09>2<1F>"}, {"1\r2", ""}, {"1\n", ""}, {"\x1B", ""}};
    for (const auto& [name, sent] : cases) {
        StoreText(job.szMailboxName, name);
        EXPECT_THAT(Readable(Lines(kStored | 8)), testing::StartsWith("@PJL SET MBOX=" + std::string(sent) +
                                                                      "\r\n@PJL SET MJOBPROCESS=PRIVATEDATA \r\n"))
            << name;
    }
}

// The retention word follows the box name in the record.
TEST_F(JobStorage, ABoxNameThatFillsItsEightBytesEndsThere) {
    std::string_view("12345678").copy(job.szMailboxName, sizeof job.szMailboxName);
    job.dwRetention = 'K' | 'K' << 8 | 'K' << 16 | 'K' << 24;
    EXPECT_THAT(Lines(kStored | 8), testing::StartsWith("@PJL SET MBOX=12345678\r\n"));
}

TEST_F(JobStorage, AJobThatIsNotStoredGetsSetsOnlyFromAPrinterThatCollates) {
    constexpr u32 kByJobFlag = 1U << 12;
    const std::tuple<u32, u32, bool, std::string> cases[] = {
        {kByJobFlag | kStorageDevice, kPrinterCollates, false, kThreeSets},
        {kByJobFlag | kStorageDevice, 0, true, "@PJL SET COPIES=3\r\n"},
        {kByJobFlag, kPrinterCollates, true, "@PJL SET COPIES=3\r\n"},
        {1U << 21, 0, true, kThreeSets},
        {kStorageDevice, kPrinterCollates, false, ""},
        {0, 0, true, ""},
    };
    settings.devMode.dmFields = 1U << 15;
    for (const auto& [deviceOptions, jobFlags, collate, line] : cases) {
        driver.dwDeviceOptions = deviceOptions;
        job.dwJobFlags = jobFlags;
        settings.devMode.dmCollate = collate;
        EXPECT_EQ(Lines(3), line) << deviceOptions;
    }
    model.dwModelFlags2 = 1U << 18;
    model.dwModelFlags4 |= 1U << 6;
    EXPECT_EQ(Lines(0), kNames + kThreeSets);
    driver.bPdlSelect = 7;
    EXPECT_EQ(Lines(0), kNames);
}

TEST_F(JobStorage, TheAccessCodeIsTheOneShotValueThenTheScrambledOneThenTheDefault) {
    EXPECT_EQ(CodeLines(2), "");
    job.wAccessCodeForm2 = 1U << 2;
    EXPECT_EQ(CodeLines(2), Private("8642"));

    HandOver(u"JobJStorageId", Scramble("2222", 5));
    HandOver(u"JobPPId", Scramble("3333", 5) + "beyond the field");
    HandOver(u"QdJobStorageAccessCode", "\1\2\0\4"s);
    HandOver(u"QdPrivatePrintAccessCode", "98765");
    EXPECT_EQ(CodeLines(2), Private("1204"));
    EXPECT_FALSE(HasClientPrinterName());
    EXPECT_EQ(CodeLines(2), Private("2222"));
    EXPECT_EQ(CodeLines(3), Private("3333"));
    job.wAccessCodeForm1 = 1;
    EXPECT_EQ(CodeLines(3), Private("9876"));

    HandOver(u"QdPrivatePrintAccessCode", "12x4");
    EXPECT_EQ(CodeLines(3), Private("12"));
    HandOver(u"QdPrivatePrintAccessCode", "\1\2");
    EXPECT_EQ(CodeLines(3), Private("1200")) << "the bytes that it lacks count as 0";
    HandOver(u"JobPPId", "\0\0\0\0\0"s);
    EXPECT_EQ(CodeLines(3), Private(""));
}

TEST_F(JobStorage, ALongAccessCodeHasUpTo32Characters) {
    const std::string code = "abcdefghijklmnopqrstuvwxyz-%s%n!";
    model.dwModelFlags6 = 1U << 31;
    job.wAccessCodeForm1 = 1;
    HandOver(u"JobPPId", Scramble(code, 33));
    HandOver(u"QdPrivatePrintAccessCode", std::string(5000, 'c'));
    EXPECT_EQ(CodeLines(3), Private(std::string(32, 'c')));
    EXPECT_EQ(CodeLines(3), Private(code));
}

TEST_F(JobStorage, ALongOneShotCodeIsCutTo32BytesBetweenCharacters) {
    model.dwModelFlags6 = 1U << 31;
    job.wAccessCodeForm1 = 1;
    Machine().ansiCodePage = 932;
    const std::string start(31, '7');
    HandOver(u"QdPrivatePrintAccessCode", start + "\x82\xA0");
    EXPECT_EQ(Readable(CodeLines(3)), Private(start));
    HandOver(u"QdPrivatePrintAccessCode", start.substr(1) + "\x82\xA0");
    EXPECT_EQ(Readable(CodeLines(3)), Readable(Private(start.substr(1) + "\x82\xA0")));
}

TEST_F(JobStorage, AStoredJobUsesUpItsCodeEvenWhenItDoesNotCarryIt) {
    job.wAccessCodeForm2 = 1U << 2;
    HandOver(u"QdJobStorageAccessCode", "1234");
    EXPECT_EQ(Lines(kStored | 2), "@PJL SET HOLD=STORE \r\n" + kNames + kThreeSets);
    EXPECT_FALSE(IsHandedOver(u"QdJobStorageAccessCode"));
}

TEST_F(JobStorage, TheBarcodeTurnsWithALandscapePage) {
    job.dwBarcode = 7U << 3 | 1;
    EXPECT_THAT(Lines(kStored | 5), HasSubstr("KBARCODEOUTPUT=FIRST\r\n@PJL SET KBARCODEPOSITION=7\r\n" + kDate));
    job.dwBarcode |= 0b110;
    host.pageInfo.dwPageFlags = 2U << 4;
    EXPECT_THAT(Lines(kStored | 6), HasSubstr("KBARCODEOUTPUT=ALL\r\n@PJL SET KBARCODEPOSITION=129\r\n"));
}

TEST_F(JobStorage, AMailboxJobNamesItsBinsInAscendingOrder) {
    std::string records(2 * 98, 0);
    records.replace(64, 2, "40").replace(98 + 64, 1, "3");
    settings.printerData = {{"WlVMBCount", DwordValue(2).bytes}, {"WlVMBData", BytesOfText(records)}};
    job.dwMailboxSelect[0] = 0b10;
    job.dwJobFlags = 1U << 26;
    const std::string start =
        "KVIRTUALMAILBOX\r\n@PJL SET QTY=1\r\n@PJL SET KVMBOUTBINSTART=3\r\n@PJL SET KVMBBIN=3\r\n";
    EXPECT_THAT(Lines(kStored | 7), HasSubstr(start + kDate));
    settings.platformKind = PlatformKind::Ansi;
    EXPECT_THAT(Lines(kStored | 7), HasSubstr(start + "@PJL SET KVMBBIN=40\r\n" + kDate));
    EXPECT_EQ(u32{job.dwJobFlags}, 0U);
}

class UserBox : public IdentityTest {
protected:
    UserBox() {
        driver.dwDeviceOptions = kStorageDevice;
        job.dwJobStorage = kStored | 10;
        job.wUserBoxKind = 1;
        job.wUserBoxNumber = 7;
        StoreText(job.szUserBoxPassword, "o\"wn");
    }

    std::string Lines() { return Sent(&CPDLInit::SendPJL_SETUSERBOX); }

    static std::string Box(const std::string& number, const std::string& password) {
        return "@PJL SET HOLD=KUSERBOX\r\n" + QuotedLine("KUSERBOXID", number) +
               QuotedLine("KUSERBOXPASSWORD", password);
    }
};

TEST_F(UserBox, IsThatOfTheSettingsExceptInTheFileManager) {
    HandOver(u"CustomBoxNum", "\x2A\0\1\0"s);
    HandOver(u"CustomBoxPass", "0123456789abcde\\too long");
    host.documentName = u"Sheet.XLS";
    EXPECT_EQ(Lines(), Box("0007", "o\\\"wn"));
    EXPECT_TRUE(HasClientPrinterName());

    Machine().processPath = u"C:\\Windows\\Explorer.EXE";
    EXPECT_EQ(Lines(), Box("0042", "0123456789abcde\\\\"));
    EXPECT_FALSE(HasClientPrinterName());
    EXPECT_TRUE(IsHandedOver(u"CustomBoxPass"));
    Machine().processHive.clear();
    EXPECT_EQ(Lines(), Box("0000", ""));

    driver.dwDeviceOptions = 0;
    EXPECT_EQ(Lines(), "");
}

TEST_F(UserBox, OfASpreadsheetComesFromThePrinterDataThatTheHostChooses) {
    host.documentName = u"Sales.xlsx";
    EXPECT_EQ(Lines(), Box("0007", "o\\\"wn"));
    settings.printerDataAlt = {{"CustomBoxNumber", {1}},
                               {"CustomBoxPassword", {'a'}},
                               {"ExcelCustomBoxNumber", {2}},
                               {"ExcelCustomBoxPassword", {'b'}}};
    settings.printerData = {{"ExcelCustomBoxNumber", {3}}, {"ExcelCustomBoxPassword", {'c'}}};
    host.documentName = u"Sales.csv - Editor";
    EXPECT_EQ(Lines(), Box("0001", "a"));
    settings.boxSourceMode = true;
    EXPECT_EQ(Lines(), Box("0002", "b"));
    settings.boxSourceFlag = true;
    EXPECT_EQ(Lines(), Box("0003", "c"));
    settings.clientJob = true;
    EXPECT_EQ(Lines(), Box("0002", "b"));
}

TEST_F(UserBox, ThatWasPromptedForIsRemovedByTheHost) {
    job.wUserBoxKind = 0;
    HandOver(u"QdBoxNumber", "\x39\x30\0\0"s);
    HandOver(u"QdBoxPassword", "typed");
    settings.userValues = {{u"QdBoxNumber", u""}, {u"QdBoxPassword", u""}};
    driver.bPdlSelect = 3;
    EXPECT_EQ(Lines(), Box("12345", "typed"));
    EXPECT_EQ(settings.userValues.size(), 2U);
    driver.bPdlSelect = 0;
    EXPECT_EQ(Lines(), Box("12345", "typed"));
    EXPECT_THAT(settings.userValues, testing::IsEmpty());
}

TEST_F(UserBox, APasswordIsCutToSixteenBytesBetweenCharacters) {
    Machine().processPath = u"C:\\Windows\\explorer.exe";
    const struct {
        u32 codePage;
        std::string handed, sent;
    } cases[] = {
        {932, "0123456789abcde\x82\xA0", "0123456789abcde"},
        {932, "0123456789abcd\x82\xA0x", "0123456789abcd<82><A0>"},
        {1252, "0123456789abcde\xC3\xA9", "0123456789abcde"},
    };
    for (const auto& c : cases) {
        Machine().ansiCodePage = c.codePage;
        HandOver(u"CustomBoxNum", "\x07\0\0\0"s);
        HandOver(u"CustomBoxPass", c.handed);
        EXPECT_EQ(Readable(Lines()), Box("0007", c.sent)) << Readable(c.handed);
    }
}

}  // namespace
}  // namespace pcl5e::test
