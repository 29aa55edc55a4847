// Pop-up help for the controls of a dialog, through WinHelp or HTML Help.
#pragma once

#include <windows.h>

#include <string>

#include "ui/help_files.h"

namespace pcl5e {

// An entry of the table that both viewers take. An entry of zeros ends it.
struct HelpId {
    DWORD control;
    DWORD context;
};
constexpr DWORD kNoHelp = ~DWORD{0};

// The window that a WM_HELP or WM_CONTEXTMENU message asks about, or null.
HWND WindowAskedAbout(UINT message, WPARAM wParam, LPARAM lParam);

// The "What's This?" menu, which leads to the text.
void ShowHelpMenu(HWND window, const HelpFile& file, const HelpId* ids);

// The text at once, from a WinHelp file.
void ShowHelpText(HWND window, const std::string& path, const HelpId* ids);

}  // namespace pcl5e
