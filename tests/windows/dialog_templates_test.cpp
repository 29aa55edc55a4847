// The dialog templates as the DLL holds them: every language's, with its font, frame and controls.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "tests/windows/dll_job.h"

namespace pcl5e::test {
namespace {

// Some are chosen only on systems older than any that runs the tests, so each is opened here by its number.
TEST(DialogTemplates, AreAllInTheDllWithTheirLanguagesAndFontsAndOpen) {
    const struct {
        WORD id;
        WORD language;
        std::wstring face;
    } cases[] = {
        {101, 1033, L"MS Sans Serif"}, {102, 1041, L"ＭＳ ゴシック"},
        {103, 1042, L"굴림"},          {104, 2052, L"宋体"},
        {105, 1028, L"新細明體"},      {106, 1033, L"Microsoft Sans Serif"},
        {107, 1033, L"MS Sans Serif"}, {124, 1041, L"ＭＳ ゴシック"},
        {125, 1042, L"굴림"},          {126, 2052, L"宋体"},
        {127, 1028, L"新細明體"},      {128, 1033, L"MS Sans Serif"},
        {129, 1033, L"MS Sans Serif"}, {130, 1033, L"Microsoft Sans Serif"},
    };
    const standin::LoadedModule library(kModuleFile);
    const HINSTANCE instance = GetModuleHandleW(L"Dud5a.dll");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        WORD language = 0;
        const auto keep = [](HMODULE, LPCSTR, LPCSTR, WORD found, LONG_PTR out) -> BOOL {
            *reinterpret_cast<WORD*>(out) = found;
            return TRUE;
        };
        EnumResourceLanguagesA(instance, RT_DIALOG, MAKEINTRESOURCEA(c.id), keep,
                               reinterpret_cast<LONG_PTR>(&language));
        EXPECT_EQ(language, c.language);

        const HWND dialog = CreateDialogParamW(instance, MAKEINTRESOURCEW(c.id), nullptr, nullptr, 0);
        ASSERT_TRUE(dialog);
        LOGFONTW font{};
        GetObjectW(reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0)), sizeof font, &font);
        EXPECT_EQ(font.lfFaceName, c.face);
        const bool isSettings = c.id <= 107;
        for (const int control : {IDOK, IDCANCEL, isSettings ? 1277 : 1008, isSettings ? 1523 : 1009}) {
            const bool visible = GetWindowLongW(GetDlgItem(dialog, control), GWL_STYLE) & WS_VISIBLE;
            EXPECT_TRUE(GetDlgItem(dialog, control)) << control;
            EXPECT_EQ(visible, isSettings || control != IDCANCEL) << control;
        }
        DestroyWindow(dialog);
    }
}

// A place and a size, in dialog units.
struct Box {
    int x, y, cx, cy;
    bool operator==(const Box&) const = default;
};
void PrintTo(const Box& box, std::ostream* out) {
    *out << box.x << ", " << box.y << ", " << box.cx << " x " << box.cy;
}

// A template as the resource holds it, in either of its two forms.
struct Control {
    DWORD style = 0;
    DWORD exStyle = 0;
    Box box{};
    int id = 0;
    WORD kind = 0;  // the ordinal of the window class
    std::wstring text;
};

struct Template {
    bool extended = false;
    DWORD style = 0;
    DWORD exStyle = 0;
    Box box{};
    std::wstring caption;
    WORD points = 0;
    WORD weight = 0;
    BYTE italic = 0;
    BYTE charSet = 0;
    std::wstring face;
    std::vector<Control> controls;
};

class TemplateReader {
public:
    explicit TemplateReader(const BYTE* data) : m_data(data) {}

    Template Read() {
        Template read;
        read.extended = Word(0) == 1 && Word(2) == 0xFFFF;
        if (read.extended) {
            m_at = 8;  // the version, the signature and the help id
            read.exStyle = Long();
            read.style = Long();
        } else {
            read.style = Long();
            read.exStyle = Long();
        }
        const WORD count = Next();
        read.box = Place();
        Name();  // the menu
        Name();  // the window class
        read.caption = Text();
        if (read.style & DS_SETFONT) {
            read.points = Next();
            if (read.extended) {
                read.weight = Next();
                read.italic = m_data[m_at++];
                read.charSet = m_data[m_at++];
            }
            read.face = Text();
        }
        for (WORD index = 0; index < count; ++index) read.controls.push_back(ReadControl(read.extended));
        return read;
    }

private:
    Control ReadControl(bool extended) {
        m_at = (m_at + 3) & ~size_t{3};
        Control control;
        if (extended) {
            m_at += 4;  // the help id
            control.exStyle = Long();
            control.style = Long();
        } else {
            control.style = Long();
            control.exStyle = Long();
        }
        control.box = Place();
        control.id = extended ? static_cast<int>(Long()) : Next();
        control.kind = Name();
        control.text = Text();
        m_at += Next();  // creation data
        return control;
    }

    WORD Word(size_t at) const {
        WORD value;
        std::memcpy(&value, m_data + at, sizeof value);
        return value;
    }
    WORD Next() {
        m_at += 2;
        return Word(m_at - 2);
    }
    DWORD Long() {
        const DWORD low = Next();
        return low | DWORD{Next()} << 16;
    }
    Box Place() {
        const auto value = [this] { return static_cast<int>(static_cast<SHORT>(Next())); };
        const int x = value(), y = value(), cx = value(), cy = value();
        return {x, y, cx, cy};
    }
    // An ordinal, or a text that counts as none.
    WORD Name() {
        if (Word(m_at) == 0xFFFF) {
            m_at += 2;
            return Next();
        }
        Text();
        return 0;
    }
    std::wstring Text() {
        std::wstring text;
        for (WORD unit; (unit = Next()) != 0;) text += static_cast<wchar_t>(unit);
        return text;
    }

    const BYTE* m_data;
    size_t m_at = 0;
};

Template TemplateOf(HINSTANCE instance, WORD id) {
    const HRSRC resource = FindResourceA(instance, MAKEINTRESOURCEA(id), RT_DIALOG);
    if (!resource) return {};
    return TemplateReader(static_cast<const BYTE*>(LockResource(LoadResource(instance, resource)))).Read();
}

constexpr WORD kButton = 0x80, kStatic = 0x82, kListBox = 0x83;

// The styles of a control that its design names, among those that it could have.
struct Expected {
    int id;
    WORD kind;
    std::wstring text;
    Box box;
    DWORD style;      // of the bits in `styleMask`
    DWORD styleMask;  // besides the button kind or the text alignment, which are always compared
    DWORD exStyle;
};

void ExpectControls(const Template& read, const std::vector<Expected>& expected) {
    ASSERT_EQ(read.controls.size(), expected.size());
    for (size_t index = 0; index < expected.size(); ++index) {
        const Control& control = read.controls[index];
        const Expected& want = expected[index];
        SCOPED_TRACE(want.id);
        EXPECT_EQ(control.id, want.id);
        EXPECT_EQ(control.kind, want.kind);
        EXPECT_EQ(control.text, want.text);
        EXPECT_EQ(control.box, want.box);
        const DWORD kindBits = want.kind == kListBox ? 0 : 0xF;
        EXPECT_EQ(control.style & (want.styleMask | kindBits | WS_CHILD), want.style | WS_CHILD)
            << std::hex << control.style;
        EXPECT_EQ(control.exStyle, want.exStyle) << std::hex << control.exStyle;
    }
}

TEST(DialogTemplates, OfTheSettingsDialogHoldTheirFrameAndFourControls) {
    const standin::LoadedModule library(kModuleFile);
    const HINSTANCE instance = GetModuleHandleW(L"Dud5a.dll");
    const struct {
        WORD id;
        WORD points;
        std::wstring face;
        bool rightToLeft;
    } cases[] = {
        {101, 8, L"MS Sans Serif", false}, {102, 9, L"ＭＳ ゴシック", false}, {103, 9, L"굴림", false},
        {104, 9, L"宋体", false},          {105, 9, L"新細明體", false},      {106, 8, L"Microsoft Sans Serif", false},
        {107, 8, L"MS Sans Serif", true},
    };
    constexpr DWORD kGroupAndTab = WS_GROUP | WS_TABSTOP | WS_VISIBLE;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const Template read = TemplateOf(instance, c.id);
        EXPECT_TRUE(read.extended);
        EXPECT_EQ(read.style,
                  DWORD{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK | DS_SETFONT | DS_CONTEXTHELP});
        EXPECT_EQ(read.exStyle, DWORD{WS_EX_CONTEXTHELP | WS_EX_CONTROLPARENT | WS_EX_STATICEDGE});
        EXPECT_EQ(read.box, (Box{0, 0, 180, 63}));
        EXPECT_EQ(read.caption, L"Dialog");
        EXPECT_EQ(read.points, c.points);
        EXPECT_EQ(read.face, c.face);
        EXPECT_EQ(read.weight, 0);
        EXPECT_EQ(read.italic, 0);
        EXPECT_EQ(read.charSet, 1);
        const int okLeft = c.rightToLeft ? 61 : 69;
        const int cancelLeft = c.rightToLeft ? 7 : 123;
        ExpectControls(read,
                       {
                           {1277, kButton, L"", {7, 7, 166, 28}, BS_GROUPBOX | WS_GROUP | WS_VISIBLE, kGroupAndTab, 0},
                           {1523,
                            kButton,
                            L"Print Text As Black",
                            {13, 19, 154, 8},
                            BS_AUTOCHECKBOX | WS_TABSTOP | WS_VISIBLE,
                            kGroupAndTab,
                            c.rightToLeft ? DWORD{WS_EX_RIGHT} : 0},
                           {IDOK,
                            kButton,
                            L"OK*",
                            {okLeft, 42, 50, 14},
                            BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP | WS_VISIBLE,
                            kGroupAndTab,
                            0},
                           {IDCANCEL,
                            kButton,
                            L"Cancel*",
                            {cancelLeft, 42, 50, 14},
                            BS_PUSHBUTTON | WS_TABSTOP | WS_VISIBLE,
                            kGroupAndTab,
                            0},
                       });
    }
}

TEST(DialogTemplates, OfTheMailboxDialogHoldTheirFrameAndFourControls) {
    const standin::LoadedModule library(kModuleFile);
    const HINSTANCE instance = GetModuleHandleW(L"Dud5a.dll");
    constexpr DWORD kDialogStyle =
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CONTEXTHELP | DS_CENTER | DS_MODALFRAME | DS_SETFONT;
    constexpr DWORD kListStyle =
        LBS_NOTIFY | LBS_SORT | LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_VISIBLE;
    constexpr DWORD kListMask = kListStyle | LBS_MULTIPLESEL | WS_TABSTOP;
    constexpr DWORD kAlignment = SS_TYPEMASK;

    const struct {
        WORD id;
        std::wstring face;
    } eastAsian[] = {{124, L"ＭＳ ゴシック"}, {125, L"굴림"}, {126, L"宋体"}, {127, L"新細明體"}};
    for (const auto& c : eastAsian) {
        SCOPED_TRACE(c.id);
        const Template read = TemplateOf(instance, c.id);
        EXPECT_FALSE(read.extended);
        EXPECT_EQ(read.style, kDialogStyle);
        EXPECT_EQ(read.exStyle, 0U);
        EXPECT_EQ(read.box, (Box{0, 0, 148, 135}));
        EXPECT_EQ(read.caption, L"Virtual Mailbox Selection*");
        EXPECT_EQ(read.points, 9);
        EXPECT_EQ(read.face, c.face);
        ExpectControls(read,
                       {
                           {1009,
                            kStatic,
                            L"Defined Mailboxes:*",
                            {7, 6, 77, 10},
                            SS_LEFT | WS_VISIBLE,
                            kAlignment | WS_VISIBLE,
                            0},
                           {1008, kListBox, L"", {7, 16, 134, 89}, kListStyle | WS_TABSTOP, kListMask, 0},
                           {IDOK, kButton, L"OK*", {49, 113, 50, 15}, BS_DEFPUSHBUTTON | WS_VISIBLE, WS_VISIBLE, 0},
                           {IDCANCEL, kButton, L"Cancel*", {91, 113, 50, 15}, BS_PUSHBUTTON, WS_VISIBLE, 0},
                       });
    }

    const struct {
        WORD id;
        std::wstring face;
        bool rightToLeft;
    } western[] = {
        {128, L"MS Sans Serif", true}, {129, L"MS Sans Serif", false}, {130, L"Microsoft Sans Serif", false}};
    for (const auto& c : western) {
        SCOPED_TRACE(c.id);
        const Template read = TemplateOf(instance, c.id);
        EXPECT_TRUE(read.extended);
        EXPECT_EQ(read.style, kDialogStyle | DS_3DLOOK);
        EXPECT_EQ(read.exStyle, DWORD{WS_EX_CONTEXTHELP | WS_EX_CONTROLPARENT | WS_EX_STATICEDGE});
        EXPECT_EQ(read.box, (Box{0, 0, 147, 129}));
        EXPECT_EQ(read.caption, L"Virtual Mailbox Selection*");
        EXPECT_EQ(read.points, 8);
        EXPECT_EQ(read.face, c.face);
        EXPECT_EQ(read.charSet, 1);
        // The mirrored label is narrower: it is widened when the dialog opens, and has to end where the list ends.
        const Box label = c.rightToLeft ? Box{7, 7, 106, 8} : Box{7, 7, 133, 8};
        ExpectControls(
            read,
            {
                {1009, kStatic, L"Defined Mailboxes:*", label,
                 (c.rightToLeft ? DWORD{SS_RIGHT} : DWORD{SS_LEFT}) | WS_VISIBLE, kAlignment | WS_VISIBLE, 0},
                {1008,
                 kListBox,
                 L"",
                 {7, 19, 133, 81},
                 kListStyle,
                 kListMask,
                 c.rightToLeft ? DWORD{WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR} : 0},
                {IDOK, kButton, L"OK*", {49, 108, 50, 14}, BS_DEFPUSHBUTTON | WS_VISIBLE, WS_VISIBLE, 0},
                {IDCANCEL, kButton, L"Cancel*", {c.rightToLeft ? 7 : 90, 108, 50, 14}, BS_PUSHBUTTON, WS_VISIBLE, 0},
            });
    }
}

}  // namespace
}  // namespace pcl5e::test
