// Heights and the aspect ratio of a font, from the host's description.
#include "text/font_metrics.h"

#include <cmath>

#include "host/job_rules.h"
#include "support/numbers.h"

namespace pcl5e {
namespace {

constexpr f64 kPointsPerInch = 72;

constexpr f64 kTolerance = 0.001;
// The host rounds the two scales of a Japanese font apart, which must not cost it its device font.
constexpr f64 kShiftJisTolerance = 0.00239;
// A little more than pi / 180. The mode decision is tuned to this value.
constexpr f64 kRadiansPerDegree = 0.01766;

f64 Magnitude(f32 value) {
    return std::abs(value) <= kTolerance ? 0 : std::abs(value);
}

u16 GetFontHeightDots(const FontInfo& font, i32 resolution) {
    return font.CellHeight() != 0 ? font.CellHeight() : static_cast<u16>(EmHeightDots(font, resolution));
}

}  // namespace

// A device mode may leave the vertical resolution out. The page, and the host's glyphs with it, are then made at the
// print quality, and a font header of no resolution, or a cell of no height, would be wrong for both.
i32 TextResolution(CApiHostDevice& device) {
    const DEVMODEW* devMode = DevModeOf(device);
    return devMode && devMode->dmYResolution > 0 ? devMode->dmYResolution : PrintResolution(device);
}

u16 FontHeightPoints(const FontInfo& font) {
    return static_cast<u16>(TruncateToI32(font.fHeight + 0.5));
}

i32 EmHeightDots(const FontInfo& font, i32 resolution) {
    return TruncateToI32(font.fHeight * static_cast<f32>(resolution) / kPointsPerInch);
}

f32 GetFontAspectRatio(const FontInfo& font, i32 resolution, bool substitutesFonts) {
    const f64 m11 = Magnitude(font.fTransform[0]);
    const f64 m12 = Magnitude(font.fTransform[1]);
    const f64 m21 = Magnitude(font.fTransform[2]);
    const f64 m22 = Magnitude(font.fTransform[3]);

    const bool lenient = !font.IsDeviceFont() && font.nEscapement == 0 && font.IsShiftJis() && substitutesFonts;
    if (m11 != 0 && m22 != 0 && std::abs(m11 - m22) < (lenient ? kShiftJisTolerance : kTolerance)) return 1;
    if (m11 == 0 && m22 == 0 && std::abs(m12 - m21) < kTolerance) return 1;

    const f64 emWidth = m11 / std::cos(font.EscapementDegrees() * kRadiansPerDegree) * font.dwUnitsPerEm;
    const u16 height = GetFontHeightDots(font, resolution);
    return height != 0 ? static_cast<f32>(std::abs(emWidth / height)) : 0;
}

}  // namespace pcl5e
