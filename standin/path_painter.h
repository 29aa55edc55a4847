// Draws paths into a 1-bit surface, as the stand-in host's engine does for a path that the printer cannot take.
// What is drawn is a mask: white paint is white and every other paint black. Clipping is left to the module.
#pragma once

#include "host/drawing_params.h"

namespace pcl5e::standin {

// Each is false when there is no 1-bit surface or no path, or when the path is too much work.
// Without a brush or a pen there is nothing to draw, which is no failure.
bool PaintFill(CApiHostSurface* target, CApiHostPath* path, CApiHostBrush* brush, u32 mix, FillOptions options);
bool PaintStroke(CApiHostSurface* target, CApiHostPath* path, CApiHostPen* pen, u32 mix, f32 miterLimit);

}  // namespace pcl5e::standin
