// The header of a TrueType soft font: the descriptor, and the tables that the printer needs to scale its glyphs.
#pragma once

#include <span>
#include <vector>

#include "host/font.h"

namespace pcl5e {

class CPcl5ePrinter;

// A table of the font that goes into the header.
struct SentTrueTypeTable {
    u32 tag;  // this and the checksum in file byte order
    u32 checksum;
    std::span<const u8> bytes;
};

// In the font's own order.
std::vector<SentTrueTypeTable> FindSentTables(CApiHostGlyphSet& glyphSet);

// The descriptor and its segments, after the command that announces them. Without the font's file, its box and
// PANOSE numbers are 0.
void SendTrueTypeHeader(CPcl5ePrinter& printer, const FontInfo& font, CApiHostFontFile* file, u32 sfntVersion,
                        std::span<const SentTrueTypeTable> tables);

}  // namespace pcl5e
