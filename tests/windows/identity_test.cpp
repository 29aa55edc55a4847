// The job's identity as the real DLL finds it: in the real registry, from the system, and through sibling libraries.
#include <gmock/gmock.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "platform/account.h"
#include "platform/file.h"
#include "platform/network.h"
#include "platform/user_registry.h"
#include "tests/harness/scramble.h"
#include "tests/harness/stream_reader.h"
#include "tests/windows/dll_job.h"

namespace pcl5e::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr const wchar_t* kFamilyKey = L"SOFTWARE\\Vantrel Oska";
constexpr const wchar_t* kPrinterKey = L"SOFTWARE\\Vantrel Oska\\,,server,Office";
constexpr const wchar_t* kSettingsKey = L"SOFTWARE\\Vantrel Oska\\Shared Files";

// Without a terminator.
void SetText(HKEY root, const wchar_t* key, const wchar_t* name, std::u16string_view text) {
    ASSERT_EQ(RegSetKeyValueW(root, key, name, REG_SZ, text.data(), text.size() * sizeof(char16_t)), ERROR_SUCCESS);
}

void SetBytes(HKEY root, const wchar_t* key, const wchar_t* name, std::string_view bytes) {
    ASSERT_EQ(RegSetKeyValueW(root, key, name, REG_BINARY, bytes.data(), bytes.size()), ERROR_SUCCESS);
}

void HandOver(const wchar_t* name, std::string_view bytes) {
    SetText(HKEY_CURRENT_USER, kFamilyKey, L"PrinterName", u"\\\\server\\Office");
    SetBytes(HKEY_CURRENT_USER, kPrinterKey, name, bytes);
}

bool Exists(const wchar_t* key, const wchar_t* name) {
    return RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_ANY, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

size_t OpenHandles() {
    size_t count = 0;
    DWORD flags = 0;
    for (uptr handle = 4; handle < 4096; handle += 4) {
        if (GetHandleInformation(reinterpret_cast<HANDLE>(handle), &flags)) ++count;
    }
    return count;
}

// Has a function of the IP helper library answer "not supported", as on a computer without IPv4.
class FailingFunction {
public:
    FailingFunction(const platform::Library& library, const char* name)
        : m_code(reinterpret_cast<void*>(library.Find<void()>(name))) {
        Exchange();
    }
    ~FailingFunction() { Exchange(); }

private:
    void Exchange() {
        DWORD protection = 0;
        VirtualProtect(m_code, m_other.size(), PAGE_EXECUTE_READWRITE, &protection);
        std::swap_ranges(m_other.begin(), m_other.end(), static_cast<u8*>(m_code));
        VirtualProtect(m_code, m_other.size(), protection, &protection);
    }

    void* m_code;
    std::array<u8, 6> m_other{0xB8, ERROR_NOT_SUPPORTED, 0, 0, 0, 0xC3};  // mov eax, 50; ret
};

class RealIdentity : public testing::Test {
protected:
    RealIdentity() {
        RemoveKeys();
        fs::remove_all(folder);
        fs::copy(SIBLING_FOLDER, folder);
        settings.driverDirectory = folder.u16string() + u'\\';
        settings.printerName = settings.printerNameAlt = u"\\\\server\\Office";
        model.dwModelFlags4 = 1U << 6 | 1;
        driver.dwDeviceOptions = 1U << 1;
    }

    ~RealIdentity() override {
        RemoveKeys();
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    static void RemoveKeys() {
        RegDeleteTreeW(HKEY_CURRENT_USER, kFamilyKey);
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, kSettingsKey);
    }

    void Print() {
        dll.StartDoc();
        dll.StartPage();
        dll.EndPage();
        dll.EndDoc();
        stream = ReadJob(dll.host.TakeOutput());
        EXPECT_EQ(stream.error, "");
    }

    std::string Value(const std::string& name) const {
        const auto item = stream.First(name);
        return item ? item->text : "no line";
    }

    // No single ANSI code page holds this name.
    const fs::path folder = fs::temp_directory_path() / u"Pilote é ドライバー";
    DllJob dll;
    standin::Settings& settings = dll.settings;
    JobSettings& job = settings.job;
    MdBase& model = settings.model;
    DriverSettings& driver = settings.driver;
    Stream stream;
};

TEST_F(RealIdentity, APrivateJobTakesTheOneShotCodeThenTheScrambledOneThenTheDefault) {
    job.dwJobStorage = 1U << 20 | 3;
    job.wAccessCodeForm1 = 1;
    Print();
    EXPECT_EQ(Value("SET HOLDKEY"), "");
    SetText(HKEY_LOCAL_MACHINE, kSettingsKey, L"DefaultAccessCode", u"8642");
    Print();
    EXPECT_EQ(Value("SET HOLDKEY"), "8642");

    SetText(HKEY_LOCAL_MACHINE, kSettingsKey, L"ScramblerKey", WidenBytes(kTestKey));
    SetBytes(HKEY_LOCAL_MACHINE, kSettingsKey, L"ScramblerPad", kTestPad);
    HandOver(L"JobPPId", Scramble("2222", 5));
    HandOver(L"QdPrivatePrintAccessCode", "1111" + std::string(70000, '9'));
    HandOver(L"QdJobStorageAccessCode", "3333");
    Print();
    EXPECT_EQ(Value("SET HOLDKEY"), "1111");
    EXPECT_FALSE(Exists(kPrinterKey, L"QdPrivatePrintAccessCode"));
    EXPECT_FALSE(Exists(kFamilyKey, L"PrinterName"));
    EXPECT_TRUE(Exists(kPrinterKey, L"QdJobStorageAccessCode"));
    Print();
    EXPECT_EQ(Value("SET HOLDKEY"), "2222");
}

TEST_F(RealIdentity, TheThreadsOwnHiveCanBeReadAndChanged) {
    using platform::KeyAccess;
    const auto open = [](KeyAccess access) {
        return platform::UserKey::Open(platform::UserHive::OfThread, u"SOFTWARE\\Vantrel Oska\\,,server,Office",
                                       access);
    };
    EXPECT_FALSE(open(KeyAccess::Read));
    HandOver(L"Value", "abc");
    EXPECT_EQ(open(KeyAccess::Read).Read(u"Value").value().bytes, BytesOfText("abc"));
    EXPECT_FALSE(open(KeyAccess::Read).Delete(u"Value"));
    EXPECT_TRUE(open(KeyAccess::Full).Delete(u"Value"));
}

TEST_F(RealIdentity, ThePrintManagerIsLoadedAskedAndReleasedWithinTheHeader) {
    driver.bPrintManager = driver.bPrintManagerLogin = 1;
    model.dwModelInfo = 2U << 5;
    model.dwModelFlags2 = 1U << 30;
    model.wModelSeries = 18;
    StoreText(job.wszPrintMgrUserId, u"bob");
    Print();
    EXPECT_EQ(Value("SET KLOGINID"), "bob");
    EXPECT_EQ(Value("SET KLOGINPWD"),
              "ZVPC60_WL.dll HKEY_CURRENT_USER\\SOFTWARE\\Vantrel Oska\\,,server,Office\\PolicyManager");
    char flags[2] = {};
    GetEnvironmentVariableA("PRINT_MANAGER_DESTROYED", flags, sizeof flags);
    EXPECT_STREQ(flags, "1");
    EXPECT_EQ(GetModuleHandleW(L"ZVPC60_WL.dll"), nullptr);
}

TEST_F(RealIdentity, ALibraryInTheCurrentDirectoryIsNeverLoaded) {
    driver.bPrintManager = driver.bPrintManagerLogin = 1;
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    for (const char16_t* directory : {u"", u".\\"}) {
        settings.driverDirectory = directory;
        Print();
        EXPECT_EQ(Value("SET KLOGINID"), "no line");
    }
    fs::current_path(before);
}

TEST_F(RealIdentity, WithoutIpv4TheWholeAddressComesFromTheAddressLibrary) {
    driver.dwJobOptions = 1U << 6;
    const platform::Library ipHelper = platform::LoadIpHelper();
    EXPECT_THAT(platform::ReadAddressTable(ipHelper), testing::Contains(platform::Ipv4Address{127, 0, 0, 1}));
    const FailingFunction table(ipHelper, "GetIpAddrTable");
    const FailingFunction adapters(ipHelper, "GetAdaptersInfo");
    Print();
    EXPECT_THAT(Value("COMMENT"), HasSubstr("IPADDRESS <fe80:1111:2222:3333:4444:5555:6666:7777%4294967295>;"));
    EXPECT_EQ(GetModuleHandleW(L"ZVPLSWIP.DLL"), nullptr);
}

TEST_F(RealIdentity, TheSystemSuppliesUserTimeAndReferenceId) {
    model.dwModelFlags3 = 7U << 7;
    model.dwModelFlags4 |= 1U << 29 | 1U << 18 | 1U << 11;
    job.bNoDateStamp = 1;
    dll.host.documentName = u"Café 報告";
    // Whatever the time zone, it is the 15th or the 16th, and the seconds stay.
    dll.host.jobInfo = JOB_INFO_1W{{}, {2024, 6, 6, 15, 14, 0, 58, 0}};
    Print();
    EXPECT_THAT(Value("JOB NAME"), testing::MatchesRegex("Café 報告-\\d\\d\\d\\d58-24061\\d-001"));
    EXPECT_EQ(Value("SET KPJRI").size(), 15U);
    const std::string user = Value("SET USERNAME");
    EXPECT_THAT(platform::QualifiedUserName(platform::NameForm::SamCompatible).text, testing::EndsWith('\\' + user));
}

TEST_F(RealIdentity, AJobLeavesNoKeyOpenInTheSpoolersProcess) {
    driver.bPrintManager = driver.bPrintManagerLogin = 1;
    model.dwModelInfo = 2U << 5;
    model.dwModelFlags2 = 1U << 30;
    model.wModelSeries = 18;
    job.dwJobStorage = 1U << 20 | 3;
    job.wAccessCodeForm1 = 1;
    SetText(HKEY_LOCAL_MACHINE, kSettingsKey, L"DefaultAccessCode", u"8642");
    const auto handlesAfterJobs = [&] {
        HandOver(L"QdPrivatePrintAccessCode", "1111");
        Print();
        Print();
        EXPECT_EQ(Value("SET HOLDKEY"), "8642");
        EXPECT_TRUE(platform::UserKey::Open(platform::UserHive::OfThread, u"SOFTWARE", platform::KeyAccess::Read));
        return OpenHandles();
    };
    // The system keeps some handles of its own from their first use on.
    const size_t settled = handlesAfterJobs();
    EXPECT_EQ(handlesAfterJobs(), settled);
    const platform::UserKey key = platform::UserKey::OpenOrCreate(u"SOFTWARE");
    EXPECT_EQ(OpenHandles(), settled + 1) << "an open key is counted";
}

TEST(RealModule, LeavesNoHandleBehindWhenItIsUnloaded) {
    const auto handlesAfterJob = [] {
        {
            DllJob job;
            job.StartDoc();
            job.StartPage();
            job.EndPage();
            job.EndDoc();
        }
        return OpenHandles();
    };
    const size_t settled = handlesAfterJob();
    EXPECT_EQ(handlesAfterJob(), settled);
}

TEST_F(RealIdentity, AFileIsReplacedWholeOrNotAtAll) {
    const std::u16string path = (folder / "log").u16string();
    platform::File file = platform::File::OpenOrCreate(path);
    EXPECT_FALSE(platform::File::OpenOrCreate(path)) << "it is not shared";
    EXPECT_TRUE(file.Append("old content"));
    {
        const platform::File inTheWay = platform::File::OpenOrCreate(path + u".new");
        EXPECT_FALSE(file.Replace("new"));
        EXPECT_EQ(file.ReadAll(), "old content");
    }
    EXPECT_TRUE(file.Replace("new"));
    EXPECT_TRUE(file.Append(" and more"));
    EXPECT_EQ(file.ReadAll(), "new and more");
    EXPECT_FALSE(fs::exists(path + u".new"));
}

}  // namespace
}  // namespace pcl5e::test
