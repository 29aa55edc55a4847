// The settings dialog of the real DLL as a user works it, and the control set at its positions.
#include <gmock/gmock.h>

#include <cstring>

#include "standin/dialog_site.h"
#include "tests/windows/dialog_user.h"
#include "tests/windows/dll_job.h"
#include "tests/windows/help_viewers.h"

namespace pcl5e::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kCheckBox = 1523;

// An object of the module as the driver core sees it: a table of positions.
struct ByPosition : HostObject {
    using HostObject::At;
    void Destroy(u32 flags) { EXPECT_EQ((At<0, void*>(flags)), this); }
};

HFONT FontOf(HWND window) {
    return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
}

LOGFONTW Described(HFONT font) {
    LOGFONTW description{};
    GetObjectW(font, sizeof description, &description);
    return description;
}

class SettingsDialog : public testing::Test {
protected:
    i32 Show(const std::function<void(DialogUser&)>& act) {
        return DialogUser::During([&] { return dialog->At<4, i32>(HWND{}, instance, uptr{0}, &site); }, act);
    }

    i32 ToggleAnd(const std::function<void(DialogUser&)>& close) {
        return Show([&](DialogUser& user) {
            const bool before = IsDlgButtonChecked(user.dialog, kCheckBox);
            EXPECT_EQ(before, (driver.wPdlOptions & 8) != 0);
            user.Click(kCheckBox);
            EXPECT_EQ(IsDlgButtonChecked(user.dialog, kCheckBox), !before);
            close(user);
        });
    }

    static void ClickOk(DialogUser& user) { user.Click(IDOK); }

    bool DriverSettingsAre(const DriverSettings& expected) {
        return std::memcmp(&driver, &expected, sizeof driver) == 0;
    }

    standin::LoadedModule library{kModuleFile};
    HINSTANCE instance = GetModuleHandleW(L"Dud5a.dll");
    HostOwned<ByPosition> dialog = library.Create<ByPosition>("PdlDlg");
    standin::DialogSite site;
    standin::Settings& settings = site.settings;
    DriverSettings& driver = settings.driver;
};

TEST_F(SettingsDialog, OkStoresBothBitsAndNoOthers) {
    for (const PlatformKind kind : {PlatformKind::Nt, PlatformKind::Ansi}) {
        site.platformInfo.kind = kind;
        for (const int filler : {0x00, 0xFF}) {
            std::memset(&driver, filler, sizeof driver);
            DriverSettings expected = driver;
            expected.wPdlOptions ^= 8;
            expected.dwDialogFlags ^= 2;
            EXPECT_EQ(ToggleAnd(ClickOk), 1);
            EXPECT_TRUE(DriverSettingsAre(expected));
        }
    }
}

TEST_F(SettingsDialog, WorksFromTheKeyboardAndBringsTheSecondBitIntoLine) {
    driver.wPdlOptions = 8;
    EXPECT_EQ(Show([](DialogUser& user) { user.Press(VK_RETURN); }), 1);
    EXPECT_EQ(driver.wPdlOptions, 8);
    EXPECT_EQ(driver.dwDialogFlags, 2U);

    Show([](DialogUser& user) {
        user.Press(VK_SPACE);
        user.Press(VK_RETURN);
    });
    EXPECT_EQ(driver.wPdlOptions, 0);
}

TEST_F(SettingsDialog, ClosedInAnyOtherWayStoresNothingEvenAfterAnEarlierOk) {
    const std::function<void(DialogUser&)> ways[] = {
        [](DialogUser& user) { user.Click(IDCANCEL); },
        [](DialogUser& user) { user.Press(VK_ESCAPE); },
        [](DialogUser& user) { EndDialog(user.dialog, 0); },
        [](DialogUser& user) { DestroyWindow(user.dialog); },
    };
    for (const auto& close : ways) {
        SCOPED_TRACE(&close - ways);
        ASSERT_EQ(ToggleAnd(ClickOk), 1);
        const DriverSettings before = driver;
        const i32 result = ToggleAnd(close);
        if (&close != &ways[3]) {  // Windows defines no result for a dialog that was destroyed.
            EXPECT_EQ(result, 0);
        }
        EXPECT_TRUE(DriverSettingsAre(before));
    }
}

TEST_F(SettingsDialog, OpensInEveryLanguageWithTheHostsTextsInTheLanguagesFont) {
    const struct {
        u32 language;
        std::wstring face;
        int charSet, points;
        bool mirrored;
    } cases[] = {
        {0x0409, L"Segoe UI", 1, 8, false},   {0x040D, L"Microsoft Sans Serif", 1, 8, true},
        {17, L"Ms UI Gothic", 128, 9, false}, {18, L"Gulim", 129, 9, false},
        {192, L"Simsun", 134, 9, false},      {193, L"PMingliu", 136, 9, false},
    };
    settings.languageId = 0x0419;
    driver.bLanguageOverride = 2;
    settings.strings[129] = u"黒";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        driver.dwLanguage = c.language;
        HFONT font = nullptr;
        const i32 result = Show([&](DialogUser& user) {
            EXPECT_EQ(user.TextOf(user.dialog), L"PCL 5e Settings");
            EXPECT_EQ(user.TextOf(user.Item(IDOK)), L"OK");
            EXPECT_EQ(user.TextOf(user.Item(IDCANCEL)), L"Cancel");
            EXPECT_EQ(user.TextOf(user.Item(kCheckBox)), L"黒");

            font = FontOf(user.Item(kCheckBox));
            EXPECT_EQ(Described(font).lfFaceName, c.face);
            EXPECT_EQ(Described(font).lfCharSet, c.charSet);
            EXPECT_EQ(Described(font).lfHeight, -MulDiv(c.points, 96, 72));

            RECT designed{0, 0, 50, 14};
            MapDialogRect(user.dialog, &designed);
            const RECT ok = user.RectOf(user.Item(IDOK));
            EXPECT_EQ(ok.bottom - ok.top, designed.bottom + (c.points == 9 ? 2 : 0));
            EXPECT_EQ(user.RectOf(user.Item(IDCANCEL)).left < ok.left, c.mirrored);
            user.Click(IDOK);
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(GetObjectType(font), 0U) << "the font is released";
    }
}

TEST_F(SettingsDialog, OnTheAnsiPlatformKeepsItsOwnFontForWesternTextsAndAsksTheHostForOthers) {
    site.platformInfo.kind = PlatformKind::Ansi;
    settings.strings[916] = u"Zur\u00FCck";
    Show([](DialogUser& user) {
        EXPECT_EQ(user.TextOf(user.dialog), L"PCL 5e Settings");
        EXPECT_EQ(user.TextOf(user.Item(IDCANCEL)), L"Zur\u00FCck");
        EXPECT_EQ(FontOf(user.Item(IDCANCEL)), FontOf(user.dialog));
    });

    settings.languageId = 0x0411;
    settings.strings[1885] = u"A face of more than fifteen characters";
    Show([](DialogUser& user) { EXPECT_STREQ(Described(FontOf(user.Item(IDOK))).lfFaceName, L"A face of more "); });
}

TEST_F(SettingsDialog, CutsTextsThatAreTooLong) {
    settings.strings[67] = settings.strings[129] = settings.driverDirectory = std::u16string(2000, u'x');
    settings.model.dwModelFlags2 = 1;
    for (const PlatformKind kind : {PlatformKind::Nt, PlatformKind::Ansi}) {
        site.platformInfo.kind = kind;
        Show([](DialogUser& user) {
            EXPECT_EQ(user.TextOf(user.dialog).size(), 259U);
            EXPECT_EQ(user.TextOf(user.Item(kCheckBox)).size(), 399U);
        });
    }
}

TEST_F(SettingsDialog, GivesHelpOnlyWhenTheModelHasItAndTakesHtmlHelpFromTheSystemDirectory) {
    HelpViewers viewers(instance);
    const auto ask = [&] {
        Show([](DialogUser& user) {
            user.AskForHelp(kCheckBox);
            user.OpenContextMenu(IDOK);
        });
        return std::exchange(viewers.requests, {});
    };
    EXPECT_THAT(ask(), IsEmpty());

    settings.model.dwModelFlags2 = 1;
    EXPECT_THAT(ask(), ElementsAre("WinHelp 10 C:\\Drivers\\ZVWTEN82.HLP about 1523: 1523=166 1277=-1",
                                   "WinHelp 10 C:\\Drivers\\ZVWTEN82.HLP about 1: 1523=166 1277=-1"));

    settings.languageText = u"Help.chm";
    EXPECT_THAT(ask(), ElementsAre("HtmlHelp 16 C:\\Drivers\\Help.chm::/context.txt about 1523: 1523=166 1277=-1",
                                   "HtmlHelp 16 C:\\Drivers\\Help.chm::/context.txt about 1: 1523=166 1277=-1"));
    EXPECT_THAT(viewers.loadedLibraries, testing::Each(testing::StrCaseEq(L"C:\\windows\\system32\\hhctrl.ocx")));

    settings.missing.model = true;
    EXPECT_THAT(ask(), IsEmpty());

    // The model's switch counts at each request, not only when the dialog opens.
    settings.missing.model = false;
    settings.languageText = u"EN";
    settings.model.dwModelFlags2 = 0;
    Show([&](DialogUser& user) {
        settings.model.dwModelFlags2 = 1;
        user.OpenContextMenu(kCheckBox);
        settings.model.dwModelFlags2 = 0;
        user.OpenContextMenu(IDOK);
    });
    EXPECT_THAT(viewers.requests, ElementsAre("WinHelp 10 C:\\Drivers\\ZVWTEN82.HLP about 1523: 1523=166 1277=-1"));
}

TEST_F(SettingsDialog, GivesNoHelpForARequestWithoutItsRecordOrWithoutAViewer) {
    HelpViewers viewers(instance);
    settings.model.dwModelFlags2 = 1;
    Show([](DialogUser& user) { SendMessageW(user.dialog, WM_HELP, 0, 0); });
    EXPECT_THAT(viewers.requests, IsEmpty());

    settings.languageText = u"Help.chm";
    viewers.withoutHtmlHelp = true;
    Show([](DialogUser& user) { user.OpenContextMenu(kCheckBox); });
    EXPECT_THAT(viewers.requests, IsEmpty());
}

TEST_F(SettingsDialog, SurvivesMissingRecordsAndReportsAMissingTemplate) {
    settings.missing.driver = settings.missing.model = true;
    EXPECT_EQ(ToggleAnd(ClickOk), 1);
    EXPECT_TRUE(DriverSettingsAre({}));

    // Without the platform's kind the dialog takes the wide window functions.
    settings.missing.driver = false;
    site.hasPlatformInfo = false;
    EXPECT_EQ(ToggleAnd(ClickOk), 1);
    EXPECT_EQ(driver.wPdlOptions, 8);
    site.hasPlatformInfo = true;

    // A host that names neither its driver directory nor its help: the dialog opens, stores, and asks for help
    // about no file of its own.
    settings.missing.texts = true;
    settings.missing.model = false;
    settings.model.dwModelFlags2 = 1;
    HelpViewers viewers(instance);
    EXPECT_EQ(ToggleAnd([](DialogUser& user) {
                  user.OpenContextMenu(kCheckBox);
                  ClickOk(user);
              }),
              1);
    EXPECT_EQ(driver.wPdlOptions, 0);
    EXPECT_THAT(viewers.requests, ElementsAre("WinHelp 10  about 1523: 1523=166 1277=-1"));
    settings.missing.texts = false;

    EXPECT_EQ((dialog->At<4, i32>(HWND{}, instance, uptr{0}, nullptr)), -1);
    instance = GetModuleHandleW(L"kernel32.dll");
    EXPECT_EQ(Show(ClickOk), -1);
}

TEST_F(SettingsDialog, HasItsHandlersAtPositionsOneToThree) {
    Show([&](DialogUser& user) {
        EXPECT_EQ((dialog->At<1, i32>(user.dialog, WPARAM{kCheckBox}, LPARAM{0})), 1);
        SetWindowTextW(user.dialog, L"");
        EXPECT_EQ((dialog->At<2, i32>(user.dialog, WPARAM{0}, LPARAM{0})), 1);
        EXPECT_EQ(user.TextOf(user.dialog), L"PCL 5e Settings");
        EXPECT_EQ((dialog->At<3, i32>(user.dialog, WPARAM{0}, LPARAM{0})), 0);
    });
}

TEST(ControlSetOfTheDll, AnswersAtItsTwentyPositions) {
    const standin::LoadedModule library(kModuleFile);
    const HostOwned<ByPosition> set = library.Create<ByPosition>("cdud5acontrolset");
    standin::Settings settings;
    settings.pdlIds[0] = 41;

    EXPECT_EQ((set->At<2, u32>()), 0U);
    set->At<1>(u32{41});
    [&]<size_t... position>(std::index_sequence<position...>) {
        (set->At<position>(&settings, uptr{1}, uptr{1}), ...);
    }
    (std::index_sequence<4, 7, 9, 10, 12, 13, 14, 15, 16, 17, 18>());
    EXPECT_EQ((set->At<3, u32>(u32{1})), 0U);
    EXPECT_EQ((set->At<5, uptr>(u32{1}, u32{1}) | set->At<6, uptr>() | set->At<8, uptr>() | set->At<19, uptr>()), 0U);
    EXPECT_EQ((set->At<2, u32>()), 41U);
    EXPECT_EQ(settings.driver.dwControlSetValue, 0U);

    set->At<11>(&settings);
    EXPECT_EQ(settings.driver.dwControlSetValue, 2U);
}

}  // namespace
}  // namespace pcl5e::test
