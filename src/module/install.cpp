// The module's entry in the host's list "PDL1", "PDL2", ...
#include "module/install.h"

#include <optional>
#include <string>

#include "platform/system.h"
#include "support/numbers.h"
#include "support/trace.h"

namespace pcl5e {
namespace {

constexpr u32 kModuleTag = 1214;
constexpr u32 kNeededCapability = 2;
constexpr const char* kEntryBaseName = "PDL";
constexpr const char* kFileNamePattern = "ZV5E60_%s.dll";

std::string EntryName(u32 number) {
    return kEntryBaseName + Decimal(number);
}

// The module's own entry, or else the first free number.
struct ListPlace {
    u32 number;
    std::optional<ModuleRegEntry> ownEntry;
};

ListPlace FindPlace(CApiHostInstaller& installer) {
    for (u32 number = 1;; ++number) {
        ModuleRegEntry regEntry{};
        if (!installer.ReadModuleEntry(EntryName(number).c_str(), &regEntry)) return {number, std::nullopt};
        if (regEntry.dwModuleTag == kModuleTag) return {number, regEntry};
    }
}

bool CheckHostCapability(CApiHostInstaller& installer) {
    return installer.CheckCapability(kNeededCapability);
}

std::u16string OwnPath(CApiHostInstaller& installer, void* module) {
    if (!installer.WantsNarrowPath()) return platform::ModulePath(module);
    char16_t path[kMaxPath] = {};
    installer.NarrowToWide(path, platform::ModulePathAnsi(module).c_str());
    return std::u16string(TextOf(path));
}

// A name that is cut or missing would make the host load some other file, or none.
template <size_t size>
bool StoreFileName(CApiHostInstaller& installer, char (&field)[size]) {
    const char* name =
        installer.FormatsFileNames() ? installer.FormatModuleFileName(kFileNamePattern) : kFileNamePattern;
    return name && StoreText(field, name);
}

}  // namespace

InstallResult RegisterModule(CApiHostInstaller& installer, void* module) {
    if (!installer.CanInstall()) return InstallResult::Refused;
    if (!CheckHostCapability(installer)) return InstallResult::MissingCapability;
    const ListPlace place = FindPlace(installer);

    ModuleRegEntry regEntry{};
    regEntry.cbSize = sizeof regEntry;
    regEntry.dwModuleTag = kModuleTag;
    regEntry.dwEntryFlags = ModuleRegEntry::kPdlModuleFlags;

    const std::u16string path = OwnPath(installer, module);
    DebugTraceW(u"InstallModule() szFileName = %s\n", {path});
    regEntry.qwModuleStamp = installer.GetModuleStamp(path.c_str());

    if (!StoreFileName(installer, regEntry.szCoreFileName) || !StoreFileName(installer, regEntry.szCtrlSetFileName)) {
        return InstallResult::NotWritten;
    }
    StoreText(regEntry.szPdlClassName, kPdlClassName);
    StoreText(regEntry.szCtrlSetClassName, kControlSetClassName);
    DebugTrace("InstallModule() regEntry.szCoreFileName = %s\n", regEntry.szCoreFileName);

    if (!installer.SetModuleRegistryEntry(EntryName(place.number).c_str(), &regEntry)) {
        DebugTrace("WlDud5A, InstallModule(): SetModuleRegistryEntry() failed!\n");
        return InstallResult::NotWritten;
    }
    return InstallResult::Done;
}

InstallResult RemoveModuleInstall(CApiHostInstaller& installer) {
    const ListPlace place = FindPlace(installer);
    if (!place.ownEntry) return InstallResult::NotInstalled;
    installer.RemoveModuleEntry(kEntryBaseName, place.number);
    return InstallResult::Done;
}

InstallResult QueryModuleInstall(CApiHostInstaller& installer, void* module, ModuleInstallInfo* info) {
    if (!CheckHostCapability(installer)) return InstallResult::MissingCapability;
    if (!info) return InstallResult::NoRecord;

    const std::u16string path = OwnPath(installer, module);
    info->dwInstallStatus = InstallStatus::NotRegistered;
    info->bInfoValid = 1;
    info->qwFileStamp = installer.GetModuleStamp(path.c_str());
    info->qwEntryStamp = 0;
    StoreText(info->wszModulePath, path);

    if (const auto entry = FindPlace(installer).ownEntry) {
        info->dwInstallStatus = entry->IsEnabled() ? InstallStatus::Enabled : InstallStatus::Disabled;
        info->qwEntryStamp = entry->qwModuleStamp;
    }
    return InstallResult::Done;
}

}  // namespace pcl5e
