// What the command writer remembers of the printer, so that it never sends a value that is already in force.
// Each group's initial values are those that it takes when it is forgotten.
#pragma once

#include <array>
#include <optional>

#include "host/geometry.h"
#include "pcl/codes.h"

namespace pcl5e {

// Stands for a value that the printer may hold or not. Given to a setter, it makes the writer forget the value.
constexpr i32 kUnset = INT32_MIN;
constexpr f32 kUnsetReal = -3.4e38F;
constexpr Point kUnsetPoint{kUnset, kUnset};

// Stores a value in its slot and answers whether the slot held another.
template <class Slot, class Value>
constexpr bool Update(Slot& slot, const Value& value) {
    const auto widened = static_cast<Slot>(value);
    const bool changed = !(slot == widened);
    slot = widened;
    return changed;
}

// Takes every answer as an argument, so that every slot is updated.
template <class... Answers>
bool AnyOf(Answers... answers) {
    return (answers || ...);
}

// Forgotten by a printer reset.
struct PclJobState {
    i32 nCopies = kUnset;
    i32 nDuplex = kUnset;
    bool bVerticalText = false;  // the printer keeps its text path through IN
};

// Forgotten by a printer reset and by HP-GL/2's IN, like the two groups after it.
struct PclPageState {
    i32 nUnit = 300;
    i32 nPaperSource = kUnset;
    i32 nOrientation = kUnset;
    i32 nPrintDirection = kUnset;
    Point cursor = kUnsetPoint;  // the HP-GL/2 pen as well: both count in device dots
    bool bCursorStretched = false;
    f32 fPointSize = kUnsetReal;
    i32 nStyle = kUnset;
    i32 nWeight = kUnset;
    i32 nEscapement = kUnset;
    i32 nTextParsing = kUnset;
    i32 nTextPath = kUnset;
    i32 nRasterRes = kUnset;
    i32 nRasterPresentation = kUnset;
    i32 nCompression = kUnset;
    i32 nRasterHeight = kUnset;
    i32 nRasterWidth = kUnset;
    i32 nPatternType = kUnset;
    i32 nSrcTransparency = kUnset;
    i32 nPatTransparency = kUnset;
    i32 nRop = kUnset;  // shared with HP-GL/2's MC
    i32 nRectWidth = kUnset;
    i32 nRectHeight = kUnset;
    u16 nCurPattern = 0;           // a logical id, which has no command of its own
    i32 nAreaFillId = kUnset;      // the printer id last sent
    i32 nSelPatternId = kUnset;    // the printer id of the pattern selected for text and images
    u16 nSelPatternPrinterId = 0;  // the same, but kept across a change of language, for HP-GL/2 labels
    i32 nPatternRef = kUnset;
    i32 nFrameWidth = kUnset;
    i32 nFrameHeight = kUnset;
    i32 nPixelPlacement = kUnset;
};

struct GLState {
    bool bPenDown = false;
    bool bPolygonMode = false;
    Point polyStart = kUnsetPoint;
    bool bSavedPenDown = false;
    u8 nLineType = kSolidLineType;
    f32 fLinePatternLength = 4.0F;
    LineTypeMode nLineTypeMode = LineTypeMode::Relative;
    GLLineEnd nLineEnd = GLLineEnd::Butt;
    GLLineJoin nLineJoin = GLLineJoin::Mitered;
    u16 nMiterLimit = 5;
    std::array<f32, 2> fPenWidth{0.35F, 0.35F};
    PenWidthUnit nPenWidthUnit = PenWidthUnit::Millimetres;
    i32 nPen = kUnset;
    FillType nFillType = FillType::Solid;
    i32 nFillOption1 = kUnset;
    i32 nFillOption2 = kUnset;
    ScreenType nScreenType = ScreenType::None;
    i32 nScreenOption = kUnset;
    Rect inputWindow{kUnset, kUnset, kUnset, kUnset};
    Point anchor = kUnsetPoint;
    i32 nTransparencyMode = kUnset;
    i32 nCharFillMode = kUnset;
    i32 nCharFillPen = kUnset;
    char cLabelTerminator = kDefaultLabelTerminator;
};

// The last page setup, written and compared by the page start alone.
struct PageSetup {
    std::optional<i32> paper;
    std::optional<i32> orientation;
    std::optional<i32> source;
    std::optional<i32> mediaType;
    std::optional<bool> flip;
};

}  // namespace pcl5e
