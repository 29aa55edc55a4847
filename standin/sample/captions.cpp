// The fonts and places of a test page's lettering.
#include "standin/sample/captions.h"

#include "standin/figure_painter.h"
#include "standin/text_run.h"

namespace pcl5e::standin {

// In a device font, which any PCL printer has, so that the pages can be read where soft fonts are refused.
Captions::Captions(Job& job)
    : m_job(job),
      m_titleFont(job.device.fonts.Create({.family = u"Arial", .points = 22, .bold = true, .resident = true})),
      m_headingFont(job.device.fonts.Create({.family = u"Arial", .points = 11, .bold = true, .resident = true})),
      m_captionFont(job.device.fonts.Create({.family = u"Arial", .points = 8, .resident = true})) {}

void Captions::Title(std::u16string_view title, std::u16string_view subtitle) {
    DrawString(m_job, m_titleFont, {kLeftMargin, 440}, title);
    DrawString(m_job, m_captionFont, {kLeftMargin, 570}, subtitle);
    Brush black;
    FigurePainter(m_job).FillRect(&black, {kLeftMargin, 630, kLeftMargin + kContentWidth - 1, 641});
}

void Captions::Heading(i32 baseline, std::u16string_view text) {
    DrawString(m_job, m_headingFont, {kLeftMargin, baseline}, text);
}

void Captions::Caption(Point middle, std::u16string_view text) {
    DrawString(m_job, m_captionFont, {middle.x - TextWidth(m_captionFont, text) / 2, middle.y}, text);
}

}  // namespace pcl5e::standin
