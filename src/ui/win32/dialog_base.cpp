// Dresses a dialog in the host's texts and in the font of their language.
#include "ui/win32/dialog_base.h"

#include "host/job_rules.h"
#include "platform/system.h"
#include "platform/win32/wide.h"
#include "support/trace.h"
#include "ui/dialog_text.h"

namespace pcl5e {
namespace {

constexpr u32 kHostFaceCapacity = 16;
constexpr int kTallerControlPixels = 2;

// A point is 1/72 inch, and MulDiv rounds to the nearest: at 96 dots per inch, 8 points are 8 * 96
// / 72 = 10.67, so 11 pixels.
int PixelsOfPoints(HWND window, int points) {
    const HDC dc = GetDC(window);
    const int pixels = MulDiv(points, GetDeviceCaps(dc, LOGPIXELSY), 72);
    ReleaseDC(window, dc);
    return pixels;
}

// `create` is CreateFontA or CreateFontW.
template <class Create, class Char>
HFONT MakeFont(Create create, int height, platform::CharSet charSet, const Char* face) {
    // A negative height asks for the height of the characters, which is what a point size
    // measures; a positive one would count the internal leading too and give smaller letters.
    return create(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, static_cast<DWORD>(charSet), OUT_TT_PRECIS,
                  CLIP_EMBEDDED, PROOF_QUALITY, DEFAULT_PITCH, face);
}

void TraceFont(const char* prefix, const platform::GdiObject& font) {
    // Read first, before another call can replace the thread's last error.
    const auto error = static_cast<int>(GetLastError());
    DebugTrace("%sm_hSmallFont = %d    Error = %d\n", prefix, static_cast<int>(HandleToLong(font.get())), error);
}

}  // namespace

// Has to run before the dialog is shown, as the template, the form of the window functions and the
// font all follow from it. Without settings it stops early, and the language and font keep their
// former values.
void CApiPDLDlg::Init(CApiHostDlgSite* site) {
    m_pDlgSite = site;
    CApiHostPlatformInfo* platformInfo = site ? site->GetPlatformInfo() : nullptr;
    m_form.ansi = platformInfo && platformInfo->GetPlatformKind() == PlatformKind::Ansi;
    CApiHostSettings* settings = Settings();
    if (!settings) return;
    m_language = LanguageOf(UiLanguageId(*settings));
    m_smallFont = SelectSmallFontFace(m_language, m_form.ansi, IsVistaOrLater(platform::GetSystemVersion().major),
                                      [settings] { return settings->GetLanguageId(); });
    m_fontFace = m_smallFont.hostFace == DialogString::None
                     ? std::u16string(m_smallFont.face)
                     : HostString(*settings, static_cast<u32>(m_smallFont.hostFace), kHostFaceCapacity);
}

// To be called only after the dialog has closed: WM_SETFONT gives the controls the handle but not
// its ownership, so they draw with this font until they are gone.
void CApiPDLDlg::Release() {
    m_pDlgSite = nullptr;
    m_hSmallFont.reset();
}

std::u16string CApiPDLDlg::SetSmallFontAndTexts(HWND dialog, std::span<const ControlText> controls,
                                                DialogString title) {
    CApiHostSettings* settings = Settings();
    if (!settings) return {};

    for (const ControlText& control : controls) {
        // Each call adds to the present height, so this runs once per showing: a 9-point font
        // gives 2 pixels more, an 8-point font none.
        if (m_smallFont.NeedsTallerControls()) GrowDlgItem(dialog, control.id, 0, kTallerControlPixels);
        // The first pass makes the font and the later ones share it; it waits until here because
        // its pixel height needs a window's resolution.
        if (!m_hSmallFont) CreateSmallFont(dialog);
        TraceFont("", m_hSmallFont);
        if (ControlsTakeSmallFont(m_language, m_form.ansi)) {
            const auto send = m_form.ansi ? SendDlgItemMessageA : SendDlgItemMessageW;
            send(dialog, control.id, WM_SETFONT, reinterpret_cast<WPARAM>(m_hSmallFont.get()), TRUE);
        }
        SetControlText(dialog, control, *settings, m_form);
    }
    if (!m_hSmallFont) CreateSmallFont(dialog);
    TraceFont(m_form.ansi ? "" : "????", m_hSmallFont);
    return SetTitle(dialog, title, *settings, m_form);
}

void CApiPDLDlg::CreateSmallFont(HWND dialog) {
    const int height = PixelsOfPoints(dialog, m_smallFont.points);
    if (m_form.ansi) {
        // LF_FACESIZE is 32 and counts the terminator, so at most 31 bytes of the name are kept.
        const std::string narrow = CopyString(m_fontFace, m_form.codePage, LF_FACESIZE);
        m_hSmallFont.reset(MakeFont(CreateFontA, height, m_smallFont.charSet, narrow.c_str()));
    } else {
        m_hSmallFont.reset(MakeFont(CreateFontW, height, m_smallFont.charSet, platform::AsWin32(m_fontFace.c_str())));
    }
}

}  // namespace pcl5e
