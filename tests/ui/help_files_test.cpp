// Which help files the dialogs open, for each form of the host's language text.
#include "ui/help_files.h"

#include <gmock/gmock.h>

namespace pcl5e::test {
namespace {

using testing::ElementsAre;

std::string Repeated(std::string_view part, int times) {
    std::string text;
    while (times-- > 0) text += part;
    return text;
}

TEST(SettingsHelpFile, IsABuiltInFileForALanguageTagAndElseTheHostsOwn) {
    const struct {
        std::u16string_view languageText;
        std::string_view name;
        HelpViewer viewer;
    } cases[] = {
        {u"EN", "ZVWTEN82.HLP", HelpViewer::WinHelp},
        {u"Generic.chm", "ZVWTEN82.HLP", HelpViewer::WinHelp},
        {u"JEn", "ZVWTEN82.HLP", HelpViewer::WinHelp},
        {u"jp.chm", "ZVWTJP82.HLP", HelpViewer::WinHelp},
        {u"Help.CHM", "Help.CHM::/context.txt", HelpViewer::HtmlHelp},
        {u"chm", "chm::/context.txt", HelpViewer::HtmlHelp},
        {u"Help.Chm", "Help.Chm", HelpViewer::WinHelp},
        {u"", "", HelpViewer::WinHelp},
        // The second byte of this character is that of "J".
        {u"カ.chm", "\x83\x4A.chm::/context.txt", HelpViewer::HtmlHelp},
    };
    for (const auto& c : cases) {
        const HelpFile file = SettingsHelpFile(u"C:\\D\\", c.languageText, 932);
        EXPECT_EQ(file.path, "C:\\D\\" + std::string(c.name));
        EXPECT_EQ(file.viewer, c.viewer) << c.name;
    }
}

TEST(SettingsHelpFile, OnAWesternSystemIsChosenByTheLowBytesThatTheTextIsCopiedAs) {
    // U+0145 and U+014E have the low bytes of "E" and "N"; U+304A that of "J" and U+4E00 none.
    EXPECT_EQ(SettingsHelpFile(u"D\\", u"\u0145\u014E", 0).path, "D\\ZVWTEN82.HLP");
    EXPECT_EQ(SettingsHelpFile(u"D\\", u"\u304Aa", 0).path, "D\\ZVWTJP82.HLP");
    EXPECT_EQ(SettingsHelpFile(u"D\\", u"x\u4E00J.chm", 0), (HelpFile{"D\\x"}));
    EXPECT_EQ(SettingsHelpFile(u"D\\", u"\u304Aa", 1252).path, "D\\?a");
}

TEST(SettingsHelpFile, CutsTheLanguageTextTo31AndThePathTo259) {
    EXPECT_EQ(SettingsHelpFile(u"", std::u16string(31, u'x') + u"EN", 0).path, std::string(31, 'x'));
    // In code page 932 each of these characters takes two of the 31 bytes, and "N" no longer fits.
    EXPECT_EQ(SettingsHelpFile(u"", std::u16string(15, u'\u65E5') + u"EN", 932).path, Repeated("\x93\xFA", 15) + "E");
    EXPECT_EQ(SettingsHelpFile(std::u16string(250, u'd'), u"a.chm", 0).path, std::string(250, 'd') + "a.chm::/c");
    EXPECT_EQ(SettingsHelpFile(std::u16string(5000, u'あ'), u"EN", 932).path.size(), 258U);
}

TEST(MailboxHelpFiles, AreTheLanguagesOwnAndThenTheEnglishOne) {
    const std::pair<u32, std::string> cases[] = {{5, "CZ"},  {7, "DE"},   {10, "SP"}, {12, "FR"},
                                                 {16, "IT"}, {17, "JP"},  {21, "PL"}, {22, "PT"},
                                                 {25, "RU"}, {192, "CS"}, {193, "CT"}};
    for (const auto& [language, tag] : cases) {
        EXPECT_THAT(MailboxHelpFiles(u"D\\", LanguageOf(language), 1252),
                    ElementsAre("D\\ZVWT" + tag + "82.HLP", "D\\ZVWTEN82.HLP"));
    }
    EXPECT_THAT(MailboxHelpFiles(u"D\\", Language::Korean, 949), ElementsAre("D\\ZVWTEN82.HLP"));
}

}  // namespace
}  // namespace pcl5e::test
