// What the module's dialogs do to their windows alike, in the ANSI or the wide form of each window function.
#pragma once

#include <windows.h>

#include <new>
#include <string>

#include "host/settings.h"
#include "ui/dialog_choices.h"

namespace pcl5e {

// What showing a dialog answers.
constexpr i32 kDialogAccepted = 1;
constexpr i32 kDialogCancelled = 0;
constexpr i32 kDialogFailed = -1;

// Which form of the window functions a dialog calls, and the code page of the texts that it gives the ANSI form.
struct DialogTextForm {
    bool ansi = false;
    u32 codePage = 0;
};

struct ControlText {
    int id;
    DialogString text;
};

// The command of a WM_COMMAND message, and what a control has to tell with it.
constexpr int CommandId(WPARAM wParam) {
    return LOWORD(wParam);
}
constexpr int Notification(WPARAM wParam) {
    return HIWORD(wParam);
}

// Hands each message to the object's OnMessage. The object travels with its window, so that nothing outside the two
// points at it, and dialogs on several threads of one application do not meet.
template <class Dialog>
INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) SetWindowLongPtrA(window, GWLP_USERDATA, lParam);
    auto* dialog = reinterpret_cast<Dialog*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    try {
        return dialog && dialog->OnMessage(window, message, wParam, lParam);
    } catch (const std::bad_alloc&) {
        // No exception may pass through the frames of Windows that called us.
        EndDialog(window, kDialogFailed);
        return FALSE;
    }
}

template <class Dialog>
i32 ShowModal(Dialog& dialog, const DialogTextForm& form, HINSTANCE instance, u16 templateId, HWND owner) {
    const auto object = reinterpret_cast<LPARAM>(&dialog);
    return static_cast<i32>(
        form.ansi ? DialogBoxParamA(instance, MAKEINTRESOURCEA(templateId), owner, DialogProc<Dialog>, object)
                  : DialogBoxParamW(instance, MAKEINTRESOURCEW(templateId), owner, DialogProc<Dialog>, object));
}

// Sends a control a message whose second parameter is a text.
LRESULT SendItemText(HWND dialog, int id, UINT message, const std::u16string& text, const DialogTextForm& form);

void SetControlText(HWND dialog, const ControlText& control, CApiHostSettings& settings, const DialogTextForm& form);
// Answers the host's text, which `ShowTitle` can set again.
std::u16string SetTitle(HWND dialog, DialogString title, CApiHostSettings& settings, const DialogTextForm& form);
void ShowTitle(HWND dialog, const std::u16string& text, const DialogTextForm& form);

// In pixels. The top left corner stays where it is.
void GrowWindow(HWND window, int dx, int dy);
void GrowDlgItem(HWND dialog, int id, int dx, int dy);

void MoveDlgItemRight(HWND dialog, int id, int dx);

}  // namespace pcl5e
