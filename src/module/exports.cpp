// The four functions that the library exports.
#include <windows.h>

#include <cstdarg>
#include <string>

#include "module/install.h"
#include "module/pdl_pcl5e.h"
#include "support/numbers.h"
#include "support/text.h"
#include "ui/control_set.h"
#include "ui/win32/settings_dialog.h"

using namespace pcl5e;

namespace {

constexpr u32 kInterfaceVersion = 14;

// The name by which the host asks for the settings dialog. Unlike the other two, no module entry records it.
constexpr std::string_view kDialogClassName = "PDLDLG";

enum class ModuleCommand : u32 { Install = 601, Remove = 602, Query = 604 };

HINSTANCE g_hModule = nullptr;

void ShowVersionMismatch(u32 hostVersion) {
    const auto shown = [](u32 version) { return Fixed(static_cast<f32>(version) / 100.0F, 2); };
    const std::string text =
        "Driver Version:\t" + shown(hostVersion) + "\nModule Version:\t" + shown(kInterfaceVersion);
    MessageBoxA(nullptr, text.c_str(), "Driver version mismatch!", MB_ICONERROR);
}

// The host owns what this returns, and destroys it through position 0.
void* CreateObject(std::string_view className) {
    if (EqualsIgnoringAsciiCase(className, kPdlClassName)) return static_cast<CApiPDL*>(new CPdlPcl5e);
    if (EqualsIgnoringAsciiCase(className, kControlSetClassName)) {
        return static_cast<CApiCtrlSetCollection*>(new CDud5AControlSet);
    }
    if (EqualsIgnoringAsciiCase(className, kDialogClassName)) return static_cast<CApiPDLDlg*>(new PCL5EDLG);
    return nullptr;
}

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) g_hModule = instance;
    return TRUE;
}

extern "C" void* GetClass(const char* className, u32 version) {
    try {
        if (version == kInterfaceVersion) return CreateObject(TextAt(className));
        ShowVersionMismatch(version);
    } catch (...) {
        OutputDebugStringA("Dud5a.dll Caught any exception!");
    }
    return nullptr;
}

extern "C" InstallResult InstallModule(CApiHostInstaller* installer, u32 /*argument*/) {
    return RegisterModule(*installer, g_hModule);
}

extern "C" InstallResult RunQDModuleCmd(ModuleCommand command, CApiHostInstaller* installer, u32 argument, ...) {
    switch (command) {
        case ModuleCommand::Install: return InstallModule(installer, argument);
        case ModuleCommand::Remove: return RemoveModuleInstall(*installer);
        case ModuleCommand::Query: {
            va_list extra;
            va_start(extra, argument);
            auto* info = va_arg(extra, ModuleInstallInfo*);
            va_end(extra);
            return QueryModuleInstall(*installer, g_hModule, info);
        }
    }
    return InstallResult::UnknownCommand;
}
