// Lays out one run of text as the driver core does, and describes it to the module.
#pragma once

#include "host/text_params.h"
#include "standin/font.h"

namespace pcl5e::standin {

class TextRun {
public:
    // `origin` is the start of the baseline. In a font of glyph indices the characters are translated.
    TextRun(Font& runFont, Point origin, std::u16string_view text);
    // The codes as the module is to get them.
    TextRun(Font& runFont, Point origin, std::vector<u16> runCodes);
    TextRun(const TextRun&) = delete;
    TextRun& operator=(const TextRun&) = delete;

    Font& font;
    std::vector<u16> codes;
    std::vector<u16> glyphIds;
    std::vector<Point> positions;
    Point end;  // where the next run would start
    // Points at the above. It has no target, brush or clip yet.
    TextOutParams params{};
};

// The length of a text's baseline, in dots.
i32 TextWidth(const Font& font, std::u16string_view text);

}  // namespace pcl5e::standin
