// The calls into the two help viewers.
#include "ui/win32/context_help.h"

#include "platform/library.h"

namespace pcl5e {
namespace {

using HtmlHelpFunction = HWND WINAPI(HWND caller, const char* file, UINT command, DWORD_PTR data);
constexpr UINT kHtmlHelpContextMenu = 0x10;

// HtmlHelpA is looked up at run time; where it is not found, the request ends silently and the
// dialog goes on without help.
void ShowHtmlHelpMenu(HWND window, const std::string& path, const HelpId* ids) {
    const auto library = platform::Library::FromSystemDirectory(u"hhctrl.ocx");
    auto* htmlHelp = library.Find<HtmlHelpFunction>("HtmlHelpA");
    if (!htmlHelp) return;

    // Its pop-up window outlives the call, so its code has to stay in the process.
    HMODULE pinned = nullptr;
    // With FROM_ADDRESS the function's address stands where a module name would, hence the cast;
    // the pin holds until the process ends, whatever becomes of `library`.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                       reinterpret_cast<const char*>(htmlHelp), &pinned);
    htmlHelp(window, path.c_str(), kHtmlHelpContextMenu, reinterpret_cast<DWORD_PTR>(ids));
}

}  // namespace

HWND WindowAskedAbout(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CONTEXTMENU) return reinterpret_cast<HWND>(wParam);
    // Whatever is not WM_CONTEXTMENU is read as WM_HELP, whose lParam points to a HELPINFO, so
    // callers must pass no third message.
    const auto* request = reinterpret_cast<const HELPINFO*>(lParam);
    return request ? static_cast<HWND>(request->hItemHandle) : nullptr;
}

// Takes the control asked about, not the dialog, because the viewer looks up that control's id in
// `ids`.
void ShowHelpMenu(HWND window, const HelpFile& file, const HelpId* ids) {
    if (file.viewer == HelpViewer::HtmlHelp) {
        ShowHtmlHelpMenu(window, file.path, ids);
    } else {
        WinHelpA(window, file.path.c_str(), HELP_CONTEXTMENU, reinterpret_cast<ULONG_PTR>(ids));
    }
}

void ShowHelpText(HWND window, const std::string& path, const HelpId* ids) {
    WinHelpA(window, path.c_str(), HELP_WM_HELP, reinterpret_cast<ULONG_PTR>(ids));
}

}  // namespace pcl5e
