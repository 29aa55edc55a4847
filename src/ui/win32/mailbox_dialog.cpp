// Lists the virtual mailboxes and stores the user's choice in the job settings.
#include "ui/win32/mailbox_dialog.h"

#include <algorithm>

#include "cmdlang/mailboxes.h"
#include "host/job_rules.h"
#include "platform/code_pages.h"
#include "support/scoped_value.h"
#include "ui/resource_ids.h"
#include "ui/win32/context_help.h"

namespace pcl5e {
namespace {

constexpr ControlText kControlTexts[] = {
    {IDOK, DialogString::Ok},
    {IDCANCEL, DialogString::Cancel},
    {IDC_MAILBOX_LABEL, DialogString::DefinedMailboxes},
};

constexpr HelpId kHelpIds[] = {{IDC_MAILBOX_LABEL, 628}, {IDC_MAILBOX_LIST, 628}, {IDOK, 124}, {IDCANCEL, 125}, {0, 0}};

constexpr int kLabelExtraWidth = 40;

// For the messages that carry no text, and so have only one form.
LRESULT AskList(HWND dialog, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendDlgItemMessageA(dialog, IDC_MAILBOX_LIST, message, wParam, lParam);
}

// A job needs a mailbox to go to.
void KeepOneSelected(HWND dialog) {
    if (AskList(dialog, LB_GETSELCOUNT) > 0) return;
    AskList(dialog, LB_SETSEL, TRUE, std::max<LRESULT>(AskList(dialog, LB_GETCARETINDEX), 0));
}

// The owner may be another application's window, behind which the job would wait unseen.
void BringToFront(HWND dialog) {
    ShowWindow(dialog, SW_SHOW);
    SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetFocus(dialog);
    SetForegroundWindow(dialog);
}

void MakeRoomForTexts(HWND dialog, int extraWidth) {
    GrowDlgItem(dialog, IDC_MAILBOX_LABEL, kLabelExtraWidth, 0);
    if (extraWidth == 0) return;
    GrowWindow(dialog, extraWidth, 0);
    GrowDlgItem(dialog, IDC_MAILBOX_LIST, extraWidth, 0);
    MoveDlgItemRight(dialog, IDOK, (extraWidth + 1) / 2);
}

bool CanBeRead(const std::string& path) {
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

}  // namespace

i32 CVmbSelectDlg::DoModal(HWND hWndParent, HINSTANCE hInstance, CApiHostDevice* device) {
    CApiHostSettings* settings = device ? device->GetSettings() : nullptr;
    if (!settings) return kDialogFailed;

    const ScopedValue lent(m_pDevice, device);
    // The job's own block in the host's list of job records, which is where the host looks for the choice.
    const ScopedValue job(m_pJobSettings, JobSettingsOf(*device));
    m_nResult = kDialogCancelled;
    m_form.ansi = settings->GetPlatformKind() == PlatformKind::Ansi;
    m_language = LanguageOf(UiLanguageId(*settings));
    m_form.codePage = MailboxCodePage(m_language, platform::AnsiCodePage());
    return ShowModal(*this, m_form, hInstance, MailboxTemplateId(m_language, m_form.ansi), hWndParent);
}

bool CVmbSelectDlg::OnMessage(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: OnInitDialog(hDlg); return true;
        case WM_COMMAND: OnCommand(hDlg, wParam); return true;
        case WM_DESTROY: OnDestroy(hDlg); return true;
        case WM_HELP:
        case WM_CONTEXTMENU: OnContextHelp(message, wParam, lParam); return true;
        default: return false;
    }
}

void CVmbSelectDlg::OnInitDialog(HWND hDlg) const {
    if (CApiHostSettings* settings = m_pDevice->GetSettings()) {
        for (const ControlText& control : kControlTexts) SetControlText(hDlg, control, *settings, m_form);
        // The caption goes as ANSI text in the system's own code page, on either platform.
        SetTitle(hDlg, DialogString::MailboxTitle, *settings, {true, platform::AnsiCodePage()});
    }
    LoadMailboxData(hDlg);
    AskList(hDlg, LB_SETSEL, TRUE, 0);
    SetFocus(GetDlgItem(hDlg, IDC_MAILBOX_LIST));
    BringToFront(hDlg);
    MakeRoomForTexts(hDlg, MailboxExtraWidth(m_language));
}

// The list sorts its items, so each carries the number of its record.
void CVmbSelectDlg::LoadMailboxData(HWND hDlg) const {
    const std::vector<VirtualMailbox> mailboxes = LoadVirtualMailboxData(*m_pDevice);
    // A record that the job settings have no bit for is not offered: choosing it would choose nothing.
    for (size_t record = 0; record < std::min(mailboxes.size(), kMaxMailboxes); ++record) {
        const LRESULT item = SendItemText(hDlg, IDC_MAILBOX_LIST, LB_ADDSTRING, mailboxes[record].name, m_form);
        if (item >= 0) AskList(hDlg, LB_SETITEMDATA, item, record);
    }
}

void CVmbSelectDlg::OnCommand(HWND hDlg, WPARAM wParam) {
    const int id = CommandId(wParam);
    if (id == IDC_MAILBOX_LIST && Notification(wParam) == LBN_SELCHANGE) KeepOneSelected(hDlg);
    if (id != IDOK && id != IDCANCEL) return;
    m_nResult = id == IDOK ? kDialogAccepted : kDialogCancelled;
    EndDialog(hDlg, m_nResult);
}

void CVmbSelectDlg::OnDestroy(HWND hDlg) const {
    JobSettings* job = m_pJobSettings;
    if (!job || m_nResult != kDialogAccepted) return;

    std::fill(std::begin(job->dwMailboxSelect), std::end(job->dwMailboxSelect), 0);
    job->bMailboxSelected = 0;
    for (LRESULT item = 0, count = AskList(hDlg, LB_GETCOUNT); item < count; ++item) {
        if (AskList(hDlg, LB_GETSEL, item) <= 0) continue;
        job->SelectMailbox(AskList(hDlg, LB_GETITEMDATA, item));
        job->bMailboxSelected = 1;
    }
}

void CVmbSelectDlg::OnContextHelp(UINT message, WPARAM wParam, LPARAM lParam) const {
    if (m_form.ansi && message == WM_HELP) return;
    const HWND window = WindowAskedAbout(message, wParam, lParam);
    CApiHostSettings* settings = window ? m_pDevice->GetSettings() : nullptr;
    if (!settings) return;

    const auto paths = MailboxHelpFiles(TextAt(settings->GetDriverDirectory()), m_language, m_form.codePage);
    const auto path = std::find_if(paths.begin(), paths.end(), CanBeRead);
    if (path == paths.end()) return;
    if (message == WM_HELP) {
        ShowHelpText(window, *path, kHelpIds);
    } else {
        ShowHelpMenu(window, {*path, HelpViewer::WinHelp}, kHelpIds);
    }
}

}  // namespace pcl5e
