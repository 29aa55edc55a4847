// Decodes the rows of a raster graphic: unencoded, PackBits, delta rows and adaptive blocks.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace pcl5e::test::printer {

// Decodes the data of one ESC*b#W into `row`, which holds the row before and keeps its size: a longer row is cut.
// Calls `emit(count)` whenever `row` is to be printed `count` times.
void DecodeRasterData(int mode, std::string_view data, std::vector<u8>& row, const std::function<void(int)>& emit);

}  // namespace pcl5e::test::printer
