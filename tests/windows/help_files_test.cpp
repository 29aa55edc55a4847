// The help file of the settings dialog as Windows' own conversions choose it.
#include "ui/help_files.h"

#include <gtest/gtest.h>

namespace pcl5e::test {
namespace {

// The language text is searched in the ANSI copy that Windows makes of it, and Windows gives a character that its
// code page lacks the letter that looks most like it.
TEST(SettingsHelpFile, IsChosenByTheLettersThatWindowsCopiesTheLanguageTextAs) {
    const struct {
        u32 codePage;
        std::u16string_view languageText;
        std::string_view path;
    } cases[] = {
        {1250, u"\u0112N", "D\\ZVWTEN82.HLP"},       // "EN"
        {1251, u"\uFF25\uFF2E", "D\\ZVWTEN82.HLP"},  // full-width "EN"
        {1250, u"\u0134x", "D\\ZVWTJP82.HLP"},       // "Jx"
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SettingsHelpFile(u"D\\", c.languageText, c.codePage).path, c.path) << "case " << &c - cases;
    }
}

}  // namespace
}  // namespace pcl5e::test
