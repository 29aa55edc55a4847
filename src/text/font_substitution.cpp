// Turns the font of a run into the device font that the substitution list pairs with its face.
#include "text/font_substitution.h"

#include <algorithm>
#include <optional>

#include "text/font_sub_list.h"

namespace pcl5e {
namespace {

// The device-font table lists a family as regular, bold, italic and bold italic.
constexpr u32 kBoldStep = 1;
constexpr u32 kItalicStep = 2;

// The host ends a face's name with a blank and its style.
std::u16string_view WithoutStyle(const char16_t* faceName, const char16_t* styleName) {
    const std::u16string_view face = TextAt(faceName);
    const std::u16string_view style = TextAt(styleName);
    if (!styleName || style == kRegularStyle || face.size() <= style.size()) return face;
    return face.substr(0, face.size() - style.size() - 1);
}

std::u16string_view DeviceFamily(CApiHostFontTable& fonts, u32 number) {
    return WithoutStyle(fonts.GetFaceName(number - 1), fonts.GetStyleName(number - 1));
}

// None for a device font that the table lacks: an empty name would match the records of nameless faces.
std::optional<std::u16string_view> GetBaseFaceName(const FontInfo& font, CApiHostFontTable& fonts,
                                                   PlatformKind platform) {
    if (font.IsNumberedDeviceFont()) {
        if (font.dwDeviceFont > fonts.GetCount()) return std::nullopt;
        return DeviceFamily(fonts, font.dwDeviceFont);
    }
    if (font.IsShiftJis() || (platform == PlatformKind::Ansi && !font.IsDeviceFont())) return font.FaceName();
    return WithoutStyle(font.pwszFaceName, font.pwszStyleName);
}

// Whole names, case and all: "Arial" is not "arial" and not "Arial Narrow".
bool IsSameName(std::u16string_view a, std::u16string_view b) {
    return a == b;
}

void UseFamilyMember(FontInfo& font, CApiHostFontTable& fonts, u32 regular) {
    const u32 commandFont = fonts.GetCount();
    u32 member = regular;
    if (font.WantsBold() && member + kBoldStep < commandFont) member += kBoldStep;
    if (font.WantsItalic()) {
        font.Set(FontFlag::ItalicVariant);
        if (member + kItalicStep < commandFont) member += kItalicStep;
    }
    if (member == regular || DeviceFamily(fonts, member) == DeviceFamily(fonts, regular)) {
        font.UseDeviceFont(member);
        return;
    }

    // The family has no such member, so the style is asked of the regular one.
    font.UseDeviceFont(regular);
    if (font.IsHeavy()) font.Set(FontFlag::Emboldened);
    if (font.IsItalicVariant()) {
        font.Set(FontFlag::Slanted);
        font.Set(FontFlag::ItalicVariant, false);
    }
}

}  // namespace

void SubstituteDeviceFont(CApiHostDevice& device, FontInfo& font) {
    CApiHostSettings* settings = device.GetSettings();
    CApiHostFontTable* fonts = settings ? settings->GetDeviceFontTable() : nullptr;
    if (!fonts) return;

    const std::vector<FontSubRecord> table = CFontSubList(*settings).GetFontSubData();
    const std::optional<std::u16string_view> baseFace = GetBaseFaceName(font, *fonts, settings->GetPlatformKind());
    if (!baseFace) return;
    const std::u16string_view face = *baseFace;
    // A stored number may date from a longer font table.
    const u16 count = fonts->GetCount();
    const auto match = std::ranges::find_if(table, [&](const FontSubRecord& record) {
        return IsSameName(record.trueTypeFace, face) && record.deviceFont != 0 && record.deviceFont <= count;
    });
    if (match == table.end()) return;

    if (font.IsShiftJis()) {
        font.UseDeviceFont(match->deviceFont);
    } else {
        UseFamilyMember(font, *fonts, match->deviceFont);
    }
}

}  // namespace pcl5e
