// Reads the host's device-font table within its bounds: a font's number may come from stored printer data.
#include "host/device_fonts.h"

#include "host/records.h"
#include "host/settings.h"

namespace pcl5e {
namespace {

// Reaches the host's font table by way of the settings object. If either is missing the result is
// null, which the callers turn into false or nothing. Font numbers count from 1 and the table's
// getters from 0.
CApiHostFontTable* FontTableOf(CApiHostDevice& device) {
    CApiHostSettings* settings = device.GetSettings();
    return settings ? settings->GetDeviceFontTable() : nullptr;
}

}  // namespace

bool SubstitutesDeviceFonts(CApiHostDevice& device) {
    const DEVMODEW* devMode = DevModeOf(device);
    return devMode && devMode->TrueType() == TrueTypeOption::SubstituteDeviceFont;
}

bool IsCommandFont(CApiHostDevice& device, const FontInfo& font) {
    // Zero must go first: with an empty table it would equal the count below.
    if (font.dwDeviceFont == 0 || font.IsShiftJis()) return false;
    CApiHostFontTable* table = FontTableOf(device);
    return table && font.dwDeviceFont == table->GetCount();
}

std::optional<DeviceFontEntry> DeviceFontOf(CApiHostDevice& device, u32 number) {
    CApiHostFontTable* table = FontTableOf(device);
    // Without the test for 0, the subtraction below would wrap to 0xFFFFFFFF.
    if (!table || number == 0 || number > table->GetCount()) return std::nullopt;

    const u32 index = number - 1;
    DeviceFontEntry font{TextAt(table->GetFaceName(index)), table->GetFontValue(index)};
    if (const u16* symbolSet = table->GetSymbolSet(index)) font.symbolSet = *symbolSet;
    if (const DeviceFontRecord* record = table->GetFontRecord(index)) font.spacing = record->bSpacing;
    return font;
}

}  // namespace pcl5e
