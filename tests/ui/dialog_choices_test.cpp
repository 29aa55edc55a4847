// The dialogs' templates, small font and code page, as the language and the version of Windows decide them.
#include "ui/dialog_choices.h"

#include <gtest/gtest.h>

namespace pcl5e::test {
namespace {

using platform::CharSet;

constexpr bool kAnsi = true;
constexpr bool kWide = false;
constexpr bool kWindows2000OrLater = true;
constexpr bool kVista = true;
constexpr bool kBeforeVista = false;

// Windows 2000 is version 5.0 and Vista 6.0; NT 4.0 and XP (5.1) fall on either side.
TEST(DialogTemplate, TellsTheWindowsVersionsThatBroughtItsFonts) {
    EXPECT_FALSE(IsWindows2000OrLater(4));
    EXPECT_TRUE(IsWindows2000OrLater(5));
    EXPECT_FALSE(IsVistaOrLater(5));
    EXPECT_TRUE(IsVistaOrLater(6));
    EXPECT_TRUE(IsVistaOrLater(10));
}

TEST(DialogTemplate, FollowsThePrimaryLanguageAndForWesternOnesThePlatform) {
    const struct {
        u32 languageId;
        u16 settings, settingsBefore2000, mailbox, mailboxAnsi;
    } cases[] = {
        {0x0409, 106, 101, 130, 129}, {0x0419, 106, 101, 130, 129}, {0x0401, 107, 107, 128, 128},
        {0x040D, 107, 107, 128, 128}, {41, 107, 107, 128, 128},     {0x0411, 102, 102, 124, 124},
        {18, 103, 103, 125, 125},     {192, 104, 104, 126, 126},    {193, 105, 105, 127, 127},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languageId);
        const Language language = LanguageOf(c.languageId);
        EXPECT_EQ(SettingsTemplateId(language, kWindows2000OrLater), c.settings);
        EXPECT_EQ(SettingsTemplateId(language, !kWindows2000OrLater), c.settingsBefore2000);
        EXPECT_EQ(MailboxTemplateId(language, kWide), c.mailbox);
        EXPECT_EQ(MailboxTemplateId(language, kAnsi), c.mailboxAnsi);
    }
}

TEST(SmallFont, IsSegoeUiFromVistaOnWhereTheHostsOwnLanguageHasIt) {
    const struct {
        u32 shown;
        u16 host;
        bool vistaOrLater;
        bool ansi;
        std::u16string_view face;
    } cases[] = {
        {0x0407, 0x0407, kVista, kWide, u"Segoe UI"},
        {0x040C, 0x040C, kVista, kWide, u"Segoe UI"},
        {0x0416, 0x0416, kVista, kWide, u"Segoe UI"},
        {0x0C0C, 0x0C0C, kVista, kWide, u"Microsoft Sans Serif"},
        {0x0816, 0x0816, kVista, kWide, u"Microsoft Sans Serif"},
        {0x0419, 0x0419, kVista, kWide, u"Microsoft Sans Serif"},
        {0x0409, 0x0409, kBeforeVista, kWide, u"Microsoft Sans Serif"},
        {0x0409, 0x0409, kBeforeVista, kAnsi, u"Sans Serif"},
        {0x0409, 0x0409, kVista, kAnsi, u"Segoe UI"},
        // The user's override counts only when it is English.
        {0x0409, 0x0419, kVista, kWide, u"Segoe UI"},
        {0x0407, 0x0419, kVista, kWide, u"Microsoft Sans Serif"},
        {0x0419, 0x0407, kVista, kWide, u"Segoe UI"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SelectSmallFontFace(LanguageOf(c.shown), c.ansi, c.vistaOrLater, [&] { return c.host; }),
                  (SmallFont{c.face, DialogString::None, CharSet{1}, 8}))
            << "case " << &c - cases;
    }
}

// Only a language other than English and the East Asian ones, from Vista on, has its face chosen by the host's own.
TEST(SmallFont, AsksTheHostsLanguageOnlyWhereTheFaceDependsOnIt) {
    const struct {
        u32 shown;
        bool vistaOrLater;
        int asked;
    } cases[] = {
        {0x0407, kVista, 1}, {0x0419, kVista, 1}, {0x0407, kBeforeVista, 0},
        {0x0409, kVista, 0}, {0x0411, kVista, 0}, {193, kVista, 0},
    };
    for (const auto& c : cases) {
        for (const bool ansi : {kWide, kAnsi}) {
            int asked = 0;
            SelectSmallFontFace(LanguageOf(c.shown), ansi, c.vistaOrLater, [&] {
                ++asked;
                return u16{0x0407};
            });
            EXPECT_EQ(asked, c.asked) << "case " << &c - cases << (ansi ? " ANSI" : " wide");
        }
    }
}

TEST(SmallFont, OfAnEastAsianLanguageIsLargerAndOnTheAnsiPlatformNamedByTheHost) {
    const struct {
        u32 language;
        u8 charSet;
        std::u16string_view face;
        u16 hostFace;
    } cases[] = {
        {17, 128, u"Ms UI Gothic", 1885},
        {18, 129, u"Gulim", 1888},
        {192, 134, u"Simsun", 1886},
        {193, 136, u"PMingliu", 1887},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const auto english = [] { return u16{0x0409}; };
        EXPECT_EQ(SelectSmallFontFace(LanguageOf(c.language), kWide, kVista, english),
                  (SmallFont{c.face, DialogString::None, CharSet{c.charSet}, 9}));
        EXPECT_EQ(SelectSmallFontFace(LanguageOf(c.language), kAnsi, kBeforeVista, english),
                  (SmallFont{u"", DialogString{c.hostFace}, CharSet{c.charSet}, 9}));
    }
}

TEST(SmallFont, IsLeftOutOnlyForWesternLanguagesOnTheAnsiPlatform) {
    std::vector<u32> without;
    for (u32 language = 0; language < 256; ++language) {
        EXPECT_TRUE(ControlsTakeSmallFont(LanguageOf(language), kWide));
        if (!ControlsTakeSmallFont(LanguageOf(language), kAnsi)) without.push_back(language);
    }
    EXPECT_EQ(without, (std::vector<u32>{6, 7, 9, 10, 11, 12, 16, 19, 20, 22, 29}));
}

TEST(MailboxCodePage, IsTheLanguagesOwnOrElseTheSystems) {
    constexpr u32 kSystem = 437;
    std::map<u32, std::vector<u32>> languagesByCodePage;
    for (u32 language = 0; language < 256; ++language) {
        languagesByCodePage[MailboxCodePage(LanguageOf(language), kSystem)].push_back(language);
    }
    EXPECT_EQ(languagesByCodePage.erase(kSystem), 1U);
    const std::map<u32, std::vector<u32>> expected = {
        {1256, {1, 41}}, {1251, {2, 25}}, {1250, {5, 14, 21}},
        {1253, {8}},     {1255, {13}},    {932, {17}},
        {949, {18}},     {852, {27}},     {874, {30}},
        {1254, {31}},    {1257, {39}},    {1258, {42}},
        {936, {192}},    {950, {193}},    {1252, {3, 6, 7, 9, 10, 11, 12, 16, 19, 20, 22, 29}},
    };
    EXPECT_EQ(languagesByCodePage, expected);
}

}  // namespace
}  // namespace pcl5e::test
