// The HP-GL/2 side of the printer model. Positions are held in dots of the page, so they outlast a change of scale.
#pragma once

#include <map>

#include "tests/harness/printer/sheet.h"

namespace pcl5e::test::printer {

class Plotter {
public:
    Plotter(Sheet& sheet, Printout& printout) : m_sheet(sheet), m_printout(printout) {}

    // As IN does.
    void Initialize();
    void ScaleToDots();
    void Run(const StreamItem& command);
    // Draws the line that the pen has been tracing.
    void FinishLine();

    Spot Pen() const { return m_state.pen; }
    void PlacePen(Spot pen) { m_state.pen = pen; }

private:
    struct State {
        Spot pen;
        bool isPenDown = false;
        bool isRelative = false;
        bool inPolygon = false;
        bool wasPenDown = false;  // before the polygon
        Spot p1;
        Spot userOrigin;
        Spot scale{1, 1};  // plotter units to a user unit
        Spot anchor;
        DotBox window = kEverywhere;
        int selectedPen = 0;
        f64 penWidths[2] = {0.35, 0.35};
        LineStyle line;
        std::optional<int> lineType;
        f64 lineTypeLength = 4;
        bool isLengthInMillimetres = false;
        std::map<int, std::vector<f64>> userLineTypes;
        Paint fill;
        Paint screen;
        bool isOpaque = false;
        bool fillsCharacters = false;
        FontAttributes font;
        f64 labelDegrees = 0;
    };

    Spot StepInDots(Spot user) const;
    Spot ToDots(Spot user) const;
    Spot ToUser(Spot dots) const;
    Contour ArcInDots(Spot centre, f64 radius, f64 start, f64 sweep) const;

    bool Trace(const StreamItem& command);
    bool Draw(const StreamItem& command);
    bool SetFrame(const StreamItem& command);
    bool SetLine(const StreamItem& command);
    void SetInk(const StreamItem& command);

    Contour& OpenLine();
    void MoveTo(Spot dots);
    void SetPolygonMode(int mode);
    std::vector<f64> Dashes() const;
    void Stroke(const Shape& lines);
    void Fill(const Shape& shape, bool nonZero, Paint paint);
    void Label(std::string_view text);

    Sheet& m_sheet;
    Printout& m_printout;
    State m_state;
    Contour m_line;
    Shape m_polygon;
};

}  // namespace pcl5e::test::printer
