// The characters of a TrueType soft font that one run needs, gathered and checked before any of them is sent.
#pragma once

#include <span>
#include <vector>

#include "host/font.h"

namespace pcl5e {

class CPcl5ePrinter;

class TrueTypeCharacters {
public:
    // Without the font's file, no composite glyph can be added.
    TrueTypeCharacters(CApiHostGlyphSet& glyphSet, CApiHostFontFile* file) : m_pGlyphSet(&glyphSet), m_pFile(file) {}

    // Adds a glyph under a code of the run, and after it, depth first, all that it is composed of. False when any of
    // them is too large or damaged; the list is then of no use.
    bool Add(u16 code, u16 glyphId);

    bool IsEmpty() const { return m_characters.empty(); }
    // Into the font that the printer is downloading.
    void Download(CPcl5ePrinter& printer) const;

private:
    struct Character {
        u16 code;
        size_t size;
    };

    // What a composite glyph is made of, depth first, each part without a code of its own and sent again for every
    // composite that uses it; the glyph itself first unless it is sent already.
    bool DownloadTrueTypeGlyphTree(std::span<const u8> outline, u16 glyphId, bool isSent);
    bool DownloadTrueTypeGlyph(u16 glyphId, std::span<const u8> outline);
    bool AddCharacter(u16 code, u16 glyphId, std::span<const u8> outline);

    CApiHostGlyphSet* m_pGlyphSet;
    CApiHostFontFile* m_pFile;
    std::vector<Character> m_characters;
    std::vector<u8> m_bytes;  // of all characters, back to back

    // For the glyph being added.
    size_t m_nByteLimit = 0;
};

}  // namespace pcl5e
