// A glyph of the stand-in host as a 1-bit image, upright and in the quarter turns that the module may ask for.
#pragma once

#include <map>
#include <vector>

#include "host/font.h"

namespace pcl5e::standin {

struct GlyphImage {
    GlyphBitmapRecord record{};
    std::vector<u8> bits;

    // Without ink.
    static GlyphImage Blank(i32 width, i32 height, i32 offsetX = 0, i32 offsetY = 0);

    bool Ink(i32 x, i32 y) const { return (bits[ByteOf(x, y)] & (0x80 >> x % 8)) != 0; }
    void SetInk(i32 x, i32 y) { bits[ByteOf(x, y)] |= static_cast<u8>(0x80 >> x % 8); }

private:
    size_t ByteOf(i32 x, i32 y) const { return static_cast<size_t>(y) * ((record.nWidth + 7) / 8) + x / 8; }
};

class Glyph : public CApiHostGlyph {
public:
    explicit Glyph(GlyphImage upright);

    // Forward turns the glyph anticlockwise about its position.
    const GlyphImage& Image(GlyphRotation rotation = GlyphRotation::None);
    // Serves this image for the turn in place of the upright one turned, as a host may that draws each turn apart.
    void SetTurned(GlyphRotation rotation, GlyphImage image) { m_turned[rotation] = std::move(image); }

    // False to have the host give the glyph but no record of its bitmap.
    bool givesRecord = true;

private:
    const GlyphBitmapRecord* Record(GlyphRotation rotation) { return givesRecord ? &Image(rotation).record : nullptr; }
    const u8* Dots(GlyphRotation rotation) { return Image(rotation).bits.data(); }
    static const Operation* Table();

    GlyphImage m_upright;
    std::map<GlyphRotation, GlyphImage> m_turned;
};

}  // namespace pcl5e::standin
