// Drawing into a bitmap of the system, for the one sheet that the module designs itself.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/char_set.h"
#include "platform/types.h"

namespace pcl5e::platform {

// Everything is in pixels from the top left corner. Nothing reports a failure: what cannot be drawn is left out.
class Canvas {
public:
    struct Position {
        i32 x;
        i32 y;
    };

    // Without its right and bottom edges.
    struct Area {
        i32 left;
        i32 top;
        i32 right;
        i32 bottom;
    };

    struct Font {
        std::string_view face;
        CharSet charSet;
        i32 height;  // of the character cell
        bool bold;
    };

    // Narrow text goes to the system's ANSI functions, which are all that the ANSI platform has.
    using Text = std::variant<std::string, std::u16string>;

    // The bitmap stays its owner's, and its bits hold the drawing once the canvas is gone.
    static std::unique_ptr<Canvas> OnBitmap(void* bitmapHandle);
    virtual ~Canvas() = default;

    virtual void FillBlack(const Area& area) = 0;
    // White, with a black outline.
    virtual void DrawBox(const Area& area, i32 outlineWidth) = 0;
    // Without an outline, in a gray from 0 (black) to 255 (white).
    virtual void FillPolygon(std::span<const Position> corners, u8 gray) = 0;

    // One line, black on white. It is centred between the top and bottom of an area and may reach beyond it.
    virtual void DrawCentredText(const Text& text, const Font& font, const Area& area) = 0;
    virtual void DrawRightToLeftText(const Text& text, const Font& font, const Area& area) = 0;
    virtual void DrawTextAt(const Text& text, const Font& font, Position topLeft) = 0;
};

}  // namespace pcl5e::platform
