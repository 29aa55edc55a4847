// The pictures of the sample job, computed so that it needs no files.
#pragma once

#include "standin/surface.h"

namespace pcl5e::standin {

// Each fills the whole surface.

// A sailing boat on a lake before mountains: soft tones, and no symmetry that would hide a mirrored copy.
void PaintLandscape(Surface& surface);
// Spokes that narrow toward the centre, where they show the finest detail that the printer resolves.
void PaintStar(Surface& surface);
// From white on the left to black on the right, a step for each pixel.
void PaintGrayRamp(Surface& surface);

}  // namespace pcl5e::standin
