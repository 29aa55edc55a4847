// The stand-in printer's resident fonts, under the typeface numbers that PCL gives them.
#include "standin/device_fonts.h"

#include "standin/function_table.h"

namespace pcl5e::standin {
namespace {

// Builds the list of resident fonts once and answers the module's questions about a font by its
// index. Each DeviceFontTable starts with a copy of that list, so a change to one table's fonts
// does not reach the others.
constexpr char kProportional = '0';
// PCL computes the number as 19 * 32 plus the letter's code less 64: 608 + 11 = 619 for K.
constexpr u16 kShiftJisSymbolSet = 619;  // 19K

DeviceFont Member(const std::u16string& family, const std::u16string& style, u16 typeface, char spacing) {
    const bool regular = style == u"Regular";
    // Bold Arial gets the face "Arial Bold", while the regular one is plain "Arial".
    DeviceFont font{regular ? family : family + u" " + style, style, typeface};
    font.record.bSpacing = spacing;
    font.record.wStyleFlag = regular ? 0 : 1;
    return font;
}

std::vector<DeviceFont> ListFonts() {
    // The order is part of the contract. The header counts from 1, so its font 3, Arial, stands at
    // index 2.
    std::vector<DeviceFont> fonts{Member(u"Albertus Extra Bold", u"Regular", 4362, kProportional),
                                  Member(u"Albertus Medium", u"Regular", 4362, kProportional)};
    const auto addFamily = [&](const char16_t* family, u16 typeface, char spacing) {
        // Each family adds four fonts in this order, so the three families fill 3 to 14 and Mincho
        // comes at 15.
        for (const char16_t* style : {u"Regular", u"Bold", u"Italic", u"Bold Italic"}) {
            fonts.push_back(Member(family, style, typeface, spacing));
        }
    };
    addFamily(u"Arial", 16602, kProportional);
    addFamily(u"Times New Roman", 16901, kProportional);
    addFamily(u"Courier", 4099, kFixedPitch);
    for (const char16_t* face : {u"Mincho", u"@Mincho"}) {
        fonts.push_back(Member(face, u"Regular", 28752, kFixedPitch));
        // Set after the font is added, because `Member` leaves the default symbol set in place.
        fonts.back().symbolSet = kShiftJisSymbolSet;
    }
    fonts.push_back(Member(std::u16string(kCommandFaceName), u"Regular", 4099, kFixedPitch));
    return fonts;
}

}  // namespace

const std::vector<DeviceFont>& StandardDeviceFonts() {
    static const std::vector<DeviceFont> fonts = ListFonts();
    return fonts;
}

const HostObject::Operation* DeviceFontTable::Table() {
    static const FunctionTable table{Bind<&DeviceFontTable::Count>(1),          Bind<&DeviceFontTable::Record>(3),
                                     Bind<&DeviceFontTable::Style>(5),          Bind<&DeviceFontTable::Face>(6),
                                     Bind<&DeviceFontTable::TypefaceNumber>(9), Bind<&DeviceFontTable::SymbolSet>(13)};
    return table.Operations();
}

DeviceFontTable::DeviceFontTable() : CApiHostFontTable(Table()) {}

}  // namespace pcl5e::standin
