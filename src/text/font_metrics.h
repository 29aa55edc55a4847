// The size and proportions of a run's font.
#pragma once

#include "host/device.h"
#include "host/font.h"

namespace pcl5e {

// The resolution at which the host measures and renders glyphs.
i32 TextResolution(CApiHostDevice& device);

// The whole number of points with which the font is selected.
u16 FontHeightPoints(const FontInfo& font);

// From the height in points, whatever the host's cell height.
i32 EmHeightDots(const FontInfo& font, i32 resolution);

// Horizontal to vertical scale: exactly 1 for an undistorted font, which the printer can scale by itself.
f32 GetFontAspectRatio(const FontInfo& font, i32 resolution, bool substitutesFonts);

}  // namespace pcl5e
