// Texts and sizes of a dialog's windows.
#include "ui/win32/dialog_window.h"

#include "host/job_rules.h"
#include "platform/win32/wide.h"
#include "ui/dialog_text.h"

namespace pcl5e {
namespace {

// Serves both as the capacity asked of the host and as the bytes of the ANSI copy. With 399 bytes
// before the terminator, a text of two-byte characters keeps at most 199 of them.
constexpr u32 kControlTextCapacity = 400;
constexpr u32 kTitleCapacity = 260;

// Into the client coordinates of the dialog, which is what MoveWindow takes for a control. Unlike a conversion corner
// by corner, this keeps left and right in order in a mirrored window.
void ScreenToClientRect(HWND dialog, RECT& rect) {
    // The count of 2 makes the call treat the points as one rectangle, which is what lets it swap
    // left and right under mirroring.
    MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&rect), 2);
}

RECT ItemRect(HWND dialog, HWND item) {
    RECT rect{};
    GetWindowRect(item, &rect);
    ScreenToClientRect(dialog, rect);
    return rect;
}

// MoveWindow takes a width and a height, not a second corner: a control from 10 to 90 with a `dx`
// of 40 stays at 10 and becomes 120 wide.
void Place(HWND window, const RECT& rect, int dx, int dy) {
    MoveWindow(window, rect.left, rect.top, rect.right - rect.left + dx, rect.bottom - rect.top + dy, TRUE);
}

}  // namespace

LRESULT SendItemText(HWND dialog, int id, UINT message, const std::u16string& text, const DialogTextForm& form) {
    if (!form.ansi) return SendDlgItemMessageW(dialog, id, message, 0, reinterpret_cast<LPARAM>(text.c_str()));
    // The copy need only live through the call, since sending returns after the control has
    // handled the message. The control's answer goes back to the caller, as the index of an added
    // list item does.
    const std::string narrow = CopyString(text, form.codePage, kControlTextCapacity);
    return SendDlgItemMessageA(dialog, id, message, 0, reinterpret_cast<LPARAM>(narrow.c_str()));
}

void SetControlText(HWND dialog, const ControlText& control, CApiHostSettings& settings, const DialogTextForm& form) {
    const std::u16string text = HostString(settings, static_cast<u32>(control.text), kControlTextCapacity);
    SendItemText(dialog, control.id, WM_SETTEXT, text, form);
}

// Returns the wide text as the host gave it, before any narrowing, so that it can be shown again
// in another form or code page.
std::u16string SetTitle(HWND dialog, DialogString title, CApiHostSettings& settings, const DialogTextForm& form) {
    std::u16string text = HostString(settings, static_cast<u32>(title), kTitleCapacity);
    ShowTitle(dialog, text, form);
    return text;
}

void ShowTitle(HWND dialog, const std::u16string& text, const DialogTextForm& form) {
    if (form.ansi) {
        SetWindowTextA(dialog, CopyString(text, form.codePage, kTitleCapacity).c_str());
    } else {
        SetWindowTextW(dialog, platform::AsWin32(text.c_str()));
    }
}

// For a window placed in screen coordinates, such as the dialog itself. A control goes through
// `GrowDlgItem`, which first converts to the dialog's coordinates; without that it would jump.
void GrowWindow(HWND window, int dx, int dy) {
    RECT rect{};
    GetWindowRect(window, &rect);
    Place(window, rect, dx, dy);
}

void GrowDlgItem(HWND dialog, int id, int dx, int dy) {
    const HWND item = GetDlgItem(dialog, id);
    Place(item, ItemRect(dialog, item), dx, dy);
}

void MoveDlgItemRight(HWND dialog, int id, int dx) {
    const HWND item = GetDlgItem(dialog, id);
    RECT rect = ItemRect(dialog, item);
    // Shifts both edges alike, so the width stays; a negative `dx` moves the control left.
    OffsetRect(&rect, dx, 0);
    Place(item, rect, 0, 0);
}

}  // namespace pcl5e
