// Neither viewer would tell a test what it was asked, so the module's imports are pointed here.
#include "tests/windows/help_viewers.h"

#include <string_view>

namespace pcl5e::test {
namespace {

HelpViewers* g_viewers = nullptr;

void Record(const std::string& viewer, HWND window, const char* file, UINT command, ULONG_PTR topics) {
    std::string line =
        viewer + " " + std::to_string(command) + " " + file + " about " + std::to_string(GetDlgCtrlID(window)) + ":";
    for (const auto* pair = reinterpret_cast<const int*>(topics); pair[0] != 0 || pair[1] != 0; pair += 2) {
        line += " " + std::to_string(pair[0]) + "=" + std::to_string(pair[1]);
    }
    g_viewers->requests.push_back(line);
}

BOOL WINAPI OnWinHelp(HWND window, const char* file, UINT command, ULONG_PTR topics) {
    Record("WinHelp", window, file, command, topics);
    return TRUE;
}

HWND WINAPI OnHtmlHelp(HWND window, const char* file, UINT command, ULONG_PTR topics) {
    Record("HtmlHelp", window, file, command, topics);
    return nullptr;
}

HMODULE WINAPI OnLoadLibrary(const wchar_t* file, HANDLE reserved, DWORD flags) {
    g_viewers->loadedLibraries.emplace_back(file);
    return LoadLibraryExW(file, reserved, flags);
}

void* WINAPI OnFindExport(HMODULE library, const char* name) {
    auto* found = reinterpret_cast<void*>(GetProcAddress(library, name));
    if (!found || name != std::string_view("HtmlHelpA")) return found;
    return g_viewers->withoutHtmlHelp ? nullptr : reinterpret_cast<void*>(OnHtmlHelp);
}

ULONGLONG Overwrite(ULONGLONG* slot, ULONGLONG address) {
    DWORD protection = 0;
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
    const ULONGLONG previous = std::exchange(*slot, address);
    VirtualProtect(slot, sizeof *slot, protection, &protection);
    return previous;
}

}  // namespace

template <class Function>
void HelpViewers::Replace(HMODULE module, const char* name, Function* replacement) {
    auto* base = reinterpret_cast<BYTE*>(module);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports); library->Name != 0; ++library) {
        auto* slot = reinterpret_cast<ULONGLONG*>(base + library->FirstThunk);
        for (auto* entry = reinterpret_cast<ULONGLONG*>(base + library->OriginalFirstThunk); *entry; ++entry, ++slot) {
            if (IMAGE_SNAP_BY_ORDINAL(*entry)) continue;
            if (reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + *entry)->Name != std::string_view(name)) continue;
            m_originals.emplace_back(slot, Overwrite(slot, reinterpret_cast<ULONGLONG>(replacement)));
        }
    }
}

HelpViewers::HelpViewers(HMODULE module) {
    g_viewers = this;
    Replace(module, "WinHelpA", OnWinHelp);
    if (module == GetModuleHandleW(nullptr)) return;  // The test program needs its own imports of these two.
    Replace(module, "LoadLibraryExW", OnLoadLibrary);
    Replace(module, "GetProcAddress", OnFindExport);
}

HelpViewers::~HelpViewers() {
    for (const auto& [slot, address] : m_originals) Overwrite(slot, address);
    g_viewers = nullptr;
}

}  // namespace pcl5e::test
