// A page to send fills, lines and paths to, with what a printer reads and prints of them.
#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "standin/clip.h"
#include "standin/figure_painter.h"
#include "tests/drawing/drawing_page.h"
#include "tests/harness/page_renderer.h"

namespace pcl5e::test {

using standin::Brush;
using standin::Clip;
using standin::Path;
using standin::Pen;

constexpr ColorRef Gray(u32 level) {
    return level * 0x010101;
}

// A command as it was written, except that the points of PE are spelled out: "PE(<=10,20 5,0)".
inline std::string Spelled(const StreamItem& item) {
    if (item.kind == ItemKind::Escape) {
        return item.name.substr(0, item.name.size() - 1) + std::to_string(static_cast<i64>(item.Number())) +
               item.name.back();
    }
    if (item.name != "PE") return item.bytes.substr(0, item.bytes.find(';'));
    std::ostringstream text;
    const char* separator = "PE(";
    for (const PenStep& step : item.steps) {
        text << std::exchange(separator, " ") << (step.penUp ? "<" : "") << (step.absolute ? "=" : "") << step.x << ','
             << step.y;
    }
    return text.str() + ")";
}

class FigurePage : public testing::Test, public DrawingPage {
protected:
    // The commands with a space between them; with `names`, only those.
    std::string TakeCommands(std::initializer_list<std::string_view> names = {}) {
        std::string text;
        for (const StreamItem& item : TakeStream().items) {
            if (names.size() > 0 && std::find(names.begin(), names.end(), item.name) == names.end()) continue;
            text += (text.empty() ? "" : " ") + Spelled(item);
        }
        return text;
    }

    Dots TakeDots(int width, int height) {
        const Printout printout = PrintFragment(TakeBytes(), {width, height});
        EXPECT_EQ(printout.error, "");
        return printout.pages.empty() ? Dots() : printout.Page();
    }

    standin::FigurePainter paint{*this};
    Brush black;
    Pen pen;
};

}  // namespace pcl5e::test
