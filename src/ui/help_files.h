// Which help file a dialog opens, and with which viewer. Paths are ANSI, and cut to what the viewers take.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/codes.h"

namespace pcl5e {

enum class HelpViewer { WinHelp, HtmlHelp };

struct HelpFile {
    std::string path;
    HelpViewer viewer = HelpViewer::WinHelp;
    bool operator==(const HelpFile&) const = default;
};

// The host's language text is either a language tag or the name of its own help file. The directory ends so that a
// name can follow it.
HelpFile SettingsHelpFile(std::u16string_view directory, std::u16string_view languageText, u32 codePage);

// WinHelp files, the best first; not every language's is installed.
std::vector<std::string> MailboxHelpFiles(std::u16string_view directory, Language language, u32 codePage);

}  // namespace pcl5e
