// Reads and removes the values that the client applications hand over through the user's registry.
#include "pjl/hand_over.h"

#include <algorithm>

#include "host/records.h"
#include "module/pdl_init.h"
#include "platform/account.h"
#include "platform/system.h"
#include "platform/user_registry.h"
#include "support/trace.h"

namespace pcl5e {
namespace {

using platform::KeyAccess;
using platform::UserHive;
using platform::UserKey;

// The process that prints for 32-bit applications.
bool RunsInPrintBridge() {
    return RunsInProcess(u"splwow64.exe");
}

bool RunsInSpoolerHost() {
    return RunsInPrintBridge() || RunsInProcess(u"printisolationhost.exe");
}

bool IsWindows8OrLater() {
    const platform::SystemVersion version = platform::GetSystemVersion();
    return version.major > 6 || (version.major == 6 && version.minor >= 2);
}

// In a spooler host the process's hive need not be that of the user who prints.
UserKey OpenInEitherHive(const std::u16string& path, KeyAccess access, std::u16string_view traceFormat) {
    if (UserKey key = UserKey::Open(UserHive::OfProcess, path, access)) return key;
    DebugTraceW(traceFormat, {platform::ProcessPath()});
    return RunsInSpoolerHost() ? UserKey::Open(UserHive::OfThread, path, access) : UserKey();
}

std::optional<std::u16string> ClientPrinterName(const UserKey& root) {
    const auto value = root.Read(WidenBytes(kClientPrinterName));
    if (!value || value->bytes.size() > kMaxPath * sizeof(char16_t)) return std::nullopt;
    return WideTextOf(value->bytes);
}

std::u16string SecondPrinterKeyPath(CApiHostSettings& settings, const std::u16string& printerName) {
    char narrowName[kMaxPath] = {};
    settings.WideToNarrowN(narrowName, kMaxPath, printerName.c_str());
    char16_t path[kMaxPath] = {};
    settings.NarrowToWideN(path, kMaxPath, PrinterKeyPath(settings, TextOf(narrowName)).c_str());
    return std::u16string(TextOf(path));
}

// The host's conversion is told no size: a unit for each byte is room for any result, and more is spare.
std::u16string WidenedByHost(CApiHostSettings& settings, const char* text) {
    std::u16string wide(std::string_view(text).size() + kMaxPath, 0);
    settings.NarrowToWide(wide.data(), text);
    return std::u16string(UpToTerminator<char16_t>(wide));
}

using OpenKey = UserKey(const std::u16string& path);

std::vector<u8> ReadHandedValue(const CPDLInit& init, CApiHostDevice& device, const char* name, OpenKey* open) {
    CApiHostSettings* settings = device.GetSettings();
    const UserKey root = UserKey::Open(UserHive::OfProcess, WidenBytes(kHandOverKey), KeyAccess::Read);
    if (!settings || !root) return {};

    const std::u16string firstName(TextAt(settings->GetPrinterName()));
    const std::u16string printer = RunsInPrintBridge() ? ClientPrinterName(root).value_or(firstName) : firstName;
    auto value = open(init.CopyString(PrinterKeyPath(*settings, init.CopyString(printer))))
                     .Read(init.CopyString(std::string_view(name)));
    if (!value) {
        const std::u16string secondName(TextAt(settings->GetPrinterNameAlt()));
        const UserKey second = secondName != firstName ? open(SecondPrinterKeyPath(*settings, secondName)) : UserKey();
        if (second) value = second.Read(WidenedByHost(*settings, name));
    }
    return value ? std::move(value->bytes) : std::vector<u8>();
}

bool DeleteUserReg(const CPDLInit& init, CApiHostSettings& settings, const char* name) {
    constexpr std::u16string_view kNotOpened = u"CPDLInit::DeleteUserReg() - wszModuleName: %s\n";
    DebugTrace("Enter CPrinterData::DeleteUserReg\n");
    const auto printer = ClientPrinterName(OpenInEitherHive(WidenBytes(kHandOverKey), KeyAccess::Read, kNotOpened));
    if (!printer) return false;
    const std::u16string path = init.CopyString(PrinterKeyPath(settings, init.CopyString(*printer)));
    const bool deleted = OpenInEitherHive(path, KeyAccess::Full, kNotOpened).Delete(WidenBytes(name));
    DebugTrace("Out CPrinterData::DeleteUserReg\n");
    return deleted;
}

}  // namespace

std::string TextOfValue(std::span<const u8> value, size_t maxBytes) {
    value = value.first(std::min(value.size(), maxBytes));
    return {value.begin(), std::find(value.begin(), value.end(), 0)};
}

std::string PrinterKeyPath(CApiHostSettings& settings, std::string_view printerName) {
    // The host rewrites the name in place and is told no size, so it gets room to spare.
    std::string name(printerName);
    name.append(kMaxPath, '\0');
    settings.NormalizePrinterName(name.data());
    name.resize(UpToTerminator<char>(name).size());
    // A key's name cannot hold the backslashes of a shared printer's.
    std::replace(name.begin(), name.end(), '\\', ',');
    return std::string(kHandOverKey) + '\\' + name;
}

bool IsClientJob(CApiHostDevice& device) {
    CApiHostSettings* settings = device.GetSettings();
    return settings && (settings->IsClientJob() || settings->IsClientJobAlt());
}

bool RunsInProcess(std::u16string_view name) {
    return ContainsIgnoringAsciiCase(platform::ProcessPath(), name);
}

bool RunsInSandboxedBrowser() {
    return RunsInProcess(u"iexplore.exe") && IsWindows8OrLater();
}

bool CPDLInit::DeleteUserRegValue(std::string_view keyPath, std::string_view valueName) {
    return UserKey::OpenOrCreate(WidenBytes(keyPath)).Delete(WidenBytes(valueName));
}

std::vector<u8> CPDLInit::GetJobAccountID(CApiHostDevice& device, const char* name) const {
    return ReadHandedValue(*this, device, name, [](const std::u16string& path) {
        return OpenInEitherHive(path, KeyAccess::Read, u"CPDLInit::GetJobAccountID - wszModuleName: %s\n");
    });
}

std::vector<u8> CPDLInit::GetUserRegValue(CApiHostDevice& device, const char* name) const {
    return ReadHandedValue(*this, device, name, [](const std::u16string& path) {
        return UserKey::Open(UserHive::OfProcess, path, KeyAccess::Read);
    });
}

void CPDLInit::DeleteOneShotValue(CApiHostDevice& device, const char* name) const {
    CApiHostSettings* settings = device.GetSettings();
    if (settings && !DeleteUserReg(*this, *settings, name)) settings->DeleteUserValue(name);
}

}  // namespace pcl5e
