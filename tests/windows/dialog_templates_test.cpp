#include <gtest/gtest.h>
#include <windows.h>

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

}  // namespace
}  // namespace pcl5e::test
