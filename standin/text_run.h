// Lays out one run of text as the driver core does, and describes it to the module.
#pragma once

#include "host/text_params.h"
#include "standin/brush.h"
#include "standin/job.h"

namespace pcl5e::standin {

class TextRun {
public:
    // `origin` is the start of the baseline. In a font of glyph indices the characters are translated.
    TextRun(Font& runFont, Point origin, std::u16string_view text);
    // The codes as the module is to get them.
    TextRun(Font& runFont, Point origin, std::vector<u16> runCodes);
    TextRun(const TextRun&) = delete;
    TextRun& operator=(const TextRun&) = delete;

    // The font's description is fresh for every run; the answer is what the module made of it during this one.
    FontInfo Draw(Job& job);

    Font& font;
    Brush brush;
    std::vector<u16> codes;
    std::vector<u16> glyphIds;
    std::vector<Point> positions;
    Point end;  // where the next run would start
    // Points at the above. It has no clip and no background.
    TextOutParams params{};
};

// One run in one colour. Answers where the next would start.
Point DrawString(Job& job, Font& font, Point origin, std::u16string_view text, ColorRef color = kBlack);

// The length of a text's baseline, in dots.
i32 TextWidth(const Font& font, std::u16string_view text);

}  // namespace pcl5e::standin
