// A started page for text, and what the printer makes of it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "standin/clip.h"
#include "standin/text_run.h"
#include "tests/harness/page_renderer.h"
#include "tests/harness/test_job.h"

namespace pcl5e::test {

using standin::Font;
using standin::FontRequest;
using standin::GlyphImage;
using standin::TextRun;

inline Dots DotsOf(const GlyphImage& image) {
    return {image.record.nWidth, image.record.nHeight, image.bits};
}

class TextPage : public testing::Test {
protected:
    TextPage() {
        job.StartDoc();
        job.StartPage();
    }

    Font& NewFont(const FontRequest& request = {}) { return job.host.fonts.Create(request); }
    void SetOption(TrueTypeOption option) { job.settings.devMode.dmTTOption = static_cast<i16>(option); }
    void ClipText() { job.settings.job.wClipFlags = 1; }

    // The bytes that have reached the host during the run.
    std::string Draw(TextRun& run) {
        const size_t before = job.host.output.size();
        run.Draw(job);
        return job.host.output.substr(before);
    }
    template <class Text>
    std::string Draw(Font& font, Point origin, Text text) {
        TextRun run(font, origin, text);
        return Draw(run);
    }

    // Ends the job. The printer refuses a character of a font that it does not hold.
    Printout Finish() {
        job.EndPage();
        job.EndDoc();
        Printout printout = PrintJob(job.host.output);
        EXPECT_EQ(printout.error, "");
        return printout;
    }

    TestJob job;
};

}  // namespace pcl5e::test
