// Decides how a run is printed, from the job's TrueType option and from what the printer can do with the run's font.
#include "text/text_mode.h"

#include "host/device_fonts.h"
#include "host/records.h"
#include "pcl/base_printer.h"
#include "text/font_metrics.h"
#include "text/font_substitution.h"
#include "text/text_clip.h"

namespace pcl5e {
namespace {

constexpr i32 kRightAngle = 900;
constexpr std::u16string_view kUnsubstitutableFamily = u"Meiryo UI";

TrueTypeOption OptionOf(CApiHostDevice& device) {
    const DEVMODEW* devMode = DevModeOf(device);
    return devMode && devMode->TrueType() != TrueTypeOption::Unset ? devMode->TrueType() : TrueTypeOption::Bitmap;
}

bool Downloads(TrueTypeOption option) {
    return option == TrueTypeOption::Download || option == TrueTypeOption::DownloadOutline;
}

bool IsUndistorted(CApiHostDevice& device, const FontInfo& font) {
    return GetFontAspectRatio(font, TextResolution(device), SubstitutesDeviceFonts(device)) == 1.0F;
}

bool CodePageHasEveryCode(const FontInfo& font, std::span<const u16> codes) {
    const u32 codePage = CBasePrinter::GetFontCodePage(&font);
    return std::ranges::all_of(codes, [codePage](char16_t character) {
        return character == u'?' || CBasePrinter::WideToMultiByte(codePage, {&character, 1}) != "?";
    });
}

// Runs that no device font would print as the document shows them.
bool RulesOutDeviceFont(const TextOutParams& run) {
    const FontInfo& font = run.Font();
    const bool westernOrJapanese = font.bCharSet == CharSet::Ansi || font.IsShiftJis();
    if (!westernOrJapanese) return run.IsMasked();
    return font.FamilyName() == kUnsubstitutableFamily ||
           (font.IsShiftJis() && !CodePageHasEveryCode(font, run.Codes()));
}

// A Japanese device font turns by right angles only, and is not stretched.
bool IsBeyondJapaneseSubstitute(CApiHostDevice& device, const FontInfo& font) {
    return font.IsShiftJis() && font.HasNoDeviceFont() &&
           (IsVerticalFace(font.FaceName()) || font.nEscapement % kRightAngle != 0 || !IsUndistorted(device, font));
}

// A font that stands for a TrueType face is taken to have the first 256 characters only.
TextMode ModeOfDeviceFont(const TextOutParams& run) {
    FontInfo& font = run.Font();
    if (font.IsShiftJis() || !font.pwszFaceName) return TextMode::DeviceFont;
    if (std::ranges::all_of(run.Codes(), [](u16 code) { return HighByte(code) == 0; })) return TextMode::DeviceFont;
    font.DropDeviceFont();
    return TextMode::TrueType;
}

// The printer scales a downloaded outline, and does nothing else to it.
TextMode ModeOfSoftFont(CApiHostDevice& device, const FontInfo& font, TrueTypeOption option) {
    if (!font.IsDeviceFont() && (!font.IsTrueType() || !IsUndistorted(device, font))) return TextMode::BitmapFont;
    if (option == TrueTypeOption::SubstituteDeviceFont) option = TrueTypeOption::DownloadOutline;

    const bool turned = font.nEscapement != 0;
    const bool altered = turned || font.IsEmboldened() || font.WantsItalic() || IsVerticalFace(font.FaceName());
    if (Downloads(option) && font.HasNoDeviceFont() && altered) return TextMode::BitmapFont;
    if (option == TrueTypeOption::Download && turned) return TextMode::BitmapFont;
    return static_cast<TextMode>(option);
}

}  // namespace

TextMode ChooseTextMode(CApiHostDevice& device, const TextOutParams& run) {
    FontInfo& font = run.Font();
    TrueTypeOption option = OptionOf(device);
    if (Downloads(option) && !run.pwGlyphIds && (font.pwszFaceName || font.dwDeviceFont == 0)) {
        return TextMode::BitmapFont;
    }
    if (!font.IsTrueType() && !font.IsDeviceFont()) return TextMode::BitmapFont;

    if (ClipsText(device)) {
        const RunClip place = ClassifyGlyphRunClip(device, run);
        if (place != RunClip::Inside) return place == RunClip::Outside ? TextMode::Clipped : TextMode::Graphics;
    }

    if (option == TrueTypeOption::SubstituteDeviceFont) {
        if (RulesOutDeviceFont(run)) {
            font.DropDeviceFont();
            return TextMode::BitmapFont;
        }
        if (IsBeyondJapaneseSubstitute(device, font)) return TextMode::BitmapFont;
        if (!font.UsesGlyphIndices()) {
            SubstituteDeviceFont(device, font);
        } else if (font.HasNoDeviceFont()) {
            option = TrueTypeOption::Download;
        }
    }
    return font.IsNumberedDeviceFont() ? ModeOfDeviceFont(run) : ModeOfSoftFont(device, font, option);
}

}  // namespace pcl5e
