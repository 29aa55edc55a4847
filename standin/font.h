// The fonts of the stand-in host: what a document asks for, realised from an installed TrueType font.
//
//     Font& font = device.fonts.Create({.family = u"Liberation Serif", .points = 10, .bold = true});
#pragma once

#include <deque>
#include <optional>
#include <unordered_map>

#include "standin/outlines.h"

namespace pcl5e::standin {

// The character whose advance is the width of a font's cell.
constexpr char16_t kCellCharacter = u'n';

struct FontRequest {
    // "Liberation Serif" and "Times New Roman" are drawn with serifs, "Liberation Mono" and "Courier" at a fixed
    // pitch, and every other family as Liberation Sans.
    std::u16string family = u"Liberation Sans";
    f32 points = 12;
    bool bold = false;
    bool italic = false;
    i32 escapement = 0;     // anticlockwise, in tenths of a degree
    f32 stretch = 1;        // of the width
    bool resident = false;  // the printer's font of that name, one of StandardDeviceFonts()
    bool glyphIndices = false;
    CharSet charSet = CharSet::Ansi;
    i32 resolution = 600;
};

class Font : public CApiHostFont {
public:
    Font(u32 id, const FontRequest& request);

    const Typeface& typeface;
    // What the module is told. Changing it leaves the glyphs and the layout as they were requested.
    FontInfo info{};
    Outlines outlines;
    bool hasGlyphSet = true;
    bool hasFontFile = true;
    // How often the module asked for the font's file.
    u32 fileRequests = 0;

    // The code that stands for a character in a run, and the glyph that stands for a code.
    u16 CodeOf(char16_t character) const { return m_glyphIndices ? typeface.GlyphId(character) : character; }
    u16 GlyphIdOf(u16 code) const { return m_glyphIndices ? code : typeface.GlyphId(code); }
    const GlyphTransform& Transform() const { return m_transform; }

    // Rendered when it is first asked for.
    Glyph* GlyphOf(u16 code);
    // Serves this image in place of the real one; with none, the host has no such glyph.
    void SetGlyph(u16 code, std::optional<GlyphImage> image);

private:
    FontInfo* Info() { return &info; }
    CApiHostFontFile* File() {
        ++fileRequests;
        return hasFontFile ? outlines.AsFontFile() : nullptr;
    }
    CApiHostGlyphSet* GlyphSet() { return hasGlyphSet ? outlines.AsGlyphSet() : nullptr; }
    static const Operation* Table();

    std::u16string m_family;
    std::u16string m_style;
    std::u16string m_face;
    GlyphTransform m_transform;
    bool m_glyphIndices;
    std::unordered_map<u16, std::optional<Glyph>> m_glyphs;
};

// The fonts of one job. They live as long as it does.
class Fonts {
public:
    Font& Create(const FontRequest& request = {});
    CApiHostGlyph* GlyphOf(u32 fontId, u32 code);

private:
    std::deque<Font> m_fonts;
};

}  // namespace pcl5e::standin
