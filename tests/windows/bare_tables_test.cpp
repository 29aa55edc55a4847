// The DLL as a host built with another compiler meets it: bare function tables and byte offsets.
// This file includes no interface of the module, so that a shifted position or field cannot shift here too.
#include <gmock/gmock.h>
#include <windows.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "tests/windows/dialog_user.h"

namespace {

using pcl5e::test::DialogUser;
using testing::ElementsAre;
using testing::HasSubstr;
using Slot = void (*)();

template <class Result, class... Arguments>
Result Call(void* object, size_t position, Arguments... arguments) {
    const Slot slot = (*static_cast<Slot**>(object))[position];
    return reinterpret_cast<Result (*)(void*, Arguments...)>(slot)(object, arguments...);
}

// Every position answers 0, which is null and false alike, until it is given a function.
struct BareObject {
    BareObject() {
        slots.fill(reinterpret_cast<Slot>(+[]() -> uintptr_t { return 0; }));
    }

    template <class Lambda>
    void On(size_t position, Lambda lambda) {
        slots.at(position) = reinterpret_cast<Slot>(+lambda);
    }

    const Slot* table = slots.data();
    uint32_t wordAt8 = 0;
    uint32_t wordAt12 = 0;
    std::array<Slot, 300> slots;
};

template <class Value>
void Put(unsigned char* record, size_t offset, Value value) {
    std::memcpy(record + offset, &value, sizeof value);
}

template <class Value>
Value Get(const void* record, size_t offset) {
    Value value;
    std::memcpy(&value, static_cast<const char*>(record) + offset, sizeof value);
    return value;
}

struct BareHost {
    BareObject device, settings, installer;
    alignas(8) unsigned char job[8192] = {}, model[512] = {}, driver[8192] = {}, devMode[220] = {}, page[8] = {};
    uint32_t entries[4] = {1, 0, 2, 0x30};
    std::string output;
    std::string entryName;
    unsigned char entry[160] = {};
};
BareHost* g_host;

class BareTables : public testing::Test {
protected:
    BareTables() { g_host = &host; }
    ~BareTables() override { FreeLibrary(library); }

    template <class Function>
    Function* Export(const char* name) {
        return reinterpret_cast<Function*>(reinterpret_cast<Slot>(GetProcAddress(library, name)));
    }
    void* GetClass(const char* name, uint32_t version = 14) {
        return Export<void*(const char*, uint32_t)>("GetClass")(name, version);
    }
    template <class Record>
    const Record* InImage(DWORD address) {
        return reinterpret_cast<const Record*>(reinterpret_cast<const char*>(library) + address);
    }
    template <class Record>
    const Record* Directory(int index) {
        const auto* headers = InImage<IMAGE_NT_HEADERS64>(InImage<IMAGE_DOS_HEADER>(0)->e_lfanew);
        return InImage<Record>(headers->OptionalHeader.DataDirectory[index].VirtualAddress);
    }
    void SetUpDevice();

    HMODULE library = LoadLibraryA(MODULE_FILE);
    BareHost host;
};

void BareTables::SetUpDevice() {
    host.device.On(1, [](void*, const char* data, uint32_t size) { g_host->output.append(data, size); });
    host.device.On(5, [](void*) { return L"Report"; });
    host.device.On(12, [](void*) { return g_host->page; });
    host.device.On(17, [](void*) { return &g_host->settings; });
    host.device.On(44, [](void*) { return g_host->entries; });
    host.settings.On(12, [](void*) { return g_host->devMode; });
    host.settings.On(17, [](void*, uint32_t kind, uint32_t) { return kind == 1 ? g_host->job : nullptr; });
    host.settings.On(21,
                     [](void*, uint32_t kind, uint32_t) { return kind == 1 || kind == 4 ? g_host->model : nullptr; });
    host.settings.On(68, [](void*) { return g_host->driver; });
    host.settings.On(71, [](void*, SIZE* area, uint32_t, uintptr_t) { *area = {2000, 3000}; });
    host.settings.On(74, [](void*, uint32_t) { return 1; });
    host.settings.On(76, [](void*) { return g_host->job; });
    host.settings.On(77, [](void*) { return g_host->model; });
    // A truth value is its low byte: the rest of the register may hold anything.
    host.settings.On(139, [](void*) { return 0x180; });
    host.settings.On(163, [](void*) { return 0x02; });
    host.settings.On(90, [](void*) { return 0xFF00; });

    Put<uint16_t>(host.job, 64, 2);  // manual duplex
    Put<uint32_t>(host.job, 380, 0x80000000);
    Put<uint32_t>(host.model, 206, 1 << 17);
    Put<int16_t>(host.devMode, 76, 1);
    Put<int16_t>(host.devMode, 78, 1);  // Letter
    Put<int16_t>(host.devMode, 86, 2);
    Put<int16_t>(host.devMode, 88, 3);
    Put<int16_t>(host.devMode, 90, 300);
    Put<uint32_t>(host.devMode, 196, 257);
    Put<uint32_t>(host.page, 0, 1);
}

TEST_F(BareTables, TheLibraryExportsFourFunctionsAndImportsOnlyTheSystem) {
    const auto* exports = Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
    std::vector<std::string> names;
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
        names.emplace_back(InImage<char>(InImage<DWORD>(exports->AddressOfNames)[i]));
    }
    EXPECT_THAT(names, ElementsAre("DllMain", "GetClass", "InstallModule", "RunQDModuleCmd"));
    EXPECT_EQ(exports->NumberOfFunctions, 4U);

    const std::set<std::string> system = {"advapi32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll", "user32.dll"};
    for (auto* import = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); import->Name; ++import) {
        std::string name = InImage<char>(import->Name);
        EXPECT_TRUE(system.contains(CharLowerA(name.data()))) << name;
    }
}

TEST_F(BareTables, TheFactoryKnowsThreeNamesInAnyLetterCase) {
    for (const char* name : {"cpdlpcl5e", "CDUD5ACONTROLSET", "PdlDlg"}) {
        void* object = GetClass(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(Call<void*>(object, 0, 1U), object);
    }
    EXPECT_EQ(GetClass("CPdlPcl5"), nullptr);
    EXPECT_EQ(GetClass(nullptr), nullptr);
}

TEST_F(BareTables, TheFactoryShowsBothVersionsToAHostOfAnother) {
    char shown[100] = {};
    const auto ask = [&] {
        EXPECT_EQ(GetClass("CPdlPcl5e", 13), nullptr);
        return 0;
    };
    DialogUser::During(ask, [&](DialogUser& user) {
        EXPECT_EQ(user.TextOf(user.dialog), L"Driver version mismatch!");
        for (HWND text = nullptr; !shown[0] && (text = FindWindowExA(user.dialog, text, "Static", nullptr));) {
            GetWindowTextA(text, shown, sizeof shown);
        }
    });
    EXPECT_STREQ(shown, "Driver Version:\t0.13\nModule Version:\t0.14");
}

TEST_F(BareTables, TheSmallOperationsAnswerAtTheirPositions) {
    void* pdl = GetClass("CPdlPcl5e");
    Call<void>(pdl, 2);
    EXPECT_EQ(Call<uint32_t>(pdl, 4), 0U);
    Call<void>(pdl, 3, 0xCAFEU);
    for (const size_t position : {24, 28, 30, 31, 34}) Call<void>(pdl, position);
    for (const size_t position : {19, 25, 26, 35}) EXPECT_EQ(Call<uint32_t>(pdl, position), 0U) << position;
    for (const size_t position : {21, 22, 23, 27, 29, 32, 33}) EXPECT_EQ(Call<uint32_t>(pdl, position), 1U) << position;
    Call<void>(pdl, 36, 1, 2);
    EXPECT_EQ(Call<uint32_t>(pdl, 4), 0xCAFEU);
    Call<void*>(pdl, 0, 1U);
}

TEST_F(BareTables, AHostPrintsASplitDocument) {
    SetUpDevice();
    unsigned char passThrough[32] = {};
    Put<uint32_t>(passThrough, 16, 8);
    std::memcpy(passThrough + 24, "!R!EXIT;", 8);

    void* pdl = GetClass("CPdlPcl5e");
    Call<void>(pdl, 1, &host.device);
    EXPECT_EQ(Call<uint32_t>(pdl, 5, 1U), 0U);
    for (size_t page = 0; page < 2; ++page) {
        EXPECT_EQ(Call<uint32_t>(pdl, 6, 1U, Get<uint64_t>(host.entries, 8 * page)), 0U);
        EXPECT_EQ(Call<uint32_t>(pdl, 18, 1U, passThrough), 0U);
        EXPECT_EQ(Call<uint32_t>(pdl, 7, 1U, page == 0 ? 0x100 : 0x80), 0U);
    }
    EXPECT_EQ(Call<uint32_t>(pdl, 8, 1U), 0U);
    Call<void*>(pdl, 0, 1U);

    const std::string page =
        "@PJL ENTER LANGUAGE=PCL \r\n\033E!R!SIR0;EXIT;\033*t300R\033*r0F!R!MTYP5;PSRC2;SPSZ6;EXIT;\033&l2x0O"
        "!R!STM0;EXIT;\033&a0P\033*p0x0y0R\033*c0t4800x7200Y\033%1BIN;SP1SC0,3.386667,0,-3.386667,2IR0,100,0,100"
        "AC0,0;\033%1A\033*v1N!R!EXIT;";
    const std::string whiteDot = std::string("\033*p500x500Y\033*r1s1T\033*r1A\033*b1W") + '\0' + "\033*rC";
    const std::string end = "\f\033%-12345X@PJL EOJ NAME=\"Report";
    const size_t secondJob = host.output.rfind("!R!SEM6;EXIT;");
    EXPECT_THAT(host.output.substr(0, secondJob), HasSubstr(page + end));
    EXPECT_THAT(host.output.substr(secondJob), HasSubstr(page + whiteDot + end));
}

TEST_F(BareTables, AHostInstallsQueriesAndRemovesTheModule) {
    BareObject& installer = host.installer;
    installer.wordAt8 = 0x576C5A52;
    installer.wordAt12 = 1;
    installer.On(
        5, [](void*, const wchar_t* path) -> uint64_t { return std::wcsstr(path, L"Dud5a.dll") ? 77ULL << 32 : 0; });
    installer.On(7, [](void*, const char* name, void* entry) {
        return name == g_host->entryName && std::memcpy(entry, g_host->entry, 160);
    });
    installer.On(8, [](void*, const char* name, const void* entry) {
        g_host->entryName = name;
        return std::memcpy(g_host->entry, entry, 160) != nullptr;
    });
    installer.On(9,
                 [](void*, const char* base, uint32_t number) { g_host->entryName = base + std::string(number, '-'); });
    installer.On(13, [](void*, uint32_t capability) { return capability == 2; });
    installer.On(14, [](void*) { return true; });
    installer.On(21, [](void*, const char*) { return "Formatted.dll"; });
    auto* const run = Export<uint32_t(uint32_t, void*, uint32_t, ...)>("RunQDModuleCmd");

    EXPECT_EQ(Export<uint32_t(void*, uint32_t)>("InstallModule")(&installer, 0), 0U);
    EXPECT_EQ(host.entryName, "PDL1");
    EXPECT_STREQ(reinterpret_cast<const char*>(host.entry + 68), "Formatted.dll");

    alignas(8) unsigned char info[552] = {};
    EXPECT_EQ(run(604, &installer, 0, info), 0U);
    EXPECT_EQ(Get<uint32_t>(info, 536), 901U);
    EXPECT_EQ(Get<uint64_t>(info, 544), 77ULL << 32);

    EXPECT_EQ(run(602, &installer, 0), 0U);
    EXPECT_EQ(host.entryName, "PDL-");
    EXPECT_EQ(run(602, &installer, 0), 11U);
    EXPECT_EQ(run(601, &installer, 0), 0U);
    EXPECT_EQ(host.entryName, "PDL1");
    for (const uint32_t command : {600, 603, 605}) EXPECT_EQ(run(command, &installer, 0), 10U);
}

}  // namespace
