// The mailbox dialog as a user works it under Windows: its list, its selection, its texts and its help.
#include "ui/win32/mailbox_dialog.h"

#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "standin/device.h"
#include "tests/windows/dialog_user.h"
#include "tests/windows/help_viewers.h"
#include "ui/resource_ids.h"

namespace pcl5e::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kList = 1008;
constexpr int kLabel = 1009;

std::vector<std::wstring> ItemsOf(HWND list) {
    std::vector<std::wstring> items;
    for (LRESULT item = 0; item < SendMessageW(list, LB_GETCOUNT, 0, 0); ++item) {
        wchar_t text[100] = {};
        SendMessageW(list, LB_GETTEXT, item, reinterpret_cast<LPARAM>(text));
        items.emplace_back(text);
    }
    return items;
}

// No export leads to this dialog, so the test program has its own copy of it.
class MailboxDialog : public testing::Test {
protected:
    MailboxDialog() { Define({u"Sales", u"Accounts", u"Post room"}); }

    void Define(const std::vector<std::u16string>& names) {
        std::vector<u8> records(names.size() * 98, 'x');
        for (size_t index = 0; index < names.size(); ++index) {
            std::memcpy(&records[index * 98], names[index].c_str(), std::min<size_t>(names[index].size() * 2 + 2, 64));
        }
        settings.printerData["WlVMBData"] = records;
        settings.printerData["WlVMBCount"] = {LowByte(names.size()), HighByte(names.size()), 0, 0};
    }

    i32 Show(const std::function<void(DialogUser&)>& act) {
        return DialogUser::During([&] { return dialog.DoModal(nullptr, GetModuleHandleW(nullptr), &device); }, act);
    }

    standin::Device device;
    standin::Settings& settings = device.settings;
    JobSettings& job = settings.job;
    CVmbSelectDlg dialog;
};

TEST_F(MailboxDialog, MapsItsSortedListBackToTheRecords) {
    std::vector<std::u16string> names(300, u"Zone");
    names[0] = u"Sales";
    names[33] = u"Accounts";
    names[70] = u"Mail";
    names[255] = u"Post room";
    names[256] = u"A mailbox beyond the last bit";
    Define(names);
    for (const PlatformKind kind : {PlatformKind::Nt, PlatformKind::Ansi}) {
        settings.platformKind = kind;
        std::memset(job.dwMailboxSelect, 0xFF, sizeof job.dwMailboxSelect);
        job.bMailboxSelected = 0;
        const i32 result = Show([](DialogUser& user) {
            std::vector<std::wstring> items = ItemsOf(user.Item(kList));
            ASSERT_EQ(items.size(), 256U);
            items.resize(5);
            EXPECT_THAT(items, ElementsAre(L"Accounts", L"Mail", L"Post room", L"Sales", L"Zone"));
            user.ClickListItem(kList, 2, VK_CONTROL);
            user.ClickListItem(kList, 3, VK_CONTROL);
            user.Click(IDOK);
        });
        EXPECT_EQ(result, 1);
        EXPECT_THAT(job.dwMailboxSelect, ElementsAre(1, 2, 0, 0, 0, 0, 0, 0x80000000));
        EXPECT_EQ(job.bMailboxSelected, 1);
    }
}

// The selection has eight words of bits: record 288's bit would be the first of the barcode switches beyond them.
TEST_F(MailboxDialog, OffersOnlyTheMailboxesThatTheJobSettingsHaveABitFor) {
    std::vector<std::u16string> names(289, u"Zone");
    names[1] = u"Sales";
    names[288] = u"Aardvark";
    Define(names);
    const i32 result = Show([](DialogUser& user) {
        const std::vector<std::wstring> items = ItemsOf(user.Item(kList));
        EXPECT_EQ(items.size(), 256U);
        EXPECT_EQ(items.front(), L"Sales");
        user.ClickListItem(kList, 0);
        user.Click(IDOK);
    });
    EXPECT_EQ(result, 1);
    EXPECT_THAT(job.dwMailboxSelect, ElementsAre(2, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(job.bMailboxSelected, 1);
    EXPECT_EQ(job.dwBarcode, 0U);
}

TEST_F(MailboxDialog, KeepsOneMailboxSelected) {
    Show([](DialogUser& user) {
        user.ClickListItem(kList, 1);
        user.ClickListItem(kList, 1, VK_CONTROL);
        user.Click(IDOK);
    });
    EXPECT_EQ(job.dwMailboxSelect[0], 0b100U);
}

TEST_F(MailboxDialog, ClosedInAnyWayButOkStoresNothing) {
    ASSERT_EQ(Show([](DialogUser& user) { user.Press(VK_RETURN); }), 1);
    EXPECT_EQ(Show([](DialogUser& user) { user.ClickListItem(kList, 2); }), DialogUser::kLeftOpen);
    const i32 result = Show([](DialogUser& user) {
        user.ClickListItem(kList, 2);
        user.Press(VK_ESCAPE);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(job.dwMailboxSelect[0], 0b010U);
}

TEST_F(MailboxDialog, WithoutMailboxesClearsTheSelection) {
    settings.printerData.erase("WlVMBData");
    job.dwMailboxSelect[7] = job.bMailboxSelected = 1;
    EXPECT_EQ(Show([](DialogUser& user) { user.Click(IDOK); }), 1);
    EXPECT_THAT(job.dwMailboxSelect, Each(0));
    EXPECT_EQ(job.bMailboxSelected, 0);
}

TEST_F(MailboxDialog, ListsWhatTheDataHoldsWhateverItsCountSays) {
    Define({std::u16string(32, u'n')});
    settings.printerData["WlVMBCount"] = {0xFF, 0xFF, 0xFF, 0x7F};
    settings.platformKind = PlatformKind::Ansi;
    Show([](DialogUser& user) { EXPECT_THAT(ItemsOf(user.Item(kList)), ElementsAre(std::wstring(32, L'n'))); });

    // Records that the data lacks would have no name, and the sorted list would put them first, selected for OK.
    settings.platformKind = PlatformKind::Nt;
    Define({u"Sales", u"Accounts", u"Post room"});
    settings.printerData["WlVMBCount"] = {5, 0, 0, 0};
    EXPECT_EQ(Show([](DialogUser& user) {
                  EXPECT_THAT(ItemsOf(user.Item(kList)), ElementsAre(L"Accounts", L"Post room", L"Sales"));
                  user.Click(IDOK);
              }),
              1);
    EXPECT_THAT(job.dwMailboxSelect, ElementsAre(0b010, 0, 0, 0, 0, 0, 0, 0));
}

TEST_F(MailboxDialog, ShowsTheHostsTextsOnTopAndIsWiderInGermanAndFrench) {
    // The widths of the window and the list, and where OK stands in the window.
    const auto measure = [&](u16 language) {
        settings.languageId = language;
        std::array<LONG, 3> sizes{};
        Show([&](DialogUser& user) {
            EXPECT_EQ(user.TextOf(user.dialog), L"Choose Mailboxes");
            EXPECT_EQ(user.TextOf(user.Item(kLabel)), L"Defined mailboxes:");
            EXPECT_EQ(user.TextOf(user.Item(IDOK)), L"OK");
            EXPECT_TRUE(GetWindowLongW(user.dialog, GWL_EXSTYLE) & WS_EX_TOPMOST);
            const RECT window = user.RectOf(user.dialog);
            const RECT list = user.RectOf(user.Item(kList));
            sizes = {window.right - window.left, list.right - list.left,
                     user.RectOf(user.Item(IDOK)).left - window.left};
        });
        return sizes;
    };
    const auto [window, list, ok] = measure(0x0409);
    EXPECT_THAT(measure(0x0407), ElementsAre(window + 35, list + 35, ok + 18));
    EXPECT_THAT(measure(0x040C), ElementsAre(window + 90, list + 90, ok + 45));
}

// On the ANSI platform the controls show the bytes of the dialog's code page in the font of its language; the caption
// is an ANSI copy in the system's code page on both platforms, so that what it lacks shows as "?".
TEST_F(MailboxDialog, GivesItsCaptionInTheSystemsCodePageOnEitherPlatform) {
    ASSERT_EQ(GetACP(), 1252U);
    settings.languageId = 0x0419;  // whose texts the dialog converts in code page 1251
    settings.strings[194] = u"Bo\u00EEtes \u90F5";
    for (const PlatformKind kind : {PlatformKind::Nt, PlatformKind::Ansi}) {
        settings.platformKind = kind;
        Show([](DialogUser& user) { EXPECT_EQ(user.TextOf(user.dialog), L"Bo\u00EEtes ?"); });
    }
}

// The host keeps the job's block in its list of job records apart from the current job settings.
TEST_F(MailboxDialog, StoresTheChoiceInTheJobBlockOfTheHostsJobRecordList) {
    settings.jobListEntry = JobSettings{};
    job.dwMailboxSelect[0] = 0x10;
    EXPECT_EQ(Show([](DialogUser& user) {
                  user.ClickListItem(kList, 0);  // "Accounts", the second record
                  user.Click(IDOK);
              }),
              1);
    EXPECT_THAT(settings.jobListEntry->dwMailboxSelect, ElementsAre(0b010, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(settings.jobListEntry->bMailboxSelected, 1);
    EXPECT_EQ(job.dwMailboxSelect[0], 0x10U);
    EXPECT_EQ(job.bMailboxSelected, 0);
}

TEST_F(MailboxDialog, WithoutItsHostDoesNotOpen) {
    EXPECT_EQ(dialog.DoModal(nullptr, GetModuleHandleW(nullptr), nullptr), -1);
    settings.missing.job = true;
    EXPECT_EQ(Show([](DialogUser& user) { user.Click(IDOK); }), 1);
}

// A host whose own language is written from right to left may lay out all its windows mirrored.
TEST_F(MailboxDialog, WidensItsLabelAlikeInAMirroredLayout) {
    const auto labelWidth = [&] {
        LONG width = 0;
        Show([&](DialogUser& user) {
            const RECT label = user.RectOf(user.Item(kLabel));
            width = label.right - label.left;
        });
        return width;
    };
    const LONG plain = labelWidth();
    SetProcessDefaultLayout(LAYOUT_RTL);
    const LONG mirrored = labelWidth();
    SetProcessDefaultLayout(0);
    EXPECT_GT(plain, 40);
    EXPECT_EQ(mirrored, plain);
}

TEST_F(MailboxDialog, TakesTheFirstHelpFileThatCanBeRead) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "mailbox_help" / "";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    settings.driverDirectory = folder.u16string();
    settings.languageId = 0x0407;

    HelpViewers viewers(GetModuleHandleW(nullptr));
    const auto ask = [&] {
        Show([](DialogUser& user) {
            user.AskForHelp(kList);
            user.OpenContextMenu(kList);
            user.OpenContextMenu(4711);
        });
        return std::exchange(viewers.requests, {});
    };
    const auto request = [&](const std::string& command, const char* file) {
        return "WinHelp " + command + " " + folder.string() + file + " about 1008: 1009=628 1008=628 1=124 2=125";
    };
    EXPECT_THAT(ask(), IsEmpty());

    std::ofstream(folder / "ZVWTEN82.HLP").close();
    EXPECT_THAT(ask(), ElementsAre(request("12", "ZVWTEN82.HLP"), request("10", "ZVWTEN82.HLP")));
    // Any program may send WM_HELP, also without the record that names the control.
    Show([](DialogUser& user) { SendMessageW(user.dialog, WM_HELP, 0, 0); });
    EXPECT_THAT(viewers.requests, IsEmpty());

    std::ofstream(folder / "ZVWTDE82.HLP").close();
    settings.platformKind = PlatformKind::Ansi;
    EXPECT_THAT(ask(), ElementsAre(request("10", "ZVWTDE82.HLP")));
}

// A dialog that runs out of memory while it opens.
struct StarvedDialog {
    bool OnMessage(HWND, UINT message, WPARAM, LPARAM) {
        if (message == WM_INITDIALOG) throw std::bad_alloc();
        return false;
    }
};

TEST(DialogProcedure, ClosesADialogThatRunsOutOfMemoryRatherThanLetTheFailurePassThroughWindows) {
    StarvedDialog dialog;
    EXPECT_EQ(ShowModal(dialog, {}, GetModuleHandleW(nullptr), IDD_MAILBOX, nullptr), -1);
}

}  // namespace
}  // namespace pcl5e::test
