// The names of the help files.
#include "ui/help_files.h"

#include <algorithm>

#include "support/code_page.h"
#include "support/lookup.h"
#include "support/text.h"
#include "ui/dialog_text.h"

namespace pcl5e {
namespace {

using enum Language;

constexpr size_t kMaxLanguageText = 31;

constexpr std::u16string_view kEnglishFile = u"ZVWTEN82.HLP";
constexpr std::u16string_view kJapaneseFile = u"ZVWTJP82.HLP";

constexpr Entry<Language, std::u16string_view> kTranslatedFiles[] = {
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
    return CopyString(std::u16string(directory).append(name), codePage, kMaxPath);
}

}  // namespace

HelpFile SettingsHelpFile(std::u16string_view directory, std::u16string_view languageText, u32 codePage) {
    // The ANSI copy is what is searched and named, character by character, so that the second byte of a Japanese
    // character cannot pass for a letter. Without a code page it is each character's low byte.
    std::u16string text(languageText.substr(0, kMaxLanguageText));
    // It holds 31 bytes, and a character of two bytes that does not fit whole is left out with the rest.
    while (NarrowText(text, codePage).size() > kMaxLanguageText) text.pop_back();
    text = WidenText(NarrowText(text, codePage), codePage);
    if (ContainsIgnoringAsciiCase(text, u"EN")) return {HelpPath(directory, kEnglishFile, codePage)};
    if (ContainsIgnoringAsciiCase(text, u"J")) return {HelpPath(directory, kJapaneseFile, codePage)};
    if (text.ends_with(u"CHM") || text.ends_with(u"chm")) {
        return {HelpPath(directory, text + u"::/context.txt", codePage), HelpViewer::HtmlHelp};
    }
    return {HelpPath(directory, text, codePage)};
}

std::vector<std::string> MailboxHelpFiles(std::u16string_view directory, Language language, u32 codePage) {
    std::vector<std::string> paths;
    if (const auto name = Lookup(kTranslatedFiles, language)) paths.push_back(HelpPath(directory, *name, codePage));
    paths.push_back(HelpPath(directory, kEnglishFile, codePage));
    return paths;
}

}  // namespace pcl5e
