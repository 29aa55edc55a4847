// Lets one of the printer's own fonts stand in for a TrueType face.
#pragma once

#include "host/device.h"
#include "host/font.h"

namespace pcl5e {

// For a run of characters, not of glyph indices. When the substitution list has the font's face, the font becomes
// that device font, in the style that it asks for.
void SubstituteDeviceFont(CApiHostDevice& device, FontInfo& font);

}  // namespace pcl5e
