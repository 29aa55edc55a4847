// The stand-in host's halftoner: stretches a bitmap by nearest neighbour and screens it with an ordered dither.
#pragma once

#include "host/engine.h"

namespace pcl5e::standin {

// Converts the `size` dots of the blit's destination that start `offset` from its top left corner into the top left of
// the target. The screen is anchored to the page, so parts converted apart join without a seam.
// False, with nothing written, for an unknown format and for an area that does not lie within its bitmap.
bool Halftone(const DibConversion& dib, ToneAdjustment tone, Point offset, Size size);

}  // namespace pcl5e::standin
