// Installing, removing and querying the module.
#include "module/install.h"

#include <gtest/gtest.h>

#include <cstring>

#include "standin/installer.h"
#include "tests/harness/fake_platform/fake_platform.h"

namespace pcl5e::test {
namespace {

constexpr u32 kOwnTag = 1214;

ModuleRegEntry EntryOf(u32 tag, u32 flags = 0, u64 stamp = 0) {
    ModuleRegEntry entry{};
    entry.dwModuleTag = tag;
    entry.dwEntryFlags = flags;
    entry.qwModuleStamp = stamp;
    return entry;
}

// The stamp is filed under the module's path, so asking with another path does not find it. The
// sharp s makes the narrow form of the path more than plain ASCII.
class Install : public testing::Test {
protected:
    Install() {
        Machine().modulePath = u"C:\\Trei\u00DFer\\Dud5a.dll";
        installer.fileStamps[Machine().modulePath] = 0x1122334455667788;
    }
    u32 Run() { return static_cast<u32>(RegisterModule(installer, nullptr)); }

    standin::Installer installer;
};

TEST_F(Install, WritesItsEntryByteForByteAtTheFirstFreeNumber) {
    // The names take four fields of 32 bytes, from 4 to 131. The helper overwrites without
    // changing the length of 160, which is also the 0xA0 at the start, and every byte not put here
    // must be zero.
    std::string expected(160, '\0');
    const auto put = [&](size_t offset, std::string_view bytes) { expected.replace(offset, bytes.size(), bytes); };
    put(0, "\xA0");
    put(4, "ZV5E60_%s.dll");
    put(36, "CPdlPcl5e");
    put(68, "ZV5E60_%s.dll");
    put(100, "CDud5AControlSet");
    // 1214 is 0x04BE, and its low byte comes first; the stamp below is reversed in the same way.
    put(132, "\xBE\x04");
    put(136, "\x02\x03");
    put(144, "\x88\x77\x66\x55\x44\x33\x22\x11");

    for (const bool narrow : {false, true}) {
        installer.wantsNarrowPath = narrow;
        // PDL3 is the first free number, and the search stops there without reaching the module's
        // own entry at PDL4.
        installer.entries = {{"PDL1", EntryOf(1)}, {"PDL2", EntryOf(2)}, {"PDL4", EntryOf(kOwnTag)}};
        EXPECT_EQ(Run(), 0U);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&installer.entries.at("PDL3")), 160), expected);
    }
}

TEST_F(Install, TakesOverItsOwnEntryWithTheNameThatANewerInstallerFormats) {
    installer.entries = {{"PDL1", EntryOf(1)}, {"PDL2", EntryOf(kOwnTag)}};
    // The signature alone leaves the built-in name in place; with version 1 the installer's answer
    // is used. Its 31 characters are the most that fit a field of 32 with the terminator.
    installer.dwSignature = 0x576C5A52;
    installer.formattedName = std::string(31, 'n');
    EXPECT_EQ(Run(), 0U);
    EXPECT_EQ(TextOf(installer.entries["PDL2"].szCoreFileName), "ZV5E60_%s.dll");

    installer.dwVersion = 1;
    EXPECT_EQ(Run(), 0U);
    EXPECT_EQ(installer.entries.size(), 2U);
    EXPECT_EQ(TextOf(installer.entries["PDL2"].szCoreFileName), installer.formattedName);
    EXPECT_EQ(TextOf(installer.entries["PDL2"].szCtrlSetFileName), installer.formattedName);
}

// An entry without its file name, or with a part of it, would have the host load another file, or none.
TEST_F(Install, SaysWhyItWroteNothing) {
    // The causes pile up and the later ones win, which shows the order of the checks: permission,
    // then capability, then name and writing. Version 0 takes the overlong name out of play before
    // writing is refused.
    installer.dwSignature = CApiHostInstaller::kSignature;
    installer.dwVersion = 1;
    installer.answersNoName = true;
    EXPECT_EQ(Run(), 5U);
    installer.answersNoName = false;
    installer.formattedName = std::string(32, 'n');
    EXPECT_EQ(Run(), 5U);
    installer.dwVersion = 0;
    installer.isWritable = false;
    EXPECT_EQ(Run(), 5U);
    installer.hasCapability = false;
    EXPECT_EQ(Run(), 9U);
    installer.allowsInstall = false;
    EXPECT_EQ(Run(), 1U);
    EXPECT_TRUE(installer.entries.empty());
}

TEST_F(Install, RemovesOnlyItsFirstEntry) {
    installer.entries = {{"PDL1", EntryOf(1)}, {"PDL2", EntryOf(kOwnTag)}, {"PDL3", EntryOf(kOwnTag)}};
    EXPECT_EQ(static_cast<u32>(RemoveModuleInstall(installer)), 0U);
    // PDL3 still bears the tag, but the search ends at the gap that the first call left.
    EXPECT_EQ(static_cast<u32>(RemoveModuleInstall(installer)), 11U);
    EXPECT_TRUE(installer.entries.size() == 2 && !installer.entries.contains("PDL2"));
}

TEST_F(Install, TellsTheStatusAndBothStamps) {
    const struct {
        ModuleRegEntry entry;
        u32 status;
        u64 entryStamp;
    } cases[] = {
        {EntryOf(kOwnTag, 0x100, 7), 901, 7}, {EntryOf(kOwnTag, 0x202, 8), 902, 8}, {EntryOf(1, 0x100, 9), 903, 0}};
    for (const auto& c : cases) {
        installer.entries = {{"PDL1", c.entry}};
        ModuleInstallInfo info;
        // Filled with 0xEE so that a field left unwritten shows, such as the entry stamp, which
        // must be 0 where the entry is not the module's own.
        std::memset(&info, 0xEE, sizeof info);
        EXPECT_EQ(QueryModuleInstall(installer, nullptr, &info), InstallResult::Done);
        EXPECT_TRUE(TextOf(info.wszModulePath) == Machine().modulePath);
        EXPECT_EQ(
            std::tuple(info.bInfoValid, info.qwFileStamp, static_cast<u32>(info.dwInstallStatus), info.qwEntryStamp),
            std::tuple(1, 0x1122334455667788U, c.status, c.entryStamp));
    }
    // A missing target gives 65535, but the capability is checked before it.
    EXPECT_EQ(static_cast<u32>(QueryModuleInstall(installer, nullptr, nullptr)), 65535U);
    installer.hasCapability = false;
    EXPECT_EQ(static_cast<u32>(QueryModuleInstall(installer, nullptr, nullptr)), 9U);
}

}  // namespace
}  // namespace pcl5e::test
