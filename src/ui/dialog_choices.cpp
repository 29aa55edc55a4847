// The dialogs' templates, fonts and code pages, by language.
#include "ui/dialog_choices.h"

#include "support/lookup.h"
#include "ui/resource_ids.h"

namespace pcl5e {
namespace {

using platform::CharSet;
using enum Language;

// The languages whose scripts have templates and fonts of their own.
struct EastAsianLook {
    Language language;
    u16 settingsTemplate;
    u16 mailboxTemplate;
    CharSet charSet;
    std::u16string_view face;
    // Exactly one of the two names reaches the caller: SelectSmallFontFace leaves face empty when
    // it hands out this id, and passes DialogString::None when it hands out face.
    DialogString ansiFace;  // The ANSI platform knows these fonts only by their native names.
};
// One row per language: the search stops at the first match, so a second row for the same language
// would never be reached.
constexpr EastAsianLook kEastAsianLooks[] = {
    {Japanese, IDD_SETTINGS_JAPANESE, IDD_MAILBOX_JAPANESE, CharSet::ShiftJis, u"Ms UI Gothic",
     DialogString::JapaneseFace},
    {Korean, IDD_SETTINGS_KOREAN, IDD_MAILBOX_KOREAN, CharSet::Hangul, u"Gulim", DialogString::KoreanFace},
    {SimplifiedChinese, IDD_SETTINGS_SIMPLIFIED_CHINESE, IDD_MAILBOX_SIMPLIFIED_CHINESE, CharSet::Gb2312, u"Simsun",
     DialogString::SimplifiedChineseFace},
    {TraditionalChinese, IDD_SETTINGS_TRADITIONAL_CHINESE, IDD_MAILBOX_TRADITIONAL_CHINESE, CharSet::Big5, u"PMingliu",
     DialogString::TraditionalChineseFace},
};

// Null tells the callers to go on to their general choice. The pointer leads into the constant
// table, so nobody frees it.
const EastAsianLook* EastAsianLookOf(Language language) {
    for (const EastAsianLook& look : kEastAsianLooks) {
        if (look.language == language) return &look;
    }
    return nullptr;
}

}  // namespace

// Only the major version counts, so XP, which is 5.1, passes as well, and NT 4.0 does not.
bool IsWindows2000OrLater(u32 windowsMajorVersion) {
    constexpr u32 kWindows2000 = 5;
    return windowsMajorVersion >= kWindows2000;
}

bool IsVistaOrLater(u32 windowsMajorVersion) {
    constexpr u32 kWindowsVista = 6;
    return windowsMajorVersion >= kWindowsVista;
}

namespace {

// Needs the full language id, because the two exceptions differ from their language's other
// variants only by region: 0x040C passes as French, 0x0C0C does not.
bool UsesSegoeUI(u16 languageId) {
    constexpr u16 kFrenchOfCanada = 0x0C0C;
    constexpr u16 kPortugueseOfPortugal = 0x0816;
    return IsOneOf(LanguageOf(languageId), {German, English, Spanish, French, Italian, Dutch, Portuguese}) &&
           languageId != kFrenchOfCanada && languageId != kPortugueseOfPortugal;
}

// Decides both the font rule in ControlsTakeSmallFont and the fallback in MailboxCodePage, so a
// language added here changes both.
bool IsWestern(Language language) {
    return IsOneOf(language,
                   {Danish, German, English, Spanish, Finnish, French, Italian, Dutch, Norwegian, Portuguese, Swedish});
}

}  // namespace

u16 SettingsTemplateId(Language language, bool windows2000OrLater) {
    if (IsRightToLeft(language)) return IDD_SETTINGS_RIGHT_TO_LEFT;
    // Comes before the version test, so Korean gets its own template on every Windows version.
    if (const EastAsianLook* look = EastAsianLookOf(language)) return look->settingsTemplate;
    return windows2000OrLater ? IDD_SETTINGS : IDD_SETTINGS_CLASSIC;
}

// The flag works the other way round from the one of SettingsTemplateId: here true leads to the
// classic template.
u16 MailboxTemplateId(Language language, bool ansi) {
    if (IsRightToLeft(language)) return IDD_MAILBOX_RIGHT_TO_LEFT;
    if (const EastAsianLook* look = EastAsianLookOf(language)) return look->mailboxTemplate;
    return ansi ? IDD_MAILBOX_CLASSIC : IDD_MAILBOX;
}

SmallFont SelectSmallFontFace(Language language, bool ansi, bool vistaOrLater,
                              const std::function<u16()>& hostLanguageId) {
    if (const EastAsianLook* look = EastAsianLookOf(language)) {
        if (ansi) return {u"", look->ansiFace, look->charSet, 9};
        return {look->face, DialogString::None, look->charSet, 9};
    }
    std::u16string_view face = ansi ? u"Sans Serif" : u"Microsoft Sans Serif";
    // hostLanguageId is called only from Vista on and for a language other than English, so it
    // must hold a function in that case. Segoe UI replaces either default face, whatever ansi
    // says.
    if (vistaOrLater && (language == English || UsesSegoeUI(hostLanguageId()))) {
        face = u"Segoe UI";
    }
    return {face, DialogString::None, CharSet::Default, 8};
}

// False only for a Western language on the ANSI platform: German gives false there, Polish true.
bool ControlsTakeSmallFont(Language language, bool ansi) {
    return !ansi || !IsWestern(language);
}

u32 MailboxCodePage(Language language, u32 systemCodePage) {
    constexpr Entry<Language, u32> kCodePages[] = {
        {Arabic, 1256},
        {Farsi, 1256},
        {Bulgarian, 1251},
        {Russian, 1251},
        {Catalan, 1252},
        {Czech, 1250},
        {Hungarian, 1250},
        {Polish, 1250},
        {Greek, 1253},
        {Hebrew, 1255},
        {Japanese, 932},
        {Korean, 949},
        {Slovak, 852},
        {Thai, 874},
        {Turkish, 1254},
        {Lithuanian, 1257},
        {Vietnamese, 1258},
        {SimplifiedChinese, 936},
        {TraditionalChinese, 950},
    };
    // The table wins, then 1252 for Western languages without a row, such as Danish, and the
    // system's code page for the rest.
    return Lookup(kCodePages, language).value_or(IsWestern(language) ? 1252 : systemCodePage);
}

// Only the language comes in, so a regional exception like those of UsesSegoeUI would need the
// full id.
i32 MailboxExtraWidth(Language language) {
    if (language == German) return 35;
    return language == French ? 90 : 0;
}

}  // namespace pcl5e
