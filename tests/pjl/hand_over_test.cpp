// Where the values of a client application are looked for, and how they are removed.
#include "tests/pjl/identity_fixture.h"

namespace pcl5e::test {
namespace {

class HandOverValues : public IdentityTest {
protected:
    // Indexing makes the client's root key with no values in it, because lookups find nothing once
    // that key is gone.
    HandOverValues() { Machine().processHive[kClientRoot]; }

    // The hive maps a full path to a key, so a printer's key is an entry of its own and outlives
    // an erased parent.
    static void Put(FakeHive& hive, const std::u16string& printer, std::string_view text) {
        hive[kClientRoot + u'\\' + printer].values[u"Code"] = BinaryValue(text);
    }

    // A new object does the reading, so nothing kept from an earlier read can answer for the hive.
    // A value that is not found shows as the empty text.
    std::string Code() {
        const std::vector<u8> value = CPDLInit().GetJobAccountID(host, "Code");
        return {value.begin(), value.end()};
    }
};

TEST_F(HandOverValues, LieUnderThePrintersNormalNameWithCommasForBackslashes) {
    Machine().ansiCodePage = 932;
    settings.printerName = u"\\\\server\\複合機 (redirected 2)";
    // The two leading backslashes and the one after the server become three commas, and the ending
    // " (redirected 2)" is dropped.
    Put(Machine().processHive, u",,server,複合機", "shared");
    EXPECT_EQ(Code(), "shared");
    // The printer's own entry is still in the hive, yet its value must not be found without the
    // root key.
    Machine().processHive.erase(kClientRoot);
    EXPECT_EQ(Code(), "");
}

TEST_F(HandOverValues, AreTriedUnderTheSecondNameWhenTheFirstKeyLacksThem) {
    settings.printerNameAlt = u"\\\\server\\Alt";
    Put(Machine().processHive, u",,server,Alt", "second");
    EXPECT_EQ(Code(), "second");
    // Now the first name has a key without the value. The search must go on to the second name
    // instead of stopping at a key that exists.
    Machine().processHive[kPrinterKey];
    EXPECT_EQ(Code(), "second");
    Put(Machine().processHive, u"Office Printer", "first");
    EXPECT_EQ(Code(), "first");
}

// On code page 1252 the module copies a name's bytes as they are; the host converts 0x80 to the euro sign.
TEST_F(HandOverValues, UnderTheSecondNameAreAskedForByTheNameThatTheHostConverts) {
    Machine().ansiCodePage = 1252;
    settings.printerNameAlt = u"Alt";
    Machine().processHive[kPrinterKey].values[u"Co\u0080"] = BinaryValue("first");
    Machine().processHive[kClientRoot + u"\\Alt"].values[u"Co€"] = BinaryValue("second");
    const auto code = [&] {
        const std::vector<u8> value = CPDLInit().GetJobAccountID(host, "Co\x80");
        return std::string(value.begin(), value.end());
    };
    EXPECT_EQ(code(), "first");
    Machine().processHive[kPrinterKey].values.clear();
    EXPECT_EQ(code(), "second");
}

// On code page 1251 the module converts a name itself: 0xC0 is the Cyrillic capital A, not U+00C0.
TEST_F(HandOverValues, UnderTheFirstNameAreAskedForByTheNameThatTheModuleConverts) {
    Machine().ansiCodePage = 1251;
    Machine().processHive[kPrinterKey].values[u"Co\u0410"] = BinaryValue("first");
    const std::vector<u8> value = CPDLInit().GetJobAccountID(host, "Co\xC0");
    EXPECT_EQ(std::string(value.begin(), value.end()), "first");
}

TEST_F(HandOverValues, FollowTheClientsPrinterNameOnlyInThePrintBridge) {
    Put(Machine().processHive, u"Office Printer", "host's");
    Put(Machine().processHive, u"Named", "client's");
    // The reference stays bound to the stored value, so the changes below act on the hive itself.
    platform::RegistryValue& name = Machine().processHive[kClientRoot].values[u"PrinterName"];
    name = TextValue(u"Named");
    EXPECT_EQ(Code(), "host's");
    Machine().processPath = u"C:\\Windows\\SplWow64.EXE";
    EXPECT_EQ(Code(), "client's");
    // "Named" and its terminator take 12 bytes. The 11 that remain are five whole characters and
    // half a terminator, and must still be read as "Named".
    name.bytes.pop_back();
    EXPECT_EQ(Code(), "client's") << "unterminated, and of an odd size";
    // Such a name is not cut to fit but ignored, and the host's printer name counts again.
    name = TextValue(std::u16string(260, u'n'));
    EXPECT_EQ(Code(), "host's") << "too long to be read";
}

TEST_F(HandOverValues, AreFoundInTheThreadsHiveOnlyInASpoolerHostAndNeverForALogin) {
    Put(Machine().threadHive, u"Office Printer", "thread's");
    EXPECT_EQ(Code(), "");
    for (const char16_t* process : {u"C:\\splwow64.exe", u"C:\\PrintIsolationHost.exe"}) {
        Machine().processPath = process;
        EXPECT_EQ(Code(), "thread's");
        EXPECT_THAT(CPDLInit().GetUserRegValue(host, "Code"), testing::IsEmpty());
    }
}

TEST_F(HandOverValues, AOneShotValueIsRemovedByTheHostWhenTheModuleCannot) {
    // Puts the value in the hive and an entry of the same name in the host's settings, then tells
    // which of the two is gone. If both went, the result would be "modulehost", so each
    // expectation also checks that the other place was left alone.
    const auto whoRemoves = [&](FakeHive& hive) {
        Put(hive, u"Office Printer", "once");
        settings.userValues[u"Code"];
        CPDLInit().DeleteOneShotValue(host, "Code");
        return std::string(hive[kPrinterKey].values.empty() ? "module" : "") +
               (settings.userValues.empty() ? "host" : "");
    };
    EXPECT_EQ(whoRemoves(Machine().processHive), "host") << "no printer name";
    HandOver(u"Code", "");
    EXPECT_EQ(whoRemoves(Machine().processHive), "module");
    Machine().processHive[kPrinterKey].readOnly = true;
    EXPECT_EQ(whoRemoves(Machine().processHive), "host");

    // The exchange empties the process hive, and only the root key with its printer name moves to
    // the thread's. The read-only printer key is left behind, so Put makes a writable one and the
    // next "host" is due to the process alone.
    Machine().threadHive[kClientRoot] = std::exchange(Machine().processHive, {}).at(kClientRoot);
    EXPECT_EQ(whoRemoves(Machine().threadHive), "host");
    Machine().processPath = u"C:\\printisolationhost.exe";
    EXPECT_EQ(whoRemoves(Machine().threadHive), "module");
}

TEST_F(HandOverValues, RemovingThePrinterNameMakesAMissingKeyAndTriesNoOtherHive) {
    const auto removed = [] { return CPDLInit::DeleteUserRegValue("SOFTWARE\\Vantrel Oska", "PrinterName"); };
    Machine().processHive.clear();
    Machine().threadHive[kClientRoot].values[u"PrinterName"] = TextValue(u"Office Printer");
    Machine().processPath = u"C:\\splwow64.exe";
    // Nothing was there to remove, so the answer is false, although the call leaves a new root key
    // behind.
    EXPECT_FALSE(removed());
    EXPECT_TRUE(Machine().processHive.contains(kClientRoot));
    // Even in a process where account values are read from the thread's hive, a removal must not
    // reach into it.
    EXPECT_TRUE(Machine().threadHive[kClientRoot].values.contains(u"PrinterName"));
    Machine().processHive[kClientRoot].values[u"PrinterName"] = TextValue(u"Office Printer");
    EXPECT_TRUE(removed());
    EXPECT_FALSE(HasClientPrinterName());
    EXPECT_FALSE(removed());
}

TEST_F(HandOverValues, AJobUsesUpItsOneShotValuesAndLeavesTheOthers) {
    const std::u16string oneShot[] = {u"QdPrivatePrintAccessCode", u"QdJobEmailClient"};
    const std::u16string lasting[] = {u"QdJobStorageAccessCode",
                                      u"JobPPId",
                                      u"QdUseJobAccountClient",
                                      u"QdJobAccountClient",
                                      u"QdUserLoginIDClient",
                                      u"QdUserLoginPassClient",
                                      u"QdBoxNumber"};
    for (const auto& name : oneShot) HandOver(name, "1111");
    for (const auto& name : lasting) HandOver(name, "2222");
    // Gives the host an entry for each name handed over, so that the loops at the end can see
    // which ones the host was told to remove.
    for (const auto& entry : Machine().processHive[kPrinterKey].values) settings.userValues[entry.first];
    settings.clientJob = true;
    model.dwModelFlags0 = 1U << 12;
    model.dwModelFlags4 = 1;
    model.dwModelFlags6 = 1U << 18;
    driver.dwDeviceOptions = 1U << 1;
    driver.dwJobOptions = 1U << 2;
    driver.bUserLogin = driver.bJobFinishNotice = driver.bNoticeAddrFromSettings = 1;
    job.dwJobStorage = 1U << 20 | 3;
    job.wAccessCodeForm1 = 1;

    // The accounting line removes the printer's name, so it falls to the host to remove what later lines use up.
    EXPECT_THAT(Sent(&CPDLInit::SendPJLJobHeader), testing::HasSubstr(QuotedLine("HOLDKEY", "1111")));
    EXPECT_FALSE(HasClientPrinterName());
    for (const auto& name : oneShot) EXPECT_FALSE(settings.userValues.contains(name));
    // A lasting value must survive in both places: the host's settings and the client's key.
    for (const auto& name : lasting) EXPECT_TRUE(settings.userValues.contains(name) && IsHandedOver(name));
}

}  // namespace
}  // namespace pcl5e::test
