// The dialog in which the user chooses the virtual mailboxes of a job. No export leads to it yet.
#pragma once

#include <windows.h>

#include "host/device.h"
#include "host/job_settings.h"
#include "ui/win32/dialog_window.h"

namespace pcl5e {

class CVmbSelectDlg {
public:
    // The template comes from `hInstance`. Only OK changes the job settings.
    i32 DoModal(HWND hWndParent, HINSTANCE hInstance, CApiHostDevice* device);

    // What the dialog procedure answers.
    bool OnMessage(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void OnInitDialog(HWND hDlg) const;
    void LoadMailboxData(HWND hDlg) const;
    void OnCommand(HWND hDlg, WPARAM wParam);
    void OnDestroy(HWND hDlg) const;
    void OnContextHelp(UINT message, WPARAM wParam, LPARAM lParam) const;

    CApiHostDevice* m_pDevice = nullptr;  // lent for one showing, with the job's record
    JobSettings* m_pJobSettings = nullptr;
    DialogTextForm m_form;
    Language m_language = Language::English;
    i32 m_nResult = kDialogCancelled;
};

}  // namespace pcl5e
