// The stand-in host's row compressors. Each writes to `out` and gives the length of what it wrote.
#pragma once

#include "platform/types.h"

namespace pcl5e::standin {

// PCL method 2. At most one byte in 128 is added.
u32 PackBits(const u8* row, u32 length, u8* out);

// PCL method 3. At most one byte in 8 is added; a row that equals its seed gives nothing.
u32 DeltaRow(const u8* row, const u8* seed, u32 length, u8* out);

}  // namespace pcl5e::standin
