// The way from the device object to the printer's own fonts. Each call asks the host anew.
#pragma once

#include <optional>

#include "host/device.h"
#include "host/font.h"

namespace pcl5e {

// One entry of the host's table. What the host leaves out of it reads as zero or empty.
struct DeviceFontEntry {
    std::u16string_view faceName;
    u16 typeface = 0;
    u16 symbolSet = 0;
    char spacing = 0;
};

// Whether the job lets the printer's fonts stand in for TrueType faces.
bool SubstitutesDeviceFonts(CApiHostDevice& device);

// Whether the font's number is that of the table's last entry, whose text is printer commands.
bool IsCommandFont(CApiHostDevice& device, const FontInfo& font);

// Counted from 1. Nothing for a number that the table does not have.
std::optional<DeviceFontEntry> DeviceFontOf(CApiHostDevice& device, u32 number);

}  // namespace pcl5e
