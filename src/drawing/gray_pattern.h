// Grays as a printer without grays shows them: an ordered dither of 16 by 16 dots.
#pragma once

#include <array>

#include "platform/types.h"

namespace pcl5e {

constexpr u16 kGrayPatternSize = 16;

// Rows of two bytes, the leftmost dot in the highest bit, a set bit for ink.
using GrayPattern = std::array<u8, size_t{kGrayPatternSize} * 2>;

// 0 is black, 255 white.
const GrayPattern& MakeGrayPattern(u8 level);

}  // namespace pcl5e
