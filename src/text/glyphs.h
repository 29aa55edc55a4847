// The host's glyph bitmaps for one run, at the size and in the turn in which the page needs them.
#pragma once

#include <optional>
#include <vector>

#include "drawing/area.h"
#include "host/device.h"
#include "host/font.h"
#include "text/bitmap_1bpp.h"

namespace pcl5e {

struct ScaledGlyph {
    Point offset;  // of the top left corner, from the glyph's position
    Size size;     // never negative

    CApiHostGlyph* pSource;
    Size sourceSize;
    GlyphRotation rotation;

    Area AreaAt(Point position) const;
    // Top row first, each padded to a whole byte. Blank when the host has no bits.
    void GetBits(std::vector<u8>& bits) const;
};

class RunGlyphs {
public:
    // A glyph that is only measured may be turned either way; one that is printed follows the page's orientation.
    enum class Use { Measure, Print };

    RunGlyphs(CApiHostDevice& device, const FontInfo& font, Use use);

    // Nothing when the host has no such glyph, or gives no record of its bitmap.
    std::optional<ScaledGlyph> Find(u16 code) const;

    // On a Japanese system the ideographic space is neither measured nor drawn.
    bool IsPassedOver(u16 code) const { return m_bPassesOverWideSpace && code == u'\u3000'; }

private:
    CApiHostDevice& m_device;
    u32 m_dwFontId;
    bool m_bPassesOverWideSpace;
    f32 m_fScale = 1;
    GlyphRotation m_rotation = GlyphRotation::None;
};

bool WantsRotatedGlyphs(CApiHostDevice& device);

}  // namespace pcl5e
