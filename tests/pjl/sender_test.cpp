// Who printed and from where: user name, domain, job reference id and address.
#include <cstdlib>
#include <cstring>

#include "pjl/job_time.h"
#include "pjl/sibling_library.h"
#include "tests/pjl/identity_fixture.h"

namespace pcl5e::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class Sender : public IdentityTest {
protected:
    std::string UserLine() { return Sent(CPDLInit::SendPJL_SETUSERNAME); }

    // The header loads the library that the id needs.
    std::string ReferenceId() {
        // This replaces all of dwModelFlags4, so flags that a test set there before the call are
        // lost.
        model.dwModelFlags4 = 1U << 18;
        const std::string header = Sent(&CPDLInit::SendPJLJobHeader);
        const std::string head = "@PJL SET KPJRI=\"";
        const size_t start = header.find(head);
        if (start == std::string::npos) return "no line";
        // The id ends at the quote together with its CR LF, and the line's head is cut off before
        // it.
        return header.substr(start + head.size(), header.find("\"\r\n", start) - start - head.size());
    }
};

TEST_F(Sender, TheUserNameComesFromTheFirstSourceThatTheModelTakes) {
    EXPECT_EQ(UserLine(), "@PJL SET USERNAME=\"No UserName\"\r\n");
    // The steps build on each other, as each source stays set when the next one is added. Names
    // from Windows go out as UTF-8, and a missing one falls back to the fixed text.
    model.dwModelFlags4 = 1U << 29;
    Machine().userName = u"Zoë";
    EXPECT_EQ(UserLine(), QuotedLine("USERNAME", "Zoë"));
    Machine().userName.reset();
    EXPECT_EQ(UserLine(), QuotedLine("USERNAME", "No UserName"));
    model.dwModelFlags3 = 7U << 7;
    EXPECT_EQ(UserLine(), QuotedLine("USERNAME", "Unknown"));

    // With this flag the name comes from the host's machine texts, and a missing one gives an
    // empty name instead of a fixed text.
    model.dwModelFlags4 |= 1U << 19;
    EXPECT_EQ(UserLine(), QuotedLine("USERNAME", ""));
    host.machineTexts[kLogonNameValue] = std::string(30, 'l');
    EXPECT_EQ(UserLine(), QuotedLine("USERNAME", std::string(30, 'l')));

    // A name in the driver's settings goes before all of these. The narrow one keeps its ANSI
    // byte; the wide one goes out as UTF-8 but gives way again under a print manager login.
    StoreText(driver.szUserName, "Zo\xEB");
    EXPECT_EQ(UserLine(), QuotedLine("USERNAME", "Zo\xEB"));
    driver.bWideUserName = 1;
    StoreText(driver.wszUserName, u"山田");
    EXPECT_EQ(UserLine(), QuotedLine("USERNAME", "山田"));
    driver.bPrintManagerLogin = 1;
    EXPECT_EQ(UserLine(), QuotedLine("USERNAME", "Zo\xEB"));
}

TEST_F(Sender, OnlyADomainAccountGetsTheDomainComment) {
    Machine().dnsUserName = {"M\xDCLLER.EXAMPLE\\alice"};
    EXPECT_EQ(Sent(CPDLInit::SendPJL_DOMAINNAME), "@PJL COMMENT=\"USERDOMAIN:M\xDCLLER.EXAMPLE;\"\r\n");
    model.dwModelFlags4 = 1U << 11;
    EXPECT_EQ(Sent(CPDLInit::SendPJL_DOMAINNAME), "@PJL COMMENT=\"USERDOMAIN:MÜLLER.EXAMPLE;\"\r\n");

    TurnTraceOn();
    // Each answer must give no line at all, so the trace is the only thing that tells the cases
    // apart. It is cleared first to hold one answer's messages only.
    const auto traceOf = [&](const platform::QualifiedName& answer) {
        Machine().debuggerLines.clear();
        Machine().dnsUserName = answer;
        EXPECT_EQ(Sent(CPDLInit::SendPJL_DOMAINNAME), "");
        return WholeTrace();
    };
    EXPECT_EQ(traceOf({"", 1332}), "");
    EXPECT_THAT(traceOf({"alice"}), HasSubstr("*** No domain name retrieved. \n"));
    EXPECT_THAT(traceOf({"", 5}), HasSubstr("Error = 5\n"));
    EXPECT_THAT(traceOf({"", 5, true}), HasSubstr("Error = 5.\n"));
    // After error 1332 the SAM name matters as well: once it fails too, both errors are traced,
    // whereas the same 1332 left no trace above.
    Machine().samUserName = {"", 6};
    EXPECT_THAT(traceOf({"", 1332}), HasSubstr("Error1 = 1332, Error2 = 6\n"));
}

TEST_F(Sender, TheReferenceIdInterleavesTheAddressWithTheReversedTime) {
    InstallIpHelper({{0, 0, 0, 0}, {127, 0, 0, 1}, {192, 168, 1, 10}, {10, 0, 0, 1}});
    // Address: 2 4, 1 74, 0 1, 0 10. Time: year 24; hour 65 x 24 + 14 = 16 70; second 429 = 4 53; 250 ms = 2 62.
    EXPECT_EQ(ReferenceId(), "2!421r.40*1G0OA");

    // The last moment of 2099: year 99 mod 94 = 5; hour 365 x 24 + 23 = 93 41; second 3599 = 38 27; 999 ms = 10 59.
    // Only 127.0.0.1 is the computer itself: 127 = 1 33. The id may hold a backslash, which goes out as it is.
    Machine().addressTable = {{127, 0, 0, 1}, {127, 0, 0, 2}};
    // The third value is the day of the week, as in SYSTEMTIME, so the date is 31 December.
    Machine().localTime = {2099, 12, 4, 31, 23, 59, 59, 999};
    EXPECT_EQ(ReferenceId(), "1xXA0R0c0f0\\052");
}

TEST_F(Sender, WithoutAnAddressTheIdIsRandomAndLeavesTheProcesssGeneratorAlone) {
    InstallIpHelper({{127, 0, 0, 1}});
    // The first number after this seed is noted, and the seed is set again. If making the id drew
    // from std::rand or seeded it, the number after it would differ.
    std::srand(7);
    const int expected = std::rand();
    std::srand(7);
    const std::string first = ReferenceId();
    EXPECT_EQ(std::rand(), expected);

    Machine().localTime.second += 1;
    const std::string second = ReferenceId();
    ASSERT_EQ(first.size(), 15U);
    ASSERT_EQ(second.size(), 15U);
    int changed = 0;
    // Only the eight places of the address are compared, since the time between them changes
    // anyway. Two of the eight may be equal by chance.
    for (size_t i = 0; i < 15; i += 2) changed += first[i] != second[i];
    EXPECT_GE(changed, 6);
}

TEST_F(Sender, AnIpHelperWithoutTheAddressTableGivesNoIdAndIsReleased) {
    FakeLibrary& library = InstallIpHelper({});
    // The library still loads but has nothing to call. The header has to leave out the id's line,
    // go on to its comments and still release the library once.
    library.exports.clear();
    model.dwModelFlags4 = 1U << 18;
    CPDLInit init;
    init.SendPJLJobHeader(host);
    EXPECT_THAT(host.output, AllOf(Not(HasSubstr("KPJRI")), HasSubstr("OVRA:")));
    EXPECT_EQ(library.timesReleased, 1);
}

TEST_F(Sender, TheDayOfTheYearKnowsTheLeapYears) {
    EXPECT_EQ(GetDayOfYear(2024, 2, 29), 60U);
    EXPECT_EQ(GetDayOfYear(2024, 12, 31), 366U);
    // 2100 is a common year, so 1 March is 31 + 28 + 1 = 60; 2000 is divisible by 400 and has the
    // leap day, which makes it 61.
    EXPECT_EQ(GetDayOfYear(2100, 3, 1), 60U);
    EXPECT_EQ(GetDayOfYear(2000, 3, 1), 61U);
    EXPECT_EQ(GetDayOfYear(2024, 13, 5), 6U);
    // The 5th of each month, in a leap year and in a common one. A month that does not exist has no days before it,
    // and the leap day counts only past February: month 0 does not have it, month 13 does.
    const std::tuple<u32, u32, u32> fifths[] = {{0, 5, 5},   {1, 5, 5},      {2, 36, 36},
                                                {3, 65, 64}, {12, 340, 339}, {13, 6, 5}};
    for (const auto& [month, leap, common] : fifths) {
        EXPECT_EQ(GetDayOfYear(2024, month, 5), leap) << month;
        EXPECT_EQ(GetDayOfYear(2023, month, 5), common) << month;
    }
}

TEST_F(Sender, TheAddressComesFromTheTableThenTheAdaptersThenTheAddressLibrary) {
    // The text is 56 characters long, so a buffer for it needs 57 bytes with the terminator. It is
    // static because the lambda below becomes a plain function pointer and cannot capture
    // anything.
    static constexpr const char* kLongest = "fe80:1111:2222:3333:4444:5555:255.255.255.255%4294967295";
    FakeLibrary& library = Machine().libraries[u"C:\\Drivers\\ZVPLSWIP.DLL"];
    library.Export(
        "GetIPv6AddrStr", +[](char* text) -> i32 { return std::strcpy(text, kLongest) != nullptr; });
    const auto address = [&] { return CPDLInit::GetIPAddressString(host); };

    InstallIpHelper({{127, 0, 0, 1}, {127, 0, 0, 2}});
    Machine().adapters = {{{true, "10.0.0.1"}, {true, "10.0.0.2"}, {false, "10.0.0.3"}}};
    EXPECT_EQ(address(), "127.0.0.2");
    // Only the loopback address is left in the table, so the adapters are asked, and the last
    // enabled one wins, not the first.
    Machine().addressTable.pop_back();
    EXPECT_EQ(address(), "10.0.0.2");
    // A list of adapters with none enabled ends the search at 0.0.0.0. The address library is
    // asked only when there is no list at all, as after the reset below, and not on version 5.0.
    Machine().adapters = {{{false, "10.0.0.3"}}};
    EXPECT_EQ(address(), "0.0.0.0");
    Machine().adapters.reset();
    EXPECT_EQ(address(), kLongest);
    EXPECT_EQ(library.timesReleased, 1);
    Machine().version = {true, 5, 0};
    EXPECT_EQ(address(), "0.0.0.0");
}

TEST_F(Sender, ASiblingLibraryIsLoadedOnlyByAFullPath) {
    const std::pair<std::u16string, bool> directories[] = {
        {u"D:\\ドライバー\\", true},
        {u"\\\\server\\print$\\", true},
        {u"", false},
        {u"drivers\\", false},
        {u"..\\", false},
        {u"\\drivers\\", false},
        {u"C:", false},
        {u"C:drivers\\", false},
    };
    for (const auto& [directory, loads] : directories) {
        settings.driverDirectory = directory;
        Machine().libraries[directory + u"a.dll"];
        EXPECT_EQ(static_cast<bool>(LoadSiblingLibrary(settings, u"a.dll")), loads) << WideToNarrow(directory);
    }
}

}  // namespace
}  // namespace pcl5e::test
