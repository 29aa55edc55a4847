// The names of the help files.
#include "ui/help_files.h"

#include <algorithm>

#include "support/code_page.h"
#include "support/text.h"

namespace pcl5e {
namespace {

using enum Language;

constexpr size_t kMaxLanguageText = 31;

constexpr std::u16string_view kEnglishFile = u"ZVWTEN82.HLP";
constexpr std::u16string_view kJapaneseFile = u"ZVWTJP82.HLP";

constexpr struct {
    Language language;
    std::u16string_view name;
} kTranslatedFiles[] = {
    {Czech, u"ZVWTCZ82.HLP"},
    {German, u"ZVWTDE82.HLP"},
    {Spanish, u"ZVWTSP82.HLP"},
    {French, u"ZVWTFR82.HLP"},
    {Italian, u"ZVWTIT82.HLP"},
    {Japanese, kJapaneseFile},
    {Polish, u"ZVWTPL82.HLP"},
    {Portuguese, u"ZVWTPT82.HLP"},
    {Russian, u"ZVWTRU82.HLP"},
    {SimplifiedChinese, u"ZVWTCS82.HLP"},
    {TraditionalChinese, u"ZVWTCT82.HLP"},
};

std::string HelpPath(std::u16string_view directory, std::u16string_view name, u32 codePage) {
    return NarrowToFit(std::u16string(directory).append(name), codePage, kMaxPath);
}

// In wide text, where the second byte of a Japanese character cannot pass for a letter.
bool ContainsInAnyCase(std::u16string_view text, std::u16string_view capitals) {
    const auto matches = [](char16_t c, char16_t capital) { return c == capital || c == capital - u'A' + u'a'; };
    return std::search(text.begin(), text.end(), capitals.begin(), capitals.end(), matches) != text.end();
}

}  // namespace

HelpFile SettingsHelpFile(std::u16string_view directory, std::u16string_view languageText, u32 codePage) {
    const std::u16string text(languageText.substr(0, kMaxLanguageText));
    if (ContainsInAnyCase(text, u"EN")) return {HelpPath(directory, kEnglishFile, codePage)};
    if (ContainsInAnyCase(text, u"J")) return {HelpPath(directory, kJapaneseFile, codePage)};
    if (text.ends_with(u"CHM") || text.ends_with(u"chm")) {
        return {HelpPath(directory, text + u"::/context.txt", codePage), HelpViewer::HtmlHelp};
    }
    return {HelpPath(directory, text, codePage)};
}

std::vector<std::string> MailboxHelpFiles(std::u16string_view directory, Language language, u32 codePage) {
    std::vector<std::string> paths;
    for (const auto& file : kTranslatedFiles) {
        if (file.language == language) paths.push_back(HelpPath(directory, file.name, codePage));
    }
    paths.push_back(HelpPath(directory, kEnglishFile, codePage));
    return paths;
}

}  // namespace pcl5e
