// The printer's list of the device fonts that stand in for TrueType faces. The driver's settings write it.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "host/font.h"
#include "host/settings.h"

namespace pcl5e {

constexpr std::u16string_view kRegularStyle = u"Regular";

struct FontSubRecord {
    std::u16string trueTypeFace;
    u16 deviceFont = 0;  // counted from 1, and not checked against the device-font table; 0 for none
};

class CFontSubList {
public:
    explicit CFontSubList(CApiHostSettings& settings) : m_settings(settings) {}

    // Empty when the stored value is missing or invalid.
    std::vector<FontSubRecord> GetFontSubData();

private:
    struct DeviceFaceOrder {
        using is_transparent = void;
        bool operator()(std::u16string_view a, std::u16string_view b) const;
    };
    // Each family's name, with the number of its first font, sorted by name.
    using DeviceFaces = std::map<std::u16string, u16, DeviceFaceOrder>;

    std::vector<u8> GetRegData(const char* name);
    std::vector<FontSubRecord> FromRegRecords(std::span<const u8> data);
    DeviceFaces BuildDeviceFontList();
    static bool AddDeviceFont(DeviceFaces& faces, std::u16string_view face, u16 number);
    bool IsBitmapFontModel();
    bool UsePrimaryFontFile();

    CApiHostSettings& m_settings;
};

}  // namespace pcl5e
