// The header of a TrueType soft font: the descriptor, and the tables that the printer needs to scale its glyphs.
#pragma once

#include <optional>
#include <vector>

#include "host/font.h"

namespace pcl5e {

// Nothing when the tables are too large for a printer. Without the font's file, its box and PANOSE numbers are 0.
std::optional<std::vector<u8>> BuildTrueTypeHeader(const FontInfo& font, CApiHostGlyphSet& glyphSet,
                                                   CApiHostFontFile* file);

}  // namespace pcl5e
