// The shapes of scalable characters: downloaded TrueType outlines, and an installed face for the device fonts.
#pragma once

#include "tests/harness/page_renderer.h"
#include "tests/harness/printer/shapes.h"

namespace pcl5e::test::printer {

// Draws from the origin with y upward; the unit is the em.
struct GlyphShape {
    Shape shape;
    f64 advance = 0;
};

// A damaged outline, or a component that the printer does not hold, gives no ink.
GlyphShape ShapeOf(const SoftFont& font, const SoftGlyph& glyph);

// Takes the code as Latin-1, whatever the symbol set.
GlyphShape ShapeOf(const FontAttributes& attributes, u16 code);

// The shape on the page for a character whose place, direction and attributes are filled in.
Shape Placed(Shape shape, const PrintedCharacter& character, f64 emInDots);

}  // namespace pcl5e::test::printer
