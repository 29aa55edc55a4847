// The accounting code, the user login and the print manager's login, each from every one of its sources.
#include "tests/pjl/identity_fixture.h"

namespace pcl5e::test {
namespace {

using testing::ElementsAre;

const std::u16string kBrowser = u"C:\\Programs\\IEXPLORE.EXE";

class Accounting : public IdentityTest {
protected:
    Accounting() {
        model.dwModelFlags0 = 1U << 12;
        model.dwModelFlags2 = 1U << 26;
        driver.dwJobOptions = 1U << 2;
        StoreText(driver.szAccountCode, "1234");
        settings.printerData["QdJobAccountClient"] = BytesOfText("55555555");
    }

    std::string Lines() {
        const std::string quoted = Sent(&CPDLInit::SendPJL_SETKJOBMANAGERCODE);
        return quoted + Sent(&CPDLInit::SendPJL_SETMJOBMANAGERCODE);
    }

    static std::string Code(const std::string& code) { return QuotedLine("KJOBMANAGERCODE", code); }
};

TEST_F(Accounting, AModelGetsOneOfTheTwoForms) {
    EXPECT_EQ(Lines(), "@PJL SET KJOBMANAGERCODE=\"1234\"\r\n");
    model.dwModelFlags0 = 0;
    EXPECT_EQ(Lines(), "");
    model.dwModelFlags2 = 0;
    EXPECT_EQ(Lines(), "@PJL SET MJOBMANAGERCODE=1234\r\n");
    driver.dwJobOptions = 0;
    EXPECT_EQ(Lines(), "");
}

TEST_F(Accounting, WithoutACodeOfItsOwnNeedsTheClientsFlag) {
    StoreText(driver.szAccountCode, "");
    HandOver(u"QdUseJobAccountClient", "");
    EXPECT_EQ(Lines(), "");
    HandOver(u"QdUseJobAccountClient", "1");
    EXPECT_EQ(Lines(), Code(""));
}

TEST_F(Accounting, AClientJobTakesTheRegistryAndAnyOtherThePrinterData) {
    HandOver(u"QdJobAccountClient", "777");
    driver.bAccountFromHost = 1;
    EXPECT_EQ(Lines(), Code("55555555"));
    EXPECT_TRUE(HasClientPrinterName());
    settings.clientJobAlt = true;
    EXPECT_EQ(Lines(), Code("777"));
    EXPECT_FALSE(HasClientPrinterName());
    EXPECT_TRUE(IsHandedOver(u"QdJobAccountClient"));
}

TEST_F(Accounting, ACodeThatIsTooLongIsNotCutToAnotherAccounts) {
    driver.bAccountFromHost = 1;
    model.dwModelFlags2 = 0;
    EXPECT_EQ(Lines(), "@PJL SET MJOBMANAGERCODE=1234\r\n");
    settings.clientJob = true;
    HandOver(u"QdJobAccountClient", std::string(16, '9'));
    EXPECT_EQ(Lines(), "@PJL SET MJOBMANAGERCODE=1234\r\n");
}

// The host may fill a field to its end; what follows it in the record is another setting.
TEST_F(Accounting, ACodeThatFillsItsFieldEndsThere) {
    std::string_view("0123456789").copy(driver.szAccountCode, sizeof driver.szAccountCode);
    driver.wReadyMsgMode = '5' | '6' << 8;
    EXPECT_EQ(Lines(), Code("0123456789"));
}

TEST_F(Accounting, AClientJobInTheSandboxedBrowserTakesThePrinterData) {
    settings.clientJob = true;
    driver.bAccountFromHost = 1;
    EXPECT_EQ(Lines(), Code("1234"));
    Machine().processPath = kBrowser;
    Machine().version = {true, 6, 1};
    EXPECT_EQ(Lines(), Code("1234"));
    Machine().version = {true, 6, 2};
    EXPECT_EQ(Lines(), Code("55555555"));
    HandOver(u"QdUseJobAccountClient", "1");
    EXPECT_EQ(Lines(), Code("1234"));
}

class UserLogin : public IdentityTest {
protected:
    UserLogin() {
        driver.bUserLogin = 1;
        StoreText(driver.szLoginId0, "id0");
        StoreText(driver.szLoginPassword0, "pw0");
        StoreText(driver.szLoginId1, "id1");
        StoreText(driver.szLoginPassword1, "pw1");
        StoreText(driver.szLoginIdAlt, "alt");
    }

    void StoreInPrinterData(std::string_view password) {
        settings.printerData["QdUserLoginIDClient"] = BytesOfText("stored");
        settings.printerData["QdUserLoginPassClient"] = BytesOfText(password);
    }

    std::string Lines() { return Sent(&CPDLInit::SendPJL_SETKLOGIN); }
};

TEST_F(UserLogin, TheModelChoosesAmongTheSettingsTexts) {
    EXPECT_EQ(Lines(), "@PJL SET KLOGINID=\"id0\"\r\n@PJL SET KLOGINPWD=\"pw0\"\r\n");
    model.wLoginSource = 1;
    EXPECT_EQ(Lines(), LoginLines("id1", "pw1"));
    model.wLoginIdAlt = 1;
    EXPECT_EQ(Lines(), LoginLines("alt", "pw1"));
    model.wLoginSource = 2;
    EXPECT_EQ(Lines(), LoginLines("alt", ""));
    driver.bPrintManagerLogin = 1;
    EXPECT_EQ(Lines(), "");
}

TEST_F(UserLogin, AClientJobTakesTheRegistryAndAnyOtherThePrinterData) {
    StoreInPrinterData(Scramble("kept", 130));
    HandOver(u"QdUserLoginIDClient", "corp\\bob");
    HandOver(u"QdUserLoginPassClient", Scramble("a\"b", 130));
    EXPECT_EQ(Lines(), LoginLines("stored", "kept"));
    settings.clientJob = true;
    EXPECT_EQ(Lines(), LoginLines("corp\\\\bob", "a\\\"b"));
    EXPECT_TRUE(HasClientPrinterName());
    HandOver(u"QdUserLoginPassClient", std::string(130, 0));
    EXPECT_EQ(Lines(), LoginLines("corp\\\\bob", ""));
}

TEST_F(UserLogin, PlainDataSkipsTheStoredIdAndIsNeverCutInsideAnEscape) {
    StoreInPrinterData(std::string(2000, '\\'));
    for (u8* plain : {&driver.bLoginPasswordPlain, &driver.bLoginNoHostValue}) {
        *plain = 1;
        EXPECT_EQ(Lines(), LoginLines("id0", std::string(510, '\\')));
        *plain = 0;
    }
}

// In the record each id is followed by its password, which must not become part of the id.
TEST_F(UserLogin, AnIdThatFillsItsFieldEndsThere) {
    std::fill_n(driver.szLoginId0, sizeof driver.szLoginId0, 'i');
    EXPECT_EQ(Lines(), LoginLines(std::string(17, 'i'), "pw0"));
    model.wLoginSource = 1;
    std::fill_n(driver.szLoginId1, sizeof driver.szLoginId1, 'j');
    EXPECT_EQ(Lines(), LoginLines(std::string(129, 'j'), "pw1"));
}

// The record gives the first password and the alternate id no size: each ends at its 0, or at the next setting.
TEST_F(UserLogin, TheFirstPasswordAndTheAlternateIdAreReadToTheirEnd) {
    const std::string password(300, 'p');
    const std::string id(400, 'a');
    auto* record = reinterpret_cast<char*>(&driver);
    password.copy(record + 1040, password.size());
    id.copy(record + 2182, id.size());
    model.wLoginIdAlt = 1;
    EXPECT_EQ(Lines(), LoginLines(id, password));
}

TEST_F(UserLogin, InTheSandboxedBrowserOnlyTheAlternateIdAndTheSecondPasswordComeFromThePrinterData) {
    StoreInPrinterData(Scramble("kept", 130));
    settings.clientJob = true;
    Machine().processPath = kBrowser;
    EXPECT_EQ(Lines(), LoginLines("id0", "pw0"));
    model.wLoginSource = 1;
    EXPECT_EQ(Lines(), LoginLines("id1", "kept"));
    model.wLoginIdAlt = 1;
    EXPECT_EQ(Lines(), LoginLines("stored", "kept"));
    HandOver(u"QdUseUserLoginClient", "1");
    EXPECT_EQ(Lines(), LoginLines("alt", "pw1"));
    driver.dwJobOptions = 1U << 2;
    EXPECT_EQ(Lines(), LoginLines("stored", "kept")) << "job accounting overrules the flag";
}

class PrintManager : public IdentityTest {
protected:
    PrintManager() {
        driver.bPrintManager = driver.bPrintManagerLogin = 1;
        StoreText(job.wszPrintMgrUserId, u"Zoë \"Z\"");
    }

    std::string Lines() {
        manager.calls.clear();
        std::string lines = Sent(&CPDLInit::SendPJL_SETZVPM2);
        EXPECT_EQ(manager.library.timesLoaded, manager.library.timesReleased);
        return lines;
    }

    FakePrintManager manager;
    const std::string id = "Zoë \\\"Z\\\"";
};

TEST_F(PrintManager, TakesTheClientsValuesUnlessTheSettingsInsistOnTheirOwn) {
    EXPECT_EQ(Lines(), LoginLines(id, ""));
    std::copy_n(Scramble("stored", 130).begin(), 130, job.abPrintMgrPassword);
    EXPECT_EQ(Lines(), LoginLines(id, "stored"));
    HandOver(u"QdVNPMUserID", "bob");
    HandOver(u"QdVNPMPassword", "handed");
    EXPECT_EQ(Lines(), LoginLines("bob", "handed"));
    driver.nPrintMgrCredSource = 1;
    EXPECT_EQ(Lines(), LoginLines(id, "stored"));
    EXPECT_THAT(manager.calls, ElementsAre("GetClass ZVPC60_WL.dll", "Destroy 1"));
}

TEST_F(PrintManager, OnTwoSeriesIsToldItsPolicyKeyAndThenAskedForThePassword) {
    SetModel(2, 21);
    settings.printerName = u"\\\\srv\\First";
    EXPECT_EQ(Lines(), LoginLines(id, "from library"));
    EXPECT_THAT(manager.calls,
                ElementsAre("GetClass ZVPC60_WL.dll",
                            "SetItem 8 HKEY_CURRENT_USER\\SOFTWARE\\Vantrel Oska\\,,srv,First\\PolicyManager",
                            "GetItem 19", "Destroy 1"));

    Machine().processHive.at(kClientRoot + u"\\,,srv,First").readOnly = true;
    manager.password.assign(300, u'p');
    EXPECT_EQ(Lines(), LoginLines(id, std::string(260, 'p')));
    EXPECT_THAT(manager.calls.at(1), testing::EndsWith("Oska\\Office Printer\\PolicyManager"));

    HandOver(u"QdVNPMPassword", "handed");
    EXPECT_EQ(Lines(), LoginLines(id, "handed"));
    EXPECT_EQ(manager.calls.size(), 3U);
}

TEST_F(PrintManager, NamesTheSiteServerAfterTheLogin) {
    driver.bSiteServerIp = 1;
    EXPECT_EQ(Lines(), LoginLines(id, "") + QuotedLine("SITESERVERIP", ""));
    settings.userValues[u"QdVnmSiteServerHost"] = u"10.1.2.3";
    EXPECT_EQ(Lines(), LoginLines(id, "") + QuotedLine("SITESERVERIP", "10.1.2.3"));
    // Up to 4 MiB, terminator included, a value is read whole; a larger one counts as none.
    constexpr size_t kUnitsIn4MiB = size_t{2} << 20;
    settings.userValues[u"QdVnmSiteServerHost"] = std::u16string(kUnitsIn4MiB - 1, u'1');
    EXPECT_EQ(Lines(), LoginLines(id, "") + QuotedLine("SITESERVERIP", std::string(kUnitsIn4MiB - 1, '1')));
    settings.userValues[u"QdVnmSiteServerHost"] = std::u16string(kUnitsIn4MiB, u'1');
    EXPECT_EQ(Lines(), LoginLines(id, "") + QuotedLine("SITESERVERIP", ""));
}

TEST_F(PrintManager, WritesNothingWithoutItsSwitchesOrItsLibrary) {
    driver.bPrintManagerLogin = 0;
    EXPECT_EQ(Lines(), "");
    EXPECT_THAT(manager.calls, ElementsAre("GetClass ZVPC60_WL.dll", "Destroy 1"));
    driver.bPrintManagerLogin = 1;
    driver.bPrintManager = 0;
    EXPECT_EQ(Lines(), "");
    EXPECT_EQ(manager.library.timesLoaded, 1);

    driver.bPrintManager = 1;
    manager.library.Export(
        "GetClass", +[](const char16_t*) -> CApiPrintManagerClient* { return nullptr; });
    EXPECT_EQ(Lines(), "");
    manager.library.exports.clear();
    EXPECT_EQ(Lines(), "");
    settings.fileNames->tag = u"XX";
    EXPECT_EQ(Lines(), "");
    settings.fileNames.reset();
    EXPECT_EQ(Lines(), "");
}

}  // namespace
}  // namespace pcl5e::test
