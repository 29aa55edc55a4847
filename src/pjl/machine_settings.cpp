// Reads and checks the module's own settings.
#include "pjl/machine_settings.h"

#include <algorithm>

#include "module/pdl_init.h"
#include "platform/registry.h"
#include "support/text.h"
#include "support/trace.h"

namespace pcl5e {
namespace {

using platform::ValueType;

struct TextForm {
    size_t length;
    char16_t lowest;
    char16_t highest;
};
constexpr TextForm kScramblerKeyForm{14, 1, 127};
constexpr TextForm kAccessCodeForm{4, u'0', u'9'};
constexpr TextForm kLockKeyForm{7, u'0', u'9'};
constexpr size_t kPadSize = 32;

void TraceUnusable(const char* name) {
    DebugTrace("The setting %s is missing or malformed.\n", name);
}

std::string ReadText(const char* name, const TextForm& form) {
    const auto value = platform::ReadMachineValue(kSharedFilesKey, name);
    const std::u16string text = value && value->type == ValueType::Text ? WideTextOf(value->bytes) : u"";
    const auto isAllowed = [&](char16_t c) { return c >= form.lowest && c <= form.highest; };
    if (text.size() == form.length && std::all_of(text.begin(), text.end(), isAllowed)) return WideToNarrow(text);
    TraceUnusable(name);
    return {};
}

}  // namespace

std::string ScramblerKey() {
    return ReadText("ScramblerKey", kScramblerKeyForm);
}

std::vector<u8> ScramblerPad() {
    constexpr const char* kName = "ScramblerPad";
    const auto value = platform::ReadMachineValue(kSharedFilesKey, kName);
    if (value && value->type == ValueType::Binary && value->bytes.size() == kPadSize) return value->bytes;
    TraceUnusable(kName);
    return {};
}

std::string DefaultAccessCode() {
    return ReadText("DefaultAccessCode", kAccessCodeForm);
}

std::string LockKey() {
    return ReadText("LockKey", kLockKeyForm);
}

}  // namespace pcl5e
