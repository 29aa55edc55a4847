// The HP-GL/2 side of the printer model.
#include "tests/harness/printer/plotter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "tests/harness/printer/bytes.h"
#include "tests/harness/printer/glyph_shapes.h"

namespace pcl5e::test::printer {
namespace {

// Turns HP-GL/2 commands into painted shapes on the sheet. Run tries the handlers in turn: Trace
// extends the line in m_line, Draw puts down figures and labels, and SetFrame, SetLine and SetInk
// change the state that later drawing reads. FinishLine sends a traced line to the page or, while
// a polygon is open, to m_polygon. Strokes are widened into filled outlines, so all ink ends in
// Fill, which applies the pen, anchor, transparency and window. User coordinates have y upward,
// dots have y downward.
constexpr f64 kPlotterUnitsPerInch = 1016;
constexpr f64 kMillimetresPerInch = 25.4;

// In percent of the pattern's length, for the types 1 to 8.
const std::vector<f64> kLineTypes[] = {{0, 100},
                                       {50, 50},
                                       {70, 30},
                                       {80, 10, 0, 10},
                                       {70, 10, 10, 10},
                                       {50, 10, 10, 10, 10, 10},
                                       {70, 10, 0, 10, 0, 10},
                                       {50, 10, 0, 10, 10, 10, 0, 10}};

Spot Pair(const StreamItem& command, size_t first = 0) {
    return {command.Number(first), command.Number(first + 1)};
}

int Whole(const StreamItem& command, size_t index = 0, int otherwise = 0) {
    return ToDot(command.Number(index, otherwise));
}

// FT and SV number their patterns alike, but for the shade.
Paint PaintOf(const StreamItem& command, int shadeType) {
    Paint paint;
    const int type = Whole(command);
    // The shade type differs by caller: type 10 is a shade for FT but black for SV, where type 1
    // is the shade. The second number goes into patternId whatever the kind.
    paint.pattern = type == shadeType ? PatternKind::Shade
                    : type == 21      ? PatternKind::Hatch
                    : type == 22      ? PatternKind::User
                                      : PatternKind::Black;
    paint.patternId = Whole(command, 1);
    return paint;
}

FontAttributes FontOf(const StreamItem& command) {
    // Starts from the defaults, so an attribute that SD leaves out does not carry over from the
    // font before.
    FontAttributes font;
    for (size_t i = 0; i < command.numbers.size(); i += 2) {
        const int value = Whole(command, i + 1);
        switch (Whole(command, i)) {
            // The number packs digits and letter as 32 * digits + letter - 64: 277 is 8 * 32 + 21,
            // and 21 + 64 is 'U', which gives "8U".
            case 1: font.symbolSet = std::to_string(value / 32) + static_cast<char>(value % 32 + 64); break;
            case 2: font.isProportional = value == 1; break;
            case 3: font.pitch = command.Number(i + 1); break;
            case 4: font.height = command.Number(i + 1); break;
            case 5: font.style = value; break;
            case 6: font.weight = value; break;
            case 7: font.typeface = value; break;
            default: throw Malformed{"an unknown font attribute"};
        }
    }
    return font;
}

}  // namespace

void Plotter::Initialize() {
    m_state = {};
    // P1 starts at the bottom of the frame, as y is counted downward in dots. Pen 0 is selected
    // after this, so drawing is white until SP picks another pen.
    m_state.pen = m_state.anchor = m_state.p1 = {0, m_sheet.FrameInDots().y};
    m_polygon.clear();
    m_sheet.rop = kDefaultRop;
}

void Plotter::ScaleToDots() {
    m_state.pen = m_state.anchor = m_state.p1 = {};
    // Makes a user unit one dot with y downward, like the PCL cursor. At 300 dots per inch the
    // scale is 3.386667, which StepInDots turns back into a factor of 1; the negative y cancels
    // its flip.
    m_state.scale = Spot{1, -1} * (kPlotterUnitsPerInch / m_sheet.resolution);
    m_state.selectedPen = 1;
}

Spot Plotter::StepInDots(Spot user) const {
    // The scale comes with six decimals, which must not pull a whole dot off its place.
    const auto factor = [&](f64 scale) {
        // Five decimals absorb the error: 3.386667 * 300 / 1016 is 1.0000001 and becomes exactly
        // 1.
        return std::round(scale * m_sheet.resolution / kPlotterUnitsPerInch * 1e5) / 1e5;
    };
    return {user.x * factor(m_state.scale.x), -user.y * factor(m_state.scale.y)};
}

// With factors of 1, P1 at (0, 3000) and no user origin, the point (100, 50) lands on dot (100,
// 2950).
Spot Plotter::ToDots(Spot user) const {
    return m_state.p1 + StepInDots(user - m_state.userOrigin);
}

Spot Plotter::ToUser(Spot dots) const {
    const Spot unit = StepInDots({1, 1});
    return m_state.userOrigin + Spot{(dots.x - m_state.p1.x) / unit.x, (dots.y - m_state.p1.y) / unit.y};
}

Contour Plotter::ArcInDots(Spot centre, f64 radius, f64 start, f64 sweep) const {
    // The arc is built in user units and then scaled point by point, so unequal scales in x and y
    // make it an ellipse.
    Contour arc = Arc({}, radius, start, sweep);
    for (Spot& point : arc) point = centre + StepInDots(point);
    return arc;
}

void Plotter::Run(const StreamItem& command) {
    // Moves leave m_line open, so that successive commands form one joined line. Any other command
    // finishes it first, and the line is stroked with the settings it was traced under.
    if (Trace(command)) return;
    FinishLine();
    if (!Draw(command) && !SetFrame(command) && !SetLine(command)) SetInk(command);
}

Contour& Plotter::OpenLine() {
    if (m_line.empty()) m_line.push_back(m_state.pen);
    return m_line;
}

void Plotter::MoveTo(Spot dots) {
    if (m_state.isPenDown) {
        // OpenLine reads the old pen position as the start of a new line, so m_state.pen may
        // change only afterwards.
        OpenLine().push_back(dots);
    } else {
        FinishLine();
    }
    m_state.pen = dots;
}

void Plotter::FinishLine() {
    if (m_line.empty()) return;
    if (m_state.inPolygon) {
        m_polygon.push_back(m_line);
    } else {
        Stroke({m_line});
    }
    m_line.clear();
}

// The commands that move the pen.
bool Plotter::Trace(const StreamItem& command) {
    const std::string& name = command.name;
    if (name == "PE") {
        for (const PenStep& step : command.steps) {
            const Spot user{static_cast<f64>(step.x), static_cast<f64>(step.y)};
            m_state.isPenDown = !step.penUp;
            MoveTo(step.absolute ? ToDots(user) : m_state.pen + StepInDots(user));
        }
    } else if (name == "PA" || name == "PR" || name == "PD" || name == "PU") {
        if (name == "PA" || name == "PR") m_state.isRelative = name == "PR";
        // The pen state is set before the moves, while the coordinates follow the last PA or PR. A
        // PU without coordinates makes no move and so leaves the line open.
        if (name == "PD" || name == "PU") m_state.isPenDown = name == "PD";
        for (size_t i = 0; i < command.numbers.size(); i += 2) {
            MoveTo(m_state.isRelative ? m_state.pen + StepInDots(Pair(command, i)) : ToDots(Pair(command, i)));
        }
    } else if (name == "BZ") {
        Contour curve{m_state.pen};
        for (size_t i = 0; i < command.numbers.size(); i += 6) {
            AddCubic(curve, ToDots(Pair(command, i)), ToDots(Pair(command, i + 2)), ToDots(Pair(command, i + 4)));
        }
        // The first point repeats the pen position; AddSolidStroke drops such duplicates.
        for (const Spot point : curve) MoveTo(point);
    } else if (name == "AA") {
        // Radius and start angle come from the pen's place around the centre, measured in user
        // units, so the arc begins at the pen.
        const Spot spoke = ToUser(m_state.pen) - Pair(command);
        const f64 start = std::atan2(spoke.y, spoke.x) / kRadiansPerDegree;
        for (const Spot point :
             ArcInDots(ToDots(Pair(command)), std::hypot(spoke.x, spoke.y), start, command.Number(2))) {
            MoveTo(point);
        }
    } else if (name == "PM") {
        // PM belongs to Trace because closing a contour needs m_line still open, and Run would
        // finish it before Draw.
        SetPolygonMode(Whole(command));
    } else {
        return false;
    }
    return true;
}

void Plotter::SetPolygonMode(int mode) {
    if (mode != 0 && !m_state.inPolygon) return;
    if (mode != 0 && !m_line.empty()) MoveTo(Spot(m_line.front()));
    // Must come before inPolygon changes: a line traced before PM0 is stroked on the page, while
    // one ended by PM1 or PM2 goes into the buffer.
    FinishLine();
    if (mode == 0) {
        m_polygon.clear();
        m_state.wasPenDown = m_state.isPenDown;
    }
    if (mode == 2) m_state.isPenDown = m_state.wasPenDown;
    m_state.inPolygon = mode != 2;
}

// The commands that put ink down at once. Wedges and rectangles pass through the polygon buffer.
bool Plotter::Draw(const StreamItem& command) {
    const std::string& name = command.name;
    const Spot pen = m_state.pen;
    if (name == "WG" || name == "EW") {
        Contour wedge = ArcInDots(pen, command.Number(), command.Number(1), command.Number(2));
        // A partial sweep is closed through the centre. A full circle gets no spokes, which EW
        // would otherwise draw.
        if (std::abs(command.Number(2)) < 360) wedge.insert(wedge.end(), {pen, wedge.front()});
        // Replaces the buffer, so a later EP outlines this figure.
        m_polygon = {wedge};
    } else if (name == "RA" || name == "RR") {
        const Spot corner = name == "RA" ? ToDots(Pair(command)) : pen + StepInDots(Pair(command));
        m_polygon = {{pen, {corner.x, pen.y}, corner, {pen.x, corner.y}, pen}};
    } else if (name == "CI") {
        // Passes through m_line rather than the buffer, so a circle is stroked whether the pen is
        // up or down, or joins an open polygon.
        m_line = ArcInDots(pen, command.Number(), 0, 360);
        FinishLine();
        return true;
    } else if (name == "LB") {
        Label(command.text);
        return true;
    } else if (name != "FP" && name != "EP") {
        return false;
    }
    Require(!m_state.inPolygon, "a figure drawn while a polygon is open");
    if (name == "EP" || name == "EW") {
        Stroke(m_polygon);
    } else {
        // FP1 fills by winding, so an inner contour that turns like the outer one is filled too;
        // otherwise it stays a hole.
        Fill(m_polygon, name == "FP" && Whole(command) == 1, m_state.fill);
    }
    return true;
}

bool Plotter::SetFrame(const StreamItem& command) {
    const std::string& name = command.name;
    const bool resets = command.numbers.empty();
    if (name == "IN" || name == "DF") {
        Initialize();
    } else if (name == "IR") {
        const Spot frame = m_sheet.FrameInDots();
        // Percentages count from the bottom left: 25,25 of a frame of 2000 by 3000 dots gives
        // (500, 2250).
        m_state.p1 = {frame.x * command.Number() / 100, frame.y * (1 - command.Number(1) / 100)};
    } else if (name == "SC") {
        Require(resets || Whole(command, 4) == 2, "a scaling other than by factors");
        m_state.userOrigin = {command.Number(0), command.Number(2)};
        m_state.scale = {command.Number(1, 1), command.Number(3, 1)};
        Require(m_state.scale.x != 0 && m_state.scale.y != 0, "a scale of zero");
    } else if (name == "AC") {
        m_state.anchor = ToDots(Pair(command));
    } else if (name == "IW") {
        const Spot a = ToDots(Pair(command));
        const Spot b = ToDots(Pair(command, 2));
        // The corners may come in any order and y is flipped, so both axes are sorted. The window
        // is kept in dots and does not follow a later SC.
        m_state.window = resets ? kEverywhere
                                : DotBox{ToDot(std::min(a.x, b.x)), ToDot(std::min(a.y, b.y)),
                                         ToDot(std::max(a.x, b.x)), ToDot(std::max(a.y, b.y))};
    } else {
        return false;
    }
    return true;
}

bool Plotter::SetLine(const StreamItem& command) {
    const std::string& name = command.name;
    if (name == "PW") {
        for (const int pen : {0, 1}) {
            // A missing pen number falls back to the loop's own pen, so PW0.5 sets both widths and
            // PW0.5,1 sets that of pen 1.
            if (Whole(command, 1, pen) == pen) m_state.penWidths[pen] = command.Number(0, 0.35);
        }
    } else if (name == "WU") {
        Require(Whole(command) == 0, "pen widths other than in millimetres");
    } else if (name == "LA") {
        if (command.numbers.empty()) m_state.line = {};
        for (size_t i = 0; i < command.numbers.size(); i += 2) {
            if (Whole(command, i) == 1) m_state.line.end = Whole(command, i + 1);
            if (Whole(command, i) == 2) m_state.line.join = Whole(command, i + 1);
            if (Whole(command, i) == 3) m_state.line.miterLimit = command.Number(i + 1);
        }
    } else if (name == "LT") {
        // The sign is dropped, so -2 dashes like 2. Omitted length and unit keep their earlier
        // values.
        m_state.lineType = command.numbers.empty() ? std::nullopt : std::optional(std::abs(Whole(command)));
        m_state.lineTypeLength = command.Number(1, m_state.lineTypeLength);
        m_state.isLengthInMillimetres = Whole(command, 2, m_state.isLengthInMillimetres) == 1;
    } else if (name == "UL") {
        // Erasing first means that UL with a type alone brings back the built-in pattern.
        m_state.userLineTypes.erase(Whole(command));
        if (command.numbers.size() > 1) {
            m_state.userLineTypes[Whole(command)].assign(command.numbers.begin() + 1, command.numbers.end());
        }
    } else {
        return false;
    }
    return true;
}

void Plotter::SetInk(const StreamItem& command) {
    const std::string& name = command.name;
    // Any pen but 0 becomes 1, which keeps the index into penWidths in range.
    if (name == "SP") m_state.selectedPen = Whole(command) != 0;
    if (name == "FT") m_state.fill = PaintOf(command, 10);
    if (name == "SV") m_state.screen = PaintOf(command, 1);
    if (name == "TR") m_state.isOpaque = Whole(command, 0, 1) == 0;
    if (name == "MC") m_sheet.rop = Whole(command) == 0 ? kDefaultRop : Whole(command, 1, 168);
    if (name == "CF") m_state.fillsCharacters = Whole(command) >= 2;
    if (name == "SD") m_state.font = FontOf(command);
    if (name == "DI") m_state.labelDegrees = std::atan2(command.Number(1), command.Number(0, 1)) / kRadiansPerDegree;
}

std::vector<f64> Plotter::Dashes() const {
    const int type = m_state.lineType.value_or(0);
    if (type < 1 || type > 8) return {};
    const auto user = m_state.userLineTypes.find(type);
    std::vector<f64> dashes = user != m_state.userLineTypes.end() ? user->second : kLineTypes[type - 1];
    const Spot frame = m_sheet.FrameInDots();
    const f64 unit =
        m_state.isLengthInMillimetres ? m_sheet.resolution / kMillimetresPerInch : std::hypot(frame.x, frame.y) / 100;
    const f64 sum = std::accumulate(dashes.begin(), dashes.end(), 0.0);
    if (sum <= 0) return {};
    // A part shorter than a dot is raised to one dot, so a zero entry prints as a point. At 600
    // dots per inch, type 2 with a length of 4 mm spans 94.5 dots, 47.2 for each half.
    for (f64& dash : dashes) dash = std::max(1.0, dash / sum * m_state.lineTypeLength * unit);
    return dashes;
}

void Plotter::Stroke(const Shape& lines) {
    LineStyle style = m_state.line;
    // Whole dots, at least one: 0.35 mm at 300 dots per inch is 4.13 and becomes 4.
    style.width =
        std::max(1.0, std::round(m_state.penWidths[m_state.selectedPen] * m_sheet.resolution / kMillimetresPerInch));
    style.dashes = Dashes();
    Shape shape;
    for (const Contour& line : lines) AddStroke(shape, line, style);
    // The pieces of all lines are painted in one go by winding, so overlaps count as a single
    // area.
    Fill(shape, true, m_state.screen);
}

void Plotter::Fill(const Shape& shape, bool nonZero, Paint paint) {
    if (m_state.selectedPen == 0) paint.pattern = PatternKind::White;
    paint.origin = m_state.anchor;
    paint.opaquePattern = m_state.isOpaque;
    m_sheet.PaintShape(shape, nonZero, paint, m_state.window);
}

void Plotter::Label(std::string_view text) {
    const f64 em = m_state.font.height * m_sheet.resolution / 72;
    const f64 angle = m_state.labelDegrees * kRadiansPerDegree;
    for (const char byte : text) {
        PrintedCharacter character;
        character.code = static_cast<u8>(byte);
        // The page in progress is not in the list yet, so the list's size is its index.
        character.page = m_printout.pages.size();
        character.x = ToDot(m_state.pen.x);
        character.y = ToDot(m_state.pen.y);
        character.degrees = m_state.labelDegrees;
        character.isLabel = true;
        character.attributes = m_state.font;
        const GlyphShape glyph = ShapeOf(m_state.font, character.code);
        Fill(Placed(glyph.shape, character, em), true, m_state.fillsCharacters ? m_state.fill : Paint{});
        // The pen keeps its fraction while the recorded place is rounded, so rounding does not
        // build up along the label. At 90 degrees an advance of 0.5 with an em of 50 moves the pen
        // 25 dots up.
        m_state.pen = m_state.pen + Spot{std::cos(angle), -std::sin(angle)} * (glyph.advance * em);
        m_printout.characters.push_back(std::move(character));
    }
}

}  // namespace pcl5e::test::printer
