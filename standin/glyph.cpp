// Glyph images of the stand-in host and their quarter turns.
#include "standin/glyph.h"

#include "standin/function_table.h"
#include "support/numbers.h"

namespace pcl5e::standin {
namespace {

// A test may describe a glyph that no memory could hold, and give it no bits.
bool HasItsBits(const GlyphImage& image) {
    // The size is worked out in 64 bits, as a huge width or height would overflow 32. A box of 10
    // by 3 needs 2 bytes a row, so exactly 6.
    const GlyphBitmapRecord& box = image.record;
    return box.nWidth > 0 && box.nHeight > 0 &&
           (i64{box.nWidth} + 7) / 8 * box.nHeight == static_cast<i64>(image.bits.size());
}

GlyphImage Turn(const GlyphImage& image, bool anticlockwise) {
    // Without matching bits, Ink would read past the end of the vector, so such an image comes
    // back unturned.
    if (!HasItsBits(image)) return image;
    const GlyphBitmapRecord& box = image.record;
    // Width and height trade places and the box turns about the glyph's position. A 10 by 3 box at
    // (1, -8) lands at (-8, -11) anticlockwise and at (5, 1) clockwise.
    const i32 left = anticlockwise ? box.nOffsetY : ClampToI32(-(i64{box.nOffsetY} + box.nHeight));
    const i32 top = anticlockwise ? ClampToI32(-(i64{box.nOffsetX} + box.nWidth)) : box.nOffsetX;
    GlyphImage turned = GlyphImage::Blank(box.nHeight, box.nWidth, left, top);
    for (i32 y = 0; y < box.nHeight; ++y) {
        for (i32 x = 0; x < box.nWidth; ++x) {
            if (!image.Ink(x, y)) continue;
            turned.SetInk(anticlockwise ? y : box.nHeight - 1 - y, anticlockwise ? box.nWidth - 1 - x : x);
        }
    }
    return turned;
}

}  // namespace

GlyphImage GlyphImage::Blank(i32 width, i32 height, i32 offsetX, i32 offsetY) {
    // Rows are padded to whole bytes and start at zero, so Turn need only set the inked dots.
    return {{{}, offsetX, offsetY, width, height}, std::vector<u8>(static_cast<size_t>((width + 7) / 8) * height)};
}

const HostObject::Operation* Glyph::Table() {
    static const FunctionTable table{Bind<&Glyph::Record>(1), Bind<&Glyph::Dots>(2)};
    return table.Operations();
}

Glyph::Glyph(GlyphImage upright) : CApiHostGlyph(Table()), m_upright(std::move(upright)) {}

const GlyphImage& Glyph::Image(GlyphRotation rotation) {
    if (rotation == GlyphRotation::None) return m_upright;
    // A turn is made once and kept, so one given through SetTurned wins. Map entries do not move,
    // which keeps the pointers from Record and Dots valid when another turn is added.
    if (!m_turned.contains(rotation)) m_turned[rotation] = Turn(m_upright, rotation == GlyphRotation::Forward);
    return m_turned[rotation];
}

}  // namespace pcl5e::standin
