// The model switches, the code page and the cluster probe.
#include <gmock/gmock.h>

#include "tests/harness/fake_platform/fake_platform.h"
#include "tests/harness/test_job.h"

namespace pcl5e::test {
namespace {

using testing::ElementsAre;

// Runs CPDLInit against the fake platform: its static model switches, the string conversion of
// CopyString, and the cluster probe that its constructor makes. The tests set values on a host
// object or on the shared Machine() first and then call or construct, because the constructor
// reads the machine at once. Results are read from return values, from the trace lines in
// Machine().debuggerLines and from the load and release counts of a fake library.
// InstallClusterApi supplies the library that the probe tests then age, cripple or move.
const std::string kKey = "SOFTWARE\\Vantrel Oska\\Shared Files\\";

// The model data's own flag wins in the first two rows, even over a contrary registry value and
// the lacking bit. Without it the bit comes next: the last row has registry 1 and is still off.
// Then the registry decides, where an absent value or any tested nonzero one (2) means on and 0
// means off.
TEST(ModelSwitches, TheModelDataDecidesVerbalineBeforeTheRegistry) {
    const struct {
        std::optional<bool> modelSays;
        std::optional<u32> registry;
        bool lacksIt;
        bool expected;
    } cases[] = {
        {false, 1, false, false}, {true, 0, true, true}, {{}, {}, false, true},
        {{}, 2, false, true},     {{}, 0, false, false}, {{}, 1, true, false},
    };
    for (const auto& c : cases) {
        standin::Device host;
        host.settings.verbalineFlag = c.modelSays;
        if (c.registry) host.machineValues[kKey + "IsVerbaline"] = *c.registry;
        host.settings.model.dwModelFlags6 = c.lacksIt ? 1U << 6 : 0;
        // c refers into the array itself, not to a copy, so the subtraction gives the row's index.
        EXPECT_EQ(CPDLInit::IsVerbaline(host), c.expected) << "case " << &c - cases;
    }
}

// When the model list has an entry, its bit 6 decides alone. With the entry's bit clear and the
// model's own set, the switch stays on.
TEST(ModelSwitches, VerbalineIsTurnedOffByTheModelListsOwnEntry) {
    standin::Device host;
    host.settings.modelListEntry.emplace().dwModelFlags6 = 1U << 6;
    EXPECT_FALSE(CPDLInit::IsVerbaline(host));
    host.settings.modelListEntry->dwModelFlags6 = 0;
    host.settings.model.dwModelFlags6 = 1U << 6;
    EXPECT_TRUE(CPDLInit::IsVerbaline(host));
}

TEST(ModelSwitches, WithoutModelDataVerbalineFollowsTheRegistryAlone) {
    standin::Device host;
    host.settings.missing.model = true;
    EXPECT_TRUE(CPDLInit::IsVerbaline(host));
    host.machineValues[kKey + "IsVerbaline"] = 0;
    EXPECT_FALSE(CPDLInit::IsVerbaline(host));
}

TEST(ModelSwitches, UnicodeIsOnUnlessTheRegistryTurnsItOff) {
    standin::Device host;
    EXPECT_TRUE(CPDLInit::IsUnicodeModel(host));
    host.machineValues[kKey + "IsUnicodeModel"] = 0;
    EXPECT_FALSE(CPDLInit::IsUnicodeModel(host));
}

// Unforced, byte 0x80 simply becomes U+0080, and U+20AC keeps only its low byte 0xAC. Forcing goes
// through the code page, where 0x80 and the euro sign belong together.
TEST(CopyString, OnAWesternSystemCopiesByteByByteUnlessForced) {
    const CPDLInit init;
    EXPECT_EQ(init.CopyString("\xE9\x80"), u"\u00E9\u0080");
    EXPECT_EQ(init.CopyString("\xE9\x80", true), u"\u00E9\u20AC");
    EXPECT_EQ(init.CopyString(u"\u20AC"), "\xAC");
    EXPECT_EQ(init.CopyString(u"\u20AC", true), "\x80");
}

// The limits differ by direction: 399 bytes convert and 400 do not, while the 8192 characters
// tried the other way would need 16384 bytes. Each refusal gives an empty string and one trace
// line; an empty input gives an empty string without one.
TEST(CopyString, ConvertsInAListedCodePageAndGivesNothingBeyondItsLimit) {
    Machine().ansiCodePage = 932;
    TurnTraceOn();
    const CPDLInit init;
    EXPECT_EQ(init.CopyString("\x93\xFA"), u"\u65E5");
    EXPECT_EQ(init.CopyString(u"\u65E5"), "\x93\xFA");
    EXPECT_EQ(init.CopyString(""), u"");
    EXPECT_EQ(init.CopyString(std::string(399, 'a')).size(), 399U);
    EXPECT_THAT(Machine().debuggerLines, testing::IsEmpty());

    EXPECT_EQ(init.CopyString(std::string(400, 'a')), u"");
    EXPECT_EQ(init.CopyString(std::u16string(8192, u'\u65E5')), "");
    const std::string failed = "Wl User  : BaseDlg::CopyString(): Error - Could not convert the string!\n";
    EXPECT_THAT(Machine().debuggerLines, ElementsAre(failed, failed));
}

// Serves as counter and as cluster handle: OpenCluster raises it and returns its address,
// CloseCluster lowers whatever it is handed. It is back at 0 only if the probe closes the handle
// that it got.
int g_openClusters = 0;

FakeLibrary& InstallClusterApi() {
    FakeLibrary& library = Machine().systemLibraries[u"ClusApi.dll"];
    for (const char* name : {"GetClusterInformation", "OpenClusterResource", "CloseClusterResource",
                             "GetClusterResourceKey", "ClusterRegOpenKey", "ClusterRegQueryValue", "ClusterRegCloseKey",
                             "ClusterEnum", "ClusterOpenEnum", "ClusterCloseEnum", "ClusterResourceControl"}) {
        // These need only be found by name. The plus sign turns the lambda into a plain function
        // pointer.
        library.Export(
            name, +[] {});
    }
    library.Export(
        "OpenCluster", +[](const char16_t*) -> void* { return &++g_openClusters; });
    library.Export(
        "CloseCluster", +[](void* cluster) -> i32 { return --*static_cast<int*>(cluster); });
    return library;
}

TEST(ClusterProbe, ClosesTheClusterAndKeepsTheLibraryForTheObjectsLife) {
    TurnTraceOn();
    const FakeLibrary& library = InstallClusterApi();
    {
        // The block bounds the object's life: the cluster is already closed when the constructor
        // returns, but the library goes only with the destructor.
        const CPDLInit init;
        EXPECT_THAT(Machine().debuggerLines, ElementsAre("Wl User  : It is a cluster server\n"));
        EXPECT_EQ(g_openClusters, 0);
        EXPECT_EQ(library.timesReleased, 0);
    }
    EXPECT_EQ(library.timesReleased, 1);
}

TEST(ClusterProbe, NeedsAServerVersionAndEveryEntryPoint) {
    TurnTraceOn();
    FakeLibrary& library = InstallClusterApi();
    Machine().version = {true, 5, 1};
    const CPDLInit tooOld;
    EXPECT_EQ(library.timesLoaded, 0);

    Machine().version = {true, 5, 2};
    library.exports.erase("ClusterEnum");
    const CPDLInit incomplete;
    // The object called incomplete is still alive here, so the release came from the failed probe
    // and not from a destructor.
    EXPECT_EQ(library.timesReleased, 1);
    EXPECT_THAT(Machine().debuggerLines, testing::IsEmpty());
}

// The spooler must not run a library that someone has put where a search by name would look first.
TEST(ClusterProbe, TakesTheLibraryOnlyFromTheSystemDirectory) {
    TurnTraceOn();
    // The assignment copies the library, and planted refers to the copy. The copy must be made
    // before the erase below, which destroys the entry that InstallClusterApi returned.
    FakeLibrary& planted = Machine().libraries[u"ClusApi.dll"] = InstallClusterApi();
    Machine().systemLibraries.erase(u"ClusApi.dll");
    const CPDLInit init;
    EXPECT_EQ(planted.timesLoaded, 0);
    EXPECT_THAT(Machine().debuggerLines, testing::IsEmpty());
}

}  // namespace
}  // namespace pcl5e::test
