// Shows the settings dialog and stores its switch.
#include "ui/win32/settings_dialog.h"

#include "host/module_object.h"
#include "host/records.h"
#include "platform/system.h"
#include "ui/resource_ids.h"
#include "ui/win32/context_help.h"

namespace pcl5e {
namespace {

constexpr ControlText kControlTexts[] = {
    {IDOK, DialogString::Ok},
    {IDCANCEL, DialogString::Cancel},
    {IDC_PRINT_TEXT_AS_BLACK, DialogString::PrintTextAsBlack},
};

constexpr HelpId kHelpIds[] = {{IDC_PRINT_TEXT_AS_BLACK, 166}, {IDC_SETTINGS_GROUP, kNoHelp}, {0, 0}};

}  // namespace

void* PCL5EDLG::Destroy(u32 flags) {
    return DestroyForHost(this, flags);
}

i32 PCL5EDLG::DoModal(HWND hWndParent, HINSTANCE hInstance, uptr /*hostValue*/, CApiHostDlgSite* site) {
    // The window may be closed without OK or Cancel, as when its owner goes; an earlier OK must not count then.
    m_nResult = kDialogCancelled;
    m_helpFile.reset();

    Init(site);
    const i32 result =
        Settings() ? ShowModal(*this, m_form, hInstance, GetDialogTemplateId(), hWndParent) : kDialogFailed;
    m_pModelData = nullptr;
    Release();
    return result;
}

bool PCL5EDLG::OnMessage(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: OnInitDialog(hDlg, wParam, lParam); return false;
        case WM_COMMAND: OnCommand(hDlg, wParam, lParam); return false;
        case WM_DESTROY: OnDestroy(hDlg, wParam, lParam); return false;
        case WM_HELP:
        case WM_CONTEXTMENU: OnContextHelp(message, wParam, lParam); return true;
        default: return false;
    }
}

i32 PCL5EDLG::OnInitDialog(HWND hDlg, WPARAM /*wParam*/, LPARAM /*lParam*/) {
    CApiHostSettings* settings = Settings();
    if (!settings) return FALSE;
    ShowTitle(hDlg, SetControlTexts(hDlg), m_form);
    ReadPrintTextAsBlack(hDlg, settings->GetDriverSettings());

    m_pModelData = settings->GetCurrentModelData();
    if (!m_pModelData) return FALSE;
    const std::u16string directory(TextAt(settings->GetDriverDirectory()));
    m_helpFile = SettingsHelpFile(directory, TextAt(settings->GetLanguageText()), m_form.codePage);
    ShowWindow(hDlg, SW_SHOW);
    return TRUE;
}

// `Init` has just read the language, from the user's override or else the host's.
u16 PCL5EDLG::GetDialogTemplateId() const {
    return SettingsTemplateId(m_language, IsWindows2000OrLater(platform::GetSystemVersion().major));
}

std::u16string PCL5EDLG::SetControlTexts(HWND hDlg) {
    return SetSmallFontAndTexts(hDlg, kControlTexts, DialogString::SettingsTitle);
}

void PCL5EDLG::ReadPrintTextAsBlack(HWND hDlg, const DriverSettings* driver) {
    m_bPrintTextAsBlack = driver && driver->PrintsTextAsBlack();
    CheckDlgButton(hDlg, IDC_PRINT_TEXT_AS_BLACK, m_bPrintTextAsBlack ? BST_CHECKED : BST_UNCHECKED);
}

i32 PCL5EDLG::OnCommand(HWND hDlg, WPARAM wParam, LPARAM /*lParam*/) {
    const int id = CommandId(wParam);
    if (id == IDOK || id == IDCANCEL) {
        m_nResult = id == IDOK ? kDialogAccepted : kDialogCancelled;
        EndDialog(hDlg, m_nResult);
    } else if (id == IDC_PRINT_TEXT_AS_BLACK) {
        m_bPrintTextAsBlack = !m_bPrintTextAsBlack;  // The check box turns its own mark.
    }
    return TRUE;
}

i32 PCL5EDLG::OnDestroy(HWND /*hDlg*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {
    CApiHostSettings* settings = Settings();
    DriverSettings* driver = settings ? settings->GetDriverSettings() : nullptr;
    if (driver && m_nResult == kDialogAccepted) driver->SetPrintTextAsBlack(m_bPrintTextAsBlack);
    return FALSE;
}

void PCL5EDLG::OnContextHelp(UINT message, WPARAM wParam, LPARAM lParam) const {
    // Any program may send WM_HELP, and without the record that names the control there is nothing to help with.
    if (!m_pModelData || !m_pModelData->HasContextHelp() || !m_helpFile || (message == WM_HELP && lParam == 0)) return;
    ShowHelpMenu(WindowAskedAbout(message, wParam, lParam), *m_helpFile, kHelpIds);
}

}  // namespace pcl5e
