// The TrueType data of one font of the stand-in host, behind both interfaces that hand it out.
// It starts as the installed file's; a test may put anything in its place.
#pragma once

#include <map>

#include "standin/typeface.h"

namespace pcl5e::standin {

class Outlines {
public:
    explicit Outlines(const Typeface& typeface);

    std::vector<TrueTypeTable> tables;
    // Served in place of the file's outlines.
    std::map<u16, std::vector<u8>> glyphs;

    // In the place of the table with that tag, or else at the end.
    void SetTable(u32 tag, std::vector<u8> bytes);
    void RemoveTable(u32 tag);

    // Empty, with no address, when the font has none.
    std::span<const u8> Table(u32 tag) const;
    std::span<const u8> Outline(u16 glyphId) const;

    CApiHostGlyphSet* AsGlyphSet() { return &m_glyphSet; }
    CApiHostFontFile* AsFontFile() { return &m_fontFile; }

private:
    struct GlyphSet : CApiHostGlyphSet {
        explicit GlyphSet(const Outlines& owner);
        const u8* TableBytes(u32 tag, u32* size) const;
        bool TableAt(u32 index, u32* tag, u32* length, u32* checksum) const;
        const u8* OutlineBytes(u16 glyphId, u32* size) const;
        u32 Version() const;
        u32 LargestOutline(const u16* glyphIds, u32 count) const;
        static const Operation* Operations();
        const Outlines& font;
    };

    struct FontFile : CApiHostFontFile {
        explicit FontFile(const Outlines& owner);
        u32 CopyOutline(u16 glyphId, void* buffer) const;
        u32 CopyTable(u32 tag, u32 offset, void* buffer, u32 size) const;
        static const Operation* Operations();
        const Outlines& font;
    };

    const Typeface& m_typeface;
    GlyphSet m_glyphSet{*this};
    FontFile m_fontFile{*this};
};

}  // namespace pcl5e::standin
