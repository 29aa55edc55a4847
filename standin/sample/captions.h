// The title, headings and captions of a test page, so that the pages look alike.
#pragma once

#include <string_view>

#include "standin/job.h"

namespace pcl5e::standin {

// The column in which a page's content stands, in dots.
constexpr i32 kLeftMargin = 340;
constexpr i32 kContentWidth = 4080;

class Captions {
public:
    explicit Captions(Job& job);

    // At the top of the page, with a rule below it.
    void Title(std::u16string_view title, std::u16string_view subtitle);
    void Heading(i32 baseline, std::u16string_view text);
    // Centred on the point, which is on the baseline.
    void Caption(Point middle, std::u16string_view text);

private:
    Job& m_job;
    Font& m_titleFont;
    Font& m_headingFont;
    Font& m_captionFont;
};

}  // namespace pcl5e::standin
