// The pictures of the sample job.
#include "standin/sample/pictures.h"

#include <algorithm>
#include <cmath>

namespace pcl5e::standin {
namespace {

// Computes the pictures from formulas: Paint asks a colour function for each pixel, so a picture
// is not tied to one size of surface. Landscape tests the boat first and takes the rest from
// Scenery, which it also samples upside down for the water.
constexpr f64 kShore = 0.68;

// `colorAt(u, v)` is asked for the middle of each pixel; both run from 0 to 1, from the top left.
template <class ColorAt>
void Paint(Surface& surface, ColorAt colorAt) {
    const Size size = surface.GetSize();
    for (i32 y = 0; y < size.cy; ++y) {
        for (i32 x = 0; x < size.cx; ++x) surface.SetPixel(x, y, colorAt((x + 0.5) / size.cx, (y + 0.5) / size.cy));
    }
}

ColorRef Blend(ColorRef from, ColorRef to, f64 share) {
    ColorRef color = 0;
    for (const int low : {0, 8, 16}) {
        // The share is clamped, so callers may pass a slope that runs past either end.
        const f64 level = std::lerp(Bits(from, low, low + 7), Bits(to, low, low + 7), std::clamp(share, 0.0, 1.0));
        color |= static_cast<u32>(std::lround(level)) << low;
    }
    return color;
}

ColorRef Scenery(f64 u, f64 v) {
    const f64 hill = 0.56 + 0.16 * u + 0.015 * std::sin(23 * u);
    const f64 ridge =
        std::min(0.2 + 0.9 * std::abs(u - 0.3), 0.38 + 0.7 * std::abs(u - 0.62)) + 0.012 * std::sin(60 * u);
    const f64 snowLine = 0.31 + 0.02 * std::sin(95 * u);
    // Nearer things are tested first: the hill hides the mountains, and these hide the sky.
    if (v > hill) return Blend(0x285A30, 0x102814, (v - hill) * 8);
    if (v > ridge) return v < snowLine ? 0xFFFAF5 : Blend(0x605050, 0xB4A096, (v - 0.3) * 2.5);
    const f64 fromSun = std::hypot((u - 0.82) * 1.3, v - 0.19);
    return fromSun < 0.08 ? kWhite : Blend(0xE6FAFF, Blend(0xD28C50, 0xFFF0E1, v * 1.8), 0.3 + (fromSun - 0.08) * 6);
}

ColorRef Landscape(f64 u, f64 v) {
    const f64 fromMast = u - 0.74;
    if (v > 0.86 && v < 0.9 && std::abs(fromMast) < 0.1 - (v - 0.86) * 0.7) return 0x101828;
    if (v > 0.58 && v <= 0.86 && std::abs(fromMast) < 0.003) return 0x101828;
    // At v = 0.8 the sails reach 0.075 to the right of the mast and 0.048 to the left.
    if (v < 0.845 && fromMast < (v - 0.58) * 0.34 && -fromMast < (v - 0.64) * 0.3) return kWhite;
    if (v < kShore) return Scenery(u, v);
    // The water squeezes the scenery by 1.6: v = 1 shows what stands at 0.168. The sine shifts
    // each row sideways as a ripple.
    return Blend(Scenery(u + 0.008 * std::sin(170 * v), kShore - (v - kShore) * 1.6), 0xB48250, 0.5);
}

}  // namespace

void PaintLandscape(Surface& surface) {
    Paint(surface, Landscape);
}

void PaintStar(Surface& surface) {
    constexpr int kSpokes = 36;
    Paint(surface, [](f64 u, f64 v) {
        // The sine is positive on 36 wedges of 5 degrees each, with white ones of the same width
        // between.
        const bool onSpoke = std::sin(kSpokes * std::atan2(v - 0.5, u - 0.5)) > 0;
        return onSpoke && std::hypot(u - 0.5, v - 0.5) < 0.5 ? kBlack : kWhite;
    });
}

void PaintGrayRamp(Surface& surface) {
    const f64 steps = surface.GetSize().cx;
    // u * steps - 0.5 is the pixel's column again, so of 16 columns the first gets share 0 and the
    // last 15 / 15 = 1.
    Paint(surface, [&](f64 u, f64) { return Blend(kWhite, kBlack, (u * steps - 0.5) / (steps - 1)); });
}

}  // namespace pcl5e::standin
