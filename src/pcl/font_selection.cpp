// Selects a device font by its characteristics, or a soft font by its id.
#include "host/device_fonts.h"
#include "pcl/pcl5e_printer.h"

namespace pcl5e {
namespace {

constexpr u16 kArabicSymbolSet = 2;  // 0B

// Named after the bytes that begin a two-byte character.
enum class TextParsing : u8 { OneByte = 0, LeadFrom21 = 21, ShiftJis = 31, LeadFrom80 = 38 };

TextParsing TextParsingOf(const FontInfo& font) {
    if (font.UsesGlyphIndices() || !font.IsDeviceFont()) return TextParsing::LeadFrom80;
    switch (font.bCharSet) {
        case CharSet::ShiftJis: return TextParsing::ShiftJis;
        case CharSet::Hangul:
        case CharSet::Gb2312: return TextParsing::LeadFrom21;
        case CharSet::Big5: return TextParsing::LeadFrom80;
        default: return TextParsing::OneByte;
    }
}

// Characters per inch of a fixed-pitch font.
f32 PitchOf(u16 points) {
    constexpr f64 kPitchAtOnePoint = 140;
    return static_cast<f32>(kPitchAtOnePoint / std::max<u16>(points, 1));
}

}  // namespace

void CPcl5ePrinter::SetTextParsingMethod(const FontInfo& font) {
    PutEscape("&t#P", TextParsingOf(font));
}

bool CPcl5ePrinter::SelectDeviceFont(const FontInfo& font, const FontSelection& selection) {
    CDownloadFont& entry = FindOrAddFont(font);
    // One device font may serve two character sets, whose bytes the printer has to read differently.
    const bool newValues = AnyOf(Update(m_Page.fPointSize, selection.points), Update(m_Page.nStyle, selection.style),
                                 Update(m_Page.nWeight, selection.weight), Update(m_Page.nEscapement, font.nEscapement),
                                 Update(m_Page.nTextParsing, TextParsingOf(font)));
    if (SelectFont(entry) && !newValues) return false;

    PutFontCharacteristics(font, selection);
    SetTextParsingMethod(font);
    SelectSymbolSet(font.bCharSet == CharSet::Arabic ? kArabicSymbolSet : selection.symbolSet);
    if (!font.IsNumberedDeviceFont()) {
        PutEscape("(#X", GetSoftFontID(entry));
        return true;
    }

    const std::optional<DeviceFontEntry> deviceFont =
        m_pHost ? DeviceFontOf(*m_pHost, font.dwDeviceFont) : std::nullopt;
    if (!deviceFont) return true;
    PutEscape("(s#T", deviceFont->typeface);
    const bool turnedByPrintDirection = font.IsShiftJis() && std::abs(font.EscapementDegrees()) == 90;
    if (font.nEscapement != 0 && !turnedByPrintDirection) GLDefineLabelFont(font, selection, deviceFont->typeface);
    return true;
}

void CPcl5ePrinter::PutFontCharacteristics(const FontInfo& font, const FontSelection& selection) {
    const bool substitutedJapanese = font.IsShiftJis() && m_pHost && SubstitutesDeviceFonts(*m_pHost);
    // A bitmap font has one size and one look, and its id says it all.
    if (font.IsBitmapDownload() && !substitutedJapanese) return;

    // Japanese fonts have a fixed pitch and yet go by their height.
    const bool japanese = substitutedJapanese || (font.IsShiftJis() && font.IsDeviceFont());
    PutEscape("(s#P", japanese || font.IsFixedPitch() ? Spacing::Fixed : Spacing::Proportional);
    if (!japanese && font.IsFixedPitch() && font.IsDeviceFont()) {
        PutEscape("(s#H", PitchOf(selection.points));
    } else {
        PutEscape("(s#V", selection.points);
    }
    PutEscape("(s#S", selection.style);
    PutEscape("(s#B", selection.weight);
}

}  // namespace pcl5e
