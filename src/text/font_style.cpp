// The resident fonts whose weight or style is not what the run's flags would suggest.
#include "text/font_style.h"

#include "host/records.h"
#include "support/lookup.h"
#include "text/font_metrics.h"

namespace pcl5e {
namespace {

// Works out the weight and style with which a device font is selected. The model's font file
// decides which table of exceptions applies, and the device font's number is looked up there. A
// number that is not listed falls back to the run's flags or, for a weight outside the two files
// named here, to the style name as well. SelectionOf reads the file name once and hands it to both
// lookups, so that weight and style rest on the same set of fonts.
constexpr std::string_view kPlainFontFile = "ZvAgf14.fdf";
constexpr std::string_view kBitmapFontFile = "ZvBitPCL.fdf";

// PCL's stroke weights and styles.
enum Weight : i16 { kLight = -3, kMedium = 0, kSemiBold = 1, kDemiBold = 2, kBold = 3, kExtraBold = 4 };
enum Style : u16 { kUpright = 0, kItalic = 1, kCondensed = 4, kCondensedItalic = 5 };

// The exceptions, by the number of the device font.
constexpr Entry<u32, Weight> kBitmapFileWeights[] = {{25, kBold}, {26, kSemiBold}, {27, kExtraBold}};
// A number means something only together with its file: 25 is bold in the table above and has no
// entry here.
constexpr Entry<u32, Weight> kOtherFileWeights[] = {
    {1, kExtraBold}, {2, kSemiBold},  {18, kBold},  {59, kDemiBold}, {61, kDemiBold},
    {62, kLight},    {63, kDemiBold}, {64, kLight}, {65, kDemiBold},
};

// A kUpright entry is not redundant: it keeps font 29 upright even when the run asks for italic.
constexpr Entry<u32, Style> kBitmapFileStyles[] = {
    {13, kCondensed}, {14, kCondensed}, {15, kCondensedItalic}, {16, kCondensedItalic},
    {25, kCondensed}, {28, kItalic},    {29, kUpright},
};
constexpr Entry<u32, Style> kOtherFileStyles[] = {
    {18, kCondensed}, {19, kItalic},          {31, kUpright},         {41, kCondensed},
    {42, kCondensed}, {43, kCondensedItalic}, {44, kCondensedItalic}, {54, kCondensed},
    {55, kCondensed}, {56, kCondensedItalic}, {57, kCondensedItalic},
};

constexpr std::u16string_view kBoldStyleNames[] = {
    u"Bold", u"Bold Italic", u"Halbfett", u"Kursiv Halbfett", u"Demi", u"Demi Oblique",
};

Weight WeightByStyleName(const FontInfo& font) {
    // Without a style name the answer is medium, even if the font is emboldened.
    if (!font.pwszStyleName) return kMedium;
    return IsListed(font.StyleName(), kBoldStyleNames) || font.IsEmboldened() ? kBold : kMedium;
}

}  // namespace

i16 GetDeviceFontStrokeWeight(const FontInfo& font, const FontFileName& fontFile) {
    const Weight byFlag = font.IsEmboldened() ? kBold : kMedium;
    // Must come before the test for a missing file name, which would make an emboldened Shift-JIS
    // device font medium.
    if (font.IsDeviceFont() && font.IsShiftJis()) return byFlag;
    if (!fontFile) return kMedium;
    // Applies to the weight alone. GetDeviceFontStyle has no such case, so with this file font 18
    // is still condensed while its weight follows the flag.
    if (fontFile == kPlainFontFile) return byFlag;
    // The table wins over the flag: font 26 gets 1, semi-bold, emboldened or not.
    if (fontFile == kBitmapFontFile) return Lookup(kBitmapFileWeights, font.dwDeviceFont).value_or(byFlag);
    return Lookup(kOtherFileWeights, font.dwDeviceFont).value_or(WeightByStyleName(font));
}

u16 GetDeviceFontStyle(const FontInfo& font, const FontFileName& fontFile) {
    if (!fontFile) return kUpright;
    const Style byFlags = font.WantsItalic() ? kItalic : kUpright;
    if (fontFile == kBitmapFontFile) return Lookup(kBitmapFileStyles, font.dwDeviceFont).value_or(byFlags);
    return Lookup(kOtherFileStyles, font.dwDeviceFont).value_or(byFlags);
}

FontSelection SelectionOf(CApiHostDevice& device, const FontInfo& font, u16 symbolSet) {
    FontFileName fontFile;
    // Without a record the name stays unset, which the lookups treat differently from a name that
    // matches neither known file: that one goes to the tables for other files.
    if (const FontFileRecord* record = FontFileOf(device)) fontFile = WideToNarrow(TextOf(record->wszFontFile));
    return {FontHeightPoints(font), symbolSet, GetDeviceFontStyle(font, fontFile),
            GetDeviceFontStrokeWeight(font, fontFile)};
}

}  // namespace pcl5e
