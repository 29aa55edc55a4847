// What the language of the user interface and the version of Windows decide about a dialog's looks.
#pragma once

#include <functional>
#include <string_view>

#include "host/codes.h"
#include "platform/char_set.h"

namespace pcl5e {

// The host's string resources that the dialogs show.
enum class DialogString : u16 {
    None = 0,
    SettingsTitle = 67,
    PrintTextAsBlack = 129,
    DefinedMailboxes = 193,
    MailboxTitle = 194,
    Ok = 915,
    Cancel = 916,
    JapaneseFace = 1885,
    SimplifiedChineseFace = 1886,
    TraditionalChineseFace = 1887,
    KoreanFace = 1888,
};

// Template 106 names "Microsoft Sans Serif", a font that came with Windows 2000; "Segoe UI" came with Vista.
bool IsWindows2000OrLater(u32 windowsMajorVersion);
bool IsVistaOrLater(u32 windowsMajorVersion);

u16 SettingsTemplateId(Language language, bool windows2000OrLater);
u16 MailboxTemplateId(Language language, bool ansi);

// The font of the settings dialog's controls.
struct SmallFont {
    std::u16string_view face;  // empty when the host knows it, as the string `hostFace`
    DialogString hostFace;
    platform::CharSet charSet;
    i32 points;

    // The templates leave room for 8 points.
    bool NeedsTallerControls() const { return points > 8; }
    bool operator==(const SmallFont&) const = default;
};

// `hostLanguageId` gives the host's own language id, whole and regardless of the user's override; it is asked only
// for a language whose font depends on it.
SmallFont SelectSmallFontFace(Language language, bool ansi, bool vistaOrLater,
                              const std::function<u16()>& hostLanguageId);

// On the ANSI platform the template's font serves the Western languages.
bool ControlsTakeSmallFont(Language language, bool ansi);

u32 MailboxCodePage(Language language, u32 systemCodePage);

// The pixels by which the mailbox dialog grows for a language with a long title.
i32 MailboxExtraWidth(Language language);

}  // namespace pcl5e
