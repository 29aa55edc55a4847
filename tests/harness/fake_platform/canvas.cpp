// A canvas that draws nothing, and writes down in the fake machine what it was asked to draw.
#include "platform/canvas.h"

#include "platform/code_pages.h"
#include "tests/harness/fake_platform/fake_platform.h"

namespace pcl5e::platform {
namespace {

// The leading space lets the pieces of a line be joined without separators.
std::string Shown(Canvas::Position position) {
    return " " + std::to_string(position.x) + "," + std::to_string(position.y);
}

// An area from 0,0 to 100,50 becomes " 0,0 100,50".
std::string Shown(const Canvas::Area& area) {
    return Shown(Canvas::Position{area.left, area.top}) + Shown(Canvas::Position{area.right, area.bottom});
}

// Such as ` Arial/0/250/bold u"Title"`: face, character set, height, and the text as it would be written in code.
std::string Shown(const Canvas::Text& text, const Canvas::Font& font) {
    // The u prefix tells a test which kind of text the caller passed. Wide text is turned into
    // UTF-8, while narrow text keeps its bytes, whatever their code page. Both share the closing
    // quote at the end.
    const auto* wide = std::get_if<std::u16string>(&text);
    return " " + std::string(font.face) + "/" + std::to_string(static_cast<int>(font.charSet)) + "/" +
           std::to_string(font.height) + (font.bold ? "/bold " : " ") +
           (wide ? "u\"" + ToMultiByte(*wide, kUtf8CodePage) : '"' + std::get<std::string>(text)) + '"';
}

// The overrides are private because callers reach them through Canvas.
class RecordingCanvas final : public Canvas {
    void FillBlack(const Area& area) override { Record("black" + Shown(area)); }

    void DrawBox(const Area& area, i32 outlineWidth) override {
        Record("box" + Shown(area) + " outline " + std::to_string(outlineWidth));
    }

    void FillPolygon(std::span<const Position> corners, u8 gray) override {
        std::string line = "gray " + std::to_string(gray);
        // Corners are listed in the order given, so the same polygon begun at another corner gives
        // another line.
        for (const Position& corner : corners) line += Shown(corner);
        Record(line);
    }

    void DrawCentredText(const Text& text, const Font& font, const Area& area) override {
        Record("centred" + Shown(area) + Shown(text, font));
    }

    void DrawRightToLeftText(const Text& text, const Font& font, const Area& area) override {
        Record("right-to-left" + Shown(area) + Shown(text, font));
    }

    void DrawTextAt(const Text& text, const Font& font, Position topLeft) override {
        Record("text" + Shown(topLeft) + Shown(text, font));
    }

    // Lines go to the machine and not into the canvas, so they can still be read after the canvas
    // is destroyed.
    static void Record(const std::string& line) { test::Machine().canvasLines.push_back(line); }
};

}  // namespace

// The handle is ignored, so any value will do. All canvases write to one list, in the order of
// drawing.
std::unique_ptr<Canvas> Canvas::OnBitmap(void* /*bitmapHandle*/) {
    return std::make_unique<RecordingCanvas>();
}

}  // namespace pcl5e::platform
