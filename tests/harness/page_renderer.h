// A model of the printer: what a stream puts on paper and leaves in the printer's memory. It refuses what the stream
// reader refuses, damaged raster rows, patterns and fonts, and any use of a pattern, font or character it does not
// hold.
//
// Rasters, rectangle fills and bitmap glyphs are exact to the dot; curves, line ends, built-in shades and hatches,
// outlines and device fonts are good enough to look at. A page is the logical page, upright, one dot to a PCL unit.
// Not modelled: pixel placement, margins, and all that PJL and VERBALINE do but eject a page.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/harness/dots.h"
#include "tests/harness/stream_reader.h"

namespace pcl5e::test {

struct SoftGlyph {
    int dataClass = 0;  // 1 plain bitmap, 2 compressed bitmap, 15 TrueType
    int blocks = 0;     // more than one with continuation blocks
    int left = 0;       // of the bitmap, from the cursor to the right
    int top = 0;        // and upward
    Dots bitmap;
    u16 glyphId = 0;
    std::string outline;  // as in the font file's glyf table
};

struct SoftFont {
    int id = 0;
    bool isHeld = true;  // until it is deleted, replaced or lost in a reset
    bool isTrueType = false;
    std::string name;
    std::string header;
    int resolution = 0;  // of a bitmap font
    int unitsPerEm = 0;  // of a TrueType font
    std::map<std::string, std::string> segments;
    std::map<std::string, std::string> tables;                 // of the GT segment
    std::map<u16, std::shared_ptr<const SoftGlyph>> glyphs;    // by character code
    std::map<u16, std::shared_ptr<const SoftGlyph>> outlines;  // by glyph id, components included
    size_t size = 0;                                           // bytes downloaded
};

// What the stream asked for last; a device font is chosen by these.
struct FontAttributes {
    std::string symbolSet = "10U";
    bool isProportional = false;
    f64 pitch = 10;
    f64 height = 12;
    int style = 0;
    int weight = 0;
    int typeface = 4099;
};

struct PrintedCharacter {
    u16 code = 0;
    size_t page = 0;
    int x = 0;
    int y = 0;
    f64 degrees = 0;  // counterclockwise
    bool isLabel = false;
    FontAttributes attributes;
    std::shared_ptr<const SoftFont> font;  // null, as the glyph is, for a device font
    std::shared_ptr<const SoftGlyph> glyph;
};

struct PrintedPage {
    Dots dots;
    int orientation = 0;
    int resolution = 0;
    bool isEjected = false;  // false for what is left in the printer at the end of the stream
};

struct Printout {
    std::string error;  // empty, or as the stream reader gives it
    Stream stream;
    std::vector<PrintedPage> pages;
    std::vector<PrintedCharacter> characters;
    std::vector<std::shared_ptr<const SoftFont>> fonts;  // in the order of their download, the deleted ones too
    size_t peakFontMemory = 0;

    const Dots& Page(size_t index = 0) const { return pages.at(index).dots; }
};

struct PageOptions {
    // In dots; ink beyond is dropped. With 0 the page is as large as the picture frame, or A4 without one.
    int width = 0;
    int height = 0;
    int resolution = 600;  // of a fragment
};

Printout PrintJob(std::string_view bytes, PageOptions options = {});

// Starts as a page setup leaves the printer: PCL units and HP-GL/2 user units are dots from the top left corner, pen 1
// is selected. Gives at least one page. A cursor move with a sign is relative, as PCL has it, and stops at the edge.
Printout PrintFragment(std::string_view bytes, PageOptions options = {});

}  // namespace pcl5e::test
