// The fonts that live in the stand-in's printer.
#pragma once

#include <string>
#include <vector>

#include "host/font.h"

namespace pcl5e::standin {

struct DeviceFont {
    std::u16string face;  // the family, then the style unless it is "Regular"
    std::u16string style = u"Regular";
    u16 typeface = 0;
    u16 symbolSet = 629;  // 19U, Windows Latin 1
    DeviceFontRecord record{};
};

// 1 and 2 Albertus; 3 Arial, 7 Times New Roman and 11 Courier, each followed by its bold, italic and bold italic;
// 15 Mincho and 16 @Mincho, in Shift-JIS; 17 the command font.
const std::vector<DeviceFont>& StandardDeviceFonts();

class DeviceFontTable : public CApiHostFontTable {
public:
    DeviceFontTable();

    std::vector<DeviceFont> fonts = StandardDeviceFonts();

private:
    // An index outside the table throws, which fails the test that provoked it.
    u32 Count() const { return static_cast<u32>(fonts.size()); }
    const DeviceFontRecord* Record(u32 index) const { return &fonts.at(index).record; }
    const char16_t* Style(u32 index) const { return fonts.at(index).style.c_str(); }
    const char16_t* Face(u32 index) const { return fonts.at(index).face.c_str(); }
    u16 TypefaceNumber(u32 index) const { return fonts.at(index).typeface; }
    const u16* SymbolSet(u32 index) const { return &fonts.at(index).symbolSet; }
    static const Operation* Table();
};

}  // namespace pcl5e::standin
