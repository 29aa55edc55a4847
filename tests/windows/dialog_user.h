// A user in front of a modal dialog, with a real mouse and keyboard.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "platform/types.h"

namespace pcl5e::test {

class DialogUser {
public:
    // What a showing answers when the user has left the dialog open.
    static constexpr i32 kLeftOpen = 99;

    // Calls `show`, and lets `act` work the dialog once it has appeared. Answers what `show` answers.
    static i32 During(const std::function<i32()>& show, const std::function<void(DialogUser&)>& act);

    HWND Item(int id) const { return GetDlgItem(dialog, id); }
    static std::wstring TextOf(HWND window);
    // On the screen.
    static RECT RectOf(HWND window);

    // Each returns when the dialog has dealt with it. `heldKey` is down meanwhile.
    void Click(int id);
    void ClickListItem(int id, int item, WORD heldKey = 0);
    void Press(WORD key);

    // What Windows sends for F1 and for the right mouse button.
    void AskForHelp(int id) const;
    void OpenContextMenu(int id) const;

    HWND dialog = nullptr;

private:
    void Deliver() const;
};

}  // namespace pcl5e::test
