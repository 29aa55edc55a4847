// The stroke weight and style with which PCL selects a font. They depend on the set of fonts that the model has.
#pragma once

#include <optional>
#include <string>

#include "host/device.h"
#include "host/font.h"
#include "pcl/pcl5e_printer.h"

namespace pcl5e {

// The name of the model's font file, which stands for its set of fonts. Nothing when the model names none.
using FontFileName = std::optional<std::string>;

i16 GetDeviceFontStrokeWeight(const FontInfo& font, const FontFileName& fontFile);
u16 GetDeviceFontStyle(const FontInfo& font, const FontFileName& fontFile);

FontSelection SelectionOf(CApiHostDevice& device, const FontInfo& font, u16 symbolSet);

}  // namespace pcl5e
