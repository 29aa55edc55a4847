// The user acts from a timer inside the dialog's own message loop, so that no test has to wait or to guess.
#include "tests/windows/dialog_user.h"

#include <utility>

namespace pcl5e::test {
namespace {

const std::function<void(DialogUser&)>* g_act = nullptr;

BOOL CALLBACK FindVisible(HWND window, LPARAM found) {
    if (IsWindowVisible(window)) *reinterpret_cast<HWND*>(found) = window;
    return TRUE;
}

void CALLBACK OnTimer(HWND, UINT, UINT_PTR timer, DWORD) {
    DialogUser user;
    EnumThreadWindows(GetCurrentThreadId(), FindVisible, reinterpret_cast<LPARAM>(&user.dialog));
    if (!user.dialog || !g_act) return;
    // On a busy machine the next tick is due before the last is dealt with, and the queue would never run empty.
    KillTimer(nullptr, timer);
    SetForegroundWindow(user.dialog);
    (*std::exchange(g_act, nullptr))(user);
    if (IsWindowVisible(user.dialog)) EndDialog(user.dialog, DialogUser::kLeftOpen);
}

void ClickMiddleOf(const RECT& rect) {
    // A second apart by their time stamps, so that two clicks never make a double click.
    static DWORD time = GetTickCount();
    time += 1000;
    constexpr LONG kScreenUnits = 65536;
    const LONG x = (rect.left + rect.right) / 2 * kScreenUnits / GetSystemMetrics(SM_CXSCREEN);
    const LONG y = (rect.top + rect.bottom) / 2 * kScreenUnits / GetSystemMetrics(SM_CYSCREEN);
    for (const DWORD button : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi = {x, y, 0, MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | button, time, 0};
        SendInput(1, &input, sizeof input);
    }
}

void Key(WORD key, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki = {key, 0, flags, 0, 0};
    SendInput(1, &input, sizeof input);
}

}  // namespace

i32 DialogUser::During(const std::function<i32()>& show, const std::function<void(DialogUser&)>& act) {
    g_act = &act;
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTimer);
    const i32 result = show();
    if (std::exchange(g_act, nullptr)) KillTimer(nullptr, timer);  // No dialog has appeared.
    return result;
}

std::wstring DialogUser::TextOf(HWND window) {
    wchar_t text[1000] = {};
    GetWindowTextW(window, text, std::size(text));
    return text;
}

RECT DialogUser::RectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

void DialogUser::Click(int id) {
    ClickMiddleOf(RectOf(Item(id)));
    Deliver();
}

void DialogUser::ClickListItem(int id, int item, WORD heldKey) {
    RECT rect{};
    SendMessageW(Item(id), LB_SETTOPINDEX, item, 0);
    SendMessageW(Item(id), LB_GETITEMRECT, item, reinterpret_cast<LPARAM>(&rect));
    MapWindowPoints(Item(id), HWND_DESKTOP, reinterpret_cast<POINT*>(&rect), 2);
    if (heldKey) Key(heldKey, 0);
    ClickMiddleOf(rect);
    if (heldKey) Key(heldKey, KEYEVENTF_KEYUP);
    Deliver();
}

void DialogUser::Press(WORD key) {
    Key(key, 0);
    Key(key, KEYEVENTF_KEYUP);
    Deliver();
}

void DialogUser::AskForHelp(int id) const {
    HELPINFO request{sizeof request, HELPINFO_WINDOW, id, Item(id), 0, {}};
    SendMessageW(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&request));
}

void DialogUser::OpenContextMenu(int id) const {
    SendMessageW(dialog, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Item(id)), 0);
}

// Only after a whole gesture: in the middle of one, the display could report that no key is really held.
void DialogUser::Deliver() const {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        if (IsDialogMessageW(dialog, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace pcl5e::test
