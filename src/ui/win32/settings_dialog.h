// The module's own settings dialog, with its one switch: "Print Text As Black".
#pragma once

#include <optional>

#include "ui/help_files.h"
#include "ui/win32/dialog_base.h"

namespace pcl5e {

class PCL5EDLG final : public CApiPDLDlg {
public:
    void* Destroy(u32 flags) override;
    i32 OnCommand(HWND hDlg, WPARAM wParam, LPARAM lParam) override;
    i32 OnInitDialog(HWND hDlg, WPARAM wParam, LPARAM lParam) override;
    i32 OnDestroy(HWND hDlg, WPARAM wParam, LPARAM lParam) override;
    // The template comes from `hInstance`. Only OK changes the driver settings.
    i32 DoModal(HWND hWndParent, HINSTANCE hInstance, uptr hostValue, CApiHostDlgSite* site) override;

    // What the dialog procedure answers.
    bool OnMessage(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void OnContextHelp(UINT message, WPARAM wParam, LPARAM lParam) const;
    u16 GetDialogTemplateId() const;
    std::u16string SetControlTexts(HWND hDlg);
    void ReadPrintTextAsBlack(HWND hDlg, const DriverSettings* driver);

    i32 m_nResult = kDialogCancelled;
    bool m_bPrintTextAsBlack = false;
    const MdBase* m_pModelData = nullptr;  // lent for one showing; its switch turns context help on
    std::optional<HelpFile> m_helpFile;
};

}  // namespace pcl5e
