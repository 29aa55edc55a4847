// The host's list of modules, and the records exchanged with it at installation.
#pragma once

#include "host/host_object.h"
#include "support/bits.h"
#include "support/text.h"

namespace pcl5e {

// Describes the records and the call table through which the module looks up, writes and removes
// entries in the host's module list. Entries travel by name as ModuleRegEntry, whose names are
// narrow text, while ModuleInstallInfo holds a wide path, a status and two stamps. Host and module
// read the same bytes, so the asserts pin offsets and sizes, and no field can move on one side
// alone.
struct ModuleRegEntry {
    u32 cbSize;
    char szCoreFileName[32];
    char szPdlClassName[32];
    char szCtrlSetFileName[32];
    char szCtrlSetClassName[32];
    u32 dwModuleTag;
    u32 dwEntryFlags;
    // Names bytes 140 to 143, which the 8-byte alignment of the stamp would otherwise leave as
    // padding.
    u8 unused1[4];
    u64 qwModuleStamp;
    u8 unused2[8];

    // Has bits 1, 8 and 9 set, so an entry written with these flags reads as enabled.
    static constexpr u32 kPdlModuleFlags = 0x302;
    bool IsEnabled() const { return Bit(dwEntryFlags, 8); }
};
HOST_OFFSET(ModuleRegEntry, cbSize, 0);
HOST_OFFSET(ModuleRegEntry, szCoreFileName, 4);
HOST_OFFSET(ModuleRegEntry, szPdlClassName, 36);
HOST_OFFSET(ModuleRegEntry, szCtrlSetFileName, 68);
HOST_OFFSET(ModuleRegEntry, szCtrlSetClassName, 100);
HOST_OFFSET(ModuleRegEntry, dwModuleTag, 132);
HOST_OFFSET(ModuleRegEntry, dwEntryFlags, 136);
HOST_OFFSET(ModuleRegEntry, qwModuleStamp, 144);
static_assert(sizeof(ModuleRegEntry) == 160);

enum class InstallStatus : u32 { Enabled = 901, Disabled = 902, NotRegistered = 903 };

struct ModuleInstallInfo {
    char16_t wszModulePath[kMaxPath];
    u8 bInfoValid;
    // The flag before it ends at byte 521; alignment moves this field on to 528.
    u64 qwFileStamp;
    InstallStatus dwInstallStatus;
    u64 qwEntryStamp;
};
HOST_OFFSET(ModuleInstallInfo, wszModulePath, 0);
HOST_OFFSET(ModuleInstallInfo, bInfoValid, 520);
HOST_OFFSET(ModuleInstallInfo, qwFileStamp, 528);
HOST_OFFSET(ModuleInstallInfo, dwInstallStatus, 536);
HOST_OFFSET(ModuleInstallInfo, qwEntryStamp, 544);
static_assert(sizeof(ModuleInstallInfo) == 552);

class CApiHostInstaller : public HostObject {
public:
    static constexpr u32 kSignature = 'W' << 24 | 'l' << 16 | 'Z' << 8 | 'R';

    using HostObject::HostObject;

    u64 GetModuleStamp(const char16_t* path) { return At<5, u64>(path); }
    bool WantsNarrowPath() { return At<6, bool>(); }
    bool ReadModuleEntry(const char* name, ModuleRegEntry* entry) { return At<7, bool>(name, entry); }
    bool SetModuleRegistryEntry(const char* name, const ModuleRegEntry* entry) { return At<8, bool>(name, entry); }
    void RemoveModuleEntry(const char* baseName, u32 number) { At<9>(baseName, number); }
    bool CheckCapability(u32 capability) { return At<13, bool>(capability); }
    bool CanInstall() { return At<14, bool>(); }
    void NarrowToWide(char16_t* out, const char* text) { At<18>(out, text, kZeroArgument); }
    // Ask FormatsFileNames() first: At indexes the table without a bound, so on a shorter table
    // this would call whatever lies behind it.
    const char* FormatModuleFileName(const char* pattern) { return At<21, const char*>(pattern); }

    // An older installer's table ends before position 21.
    bool FormatsFileNames() const { return dwSignature == kSignature && dwVersion >= 1; }

    // At bytes 8 and 12, behind the table pointer.
    u32 dwSignature = 0;
    u32 dwVersion = 0;
};
// Table pointer 8 bytes, two u32 fields 4 each: 16. A virtual function or a further field would
// break the match with the host's object.
static_assert(sizeof(HostObject) == 8 && sizeof(CApiHostInstaller) == 16);

}  // namespace pcl5e
