// The choice of a code page and the conversions in it.
#include "support/code_page.h"

#include <algorithm>

#include "platform/code_pages.h"
#include "support/lookup.h"
#include "support/text.h"
#include "support/trace.h"

namespace pcl5e {
namespace {

template <class Text>
Text WithinLimit(Text converted, bool inputWasEmpty, size_t limitWithTerminator) {
    if (inputWasEmpty || (!converted.empty() && converted.size() < limitWithTerminator)) return converted;
    DebugTrace("BaseDlg::CopyString(): Error - Could not convert the string!\n");
    return {};
}

}  // namespace

u32 ChooseCodePage() {
    constexpr u32 kConverted[] = {874, 932, 936, 949, 950, 1250, 1251, 1253, 1254, 1255, 1256};
    const u32 codePage = platform::AnsiCodePage();
    return IsListed(codePage, kConverted) ? codePage : 0;
}

std::u16string WidenText(std::string_view text, u32 codePage, bool force) {
    constexpr size_t kMaxWide = 400;
    if (!force && codePage == 0) return WidenBytes(text);
    return WithinLimit(platform::ToWide(text, codePage), text.empty(), kMaxWide);
}

std::string NarrowText(std::u16string_view text, u32 codePage, bool force) {
    constexpr size_t kMaxBytes = 16384;
    if (!force && codePage == 0) return WideToNarrow(text);
    return WithinLimit(platform::ToMultiByte(text, codePage), text.empty(), kMaxBytes);
}

std::string NarrowToFit(std::u16string_view text, u32 codePage, size_t capacity) {
    // The wide text is cut, because a cut between the two bytes of a character would swallow what follows it.
    for (text = text.substr(0, capacity - 1);; text.remove_suffix(1)) {
        std::string narrow = NarrowText(text, codePage);
        if (narrow.size() < capacity) return narrow;
    }
}

}  // namespace pcl5e
