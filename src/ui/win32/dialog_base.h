// The interface through which the host shows a dialog of the module, and what every such dialog needs of the host.
#pragma once

#include <windows.h>

#include <span>

#include "host/dialog_site.h"
#include "platform/win32/gdi_object.h"
#include "support/code_page.h"
#include "ui/win32/dialog_window.h"

namespace pcl5e {

class CApiPDLDlg {
public:
    // The order of these operations is the host's table.
    /* 0 */ virtual void* Destroy(u32 flags) = 0;
    /* 1 */ virtual i32 OnCommand(HWND hDlg, WPARAM wParam, LPARAM lParam) = 0;
    /* 2 */ virtual i32 OnInitDialog(HWND hDlg, WPARAM wParam, LPARAM lParam) = 0;
    /* 3 */ virtual i32 OnDestroy(HWND hDlg, WPARAM wParam, LPARAM lParam) = 0;
    /* 4 */ virtual i32 DoModal(HWND hWndParent, HINSTANCE hInstance, uptr hostValue, CApiHostDlgSite* site) = 0;

protected:
    ~CApiPDLDlg() = default;

    // The site is lent for one showing, and the small font is made for one: `Release` lets go of both.
    void Init(CApiHostDlgSite* site);
    void Release();

    // Asked anew each time; null outside a showing.
    CApiHostSettings* Settings() const { return m_pDlgSite ? m_pDlgSite->GetSettings() : nullptr; }

    // Answers the title's text.
    std::u16string SetSmallFontAndTexts(HWND dialog, std::span<const ControlText> controls, DialogString title);

    DialogTextForm m_form{.codePage = ChooseCodePage()};
    Language m_language = Language::English;

private:
    void CreateSmallFont(HWND dialog);

    SmallFont m_smallFont{u"Microsoft Sans Serif", DialogString::None, platform::CharSet::Default, 8};
    std::u16string m_fontFace{m_smallFont.face};  // the host's own name for it, where it has one

    CApiHostDlgSite* m_pDlgSite = nullptr;
    platform::GdiObject m_hSmallFont;
};

}  // namespace pcl5e
