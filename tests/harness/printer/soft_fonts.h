// Reads the headers and characters of downloaded fonts, bitmap and TrueType.
#pragma once

#include "tests/harness/page_renderer.h"

namespace pcl5e::test::printer {

SoftFont ReadFontHeader(std::string_view header);

// `data` is the first block with the data of all continuation blocks after it.
SoftGlyph ReadCharacter(const SoftFont& font, std::string_view data);

}  // namespace pcl5e::test::printer
