// An installed TrueType font file: its tables, its outlines, its metrics and images of its glyphs.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "standin/glyph.h"

struct stbtt_fontinfo;

namespace pcl5e::standin {

struct TrueTypeTable {
    u32 tag;  // this and the checksum in file byte order
    u32 checksum;
    u32 length;
    std::shared_ptr<const std::vector<u8>> bytes;  // null: the font lists the table and does not have it
};

// From design units to device dots: x' = m11 x + m21 y and y' = m12 x + m22 y, with y downward on both sides.
struct GlyphTransform {
    f32 m11, m12, m21, m22;
};

class Typeface {
public:
    // For example "LiberationSans-Regular". Read once; throws std::runtime_error when it is not installed.
    static const Typeface& Installed(const std::string& name);

    explicit Typeface(std::vector<u8> file);
    ~Typeface();

    u32 SfntVersion() const;
    const std::vector<TrueTypeTable>& Tables() const { return m_tables; }
    // Empty for a blank, and for an id that the font does not have.
    std::span<const u8> Outline(u16 glyphId) const;

    u16 GlyphCount() const;
    u16 GlyphId(char16_t character) const;

    // In design units; the descent is positive.
    i32 UnitsPerEm() const;
    i32 Ascent() const;
    i32 Descent() const;
    i32 Advance(u16 glyphId) const;

    // A glyph without ink comes as one blank dot, as it does from Windows.
    GlyphImage Render(u16 glyphId, const GlyphTransform& transform) const;

private:
    std::vector<u8> m_file;
    std::vector<TrueTypeTable> m_tables;
    std::unique_ptr<stbtt_fontinfo> m_pFont;
};

}  // namespace pcl5e::standin
