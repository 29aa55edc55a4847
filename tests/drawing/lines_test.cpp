// Polylines, and the look that a pen gives a line.
#include "tests/drawing/figure_page.h"

namespace pcl5e::test {
namespace {

// Draws polylines and strokes through the painter and compares the HP-GL/2 commands that come out
// with the expected text. A stroke with the fixture's pen always draws the same short diagonal, so
// that only the pen, the miter limit and the resolution can change its look. What the printer
// already has carries over from one stroke to the next within a test: expected strings hold just
// the commands that changed, and reordering the cases changes them.
class Lines : public FigurePage {
protected:
    // Of a stroke with `pen`.
    std::string Look(std::initializer_list<std::string_view> names) {
        paint.Stroke(Path().Polyline({{0, 0}, {9, 9}}), &pen);
        return TakeCommands(names);
    }
    std::string Dashes() { return Look({"UL", "LT"}); }

    // Both adjustments are cleared because a stroke can write them into the pen, and they would
    // scale the next case. The flags isAdjusted and lacksDashArray are left as they were.
    void UseDashes(std::vector<u32> dashes, u32 width, bool geometric = true) {
        pen.style = PenStyle::Of(DashStyle::User, EndCap::Round, LineJoin::Round, geometric);
        pen.dashes = std::move(dashes);
        pen.width = width;
        pen.adjustWidth = pen.adjustScale = 0;
    }
};

// One dot at 600 dpi is 25.4 / 600 = 0.042333 mm. Points after the first are sent as steps, so
// 110,70 becomes 0,50. A single point makes no line and writes nothing.
TEST_F(Lines, APolylineIsOneDotWide) {
    paint.Lines(&black, {{10, 20}, {110, 20}, {110, 70}});
    EXPECT_EQ(TakeCommands(), "*l1R %1B TR0 MC1,240 SV1,100 PW0.042333,1 IW PE(<=10,20 100,0 0,50 <0,0) %1A");
    paint.Lines(&black, {{10, 20}});
    EXPECT_EQ(TakeCommands(), "");
}

TEST_F(Lines, APolylineIsDrawnOnceBehindEachClipRectangle) {
    // Each edge is cut to 16 bits before the window grows by a dot to the left and above.
    Clip clip{{0, 0, 100, 50}, {0, 50, 65536 + 100, 100}, {-32768, 0x18000, 32768, 200}};
    // Worked edges: 65536 + 100 becomes 100; 32768 wraps to -32768; 0x18000 keeps 0x8000, which is
    // -32768, and the dot above makes it -32769.
    paint.clip = &clip;
    paint.Lines(&black, {{0, 0}, {90, 90}});
    EXPECT_EQ(TakeCommands({"IW", "PE"}),
              "IW-1,-1,100,50 PE(<=0,0 90,90 <0,0) IW-1,49,100,100 PE(<=0,0 90,90 <0,0) "
              "IW-32769,-32769,-32768,200 PE(<=0,0 90,90 <0,0)");

    clip.fails = true;
    paint.Lines(&black, {{0, 0}, {90, 90}});
    EXPECT_EQ(TakeCommands(), "");
}

TEST_F(Lines, OnlyABlackPolylineEndsTheDashesOfTheStrokeBefore) {
    Brush gray(Gray(100));
    // Nothing tells that it is black.
    Brush unrealised;
    unrealised.hasRealization = false;
    pen.style = PenStyle::Of(DashStyle::Dash);
    for (Brush* brush : {&black, static_cast<Brush*>(nullptr), &gray, &unrealised}) {
        // Each pass needs a fresh dashed stroke, or there would be no line type left for the
        // polyline to end.
        Dashes();
        paint.Lines(brush, {{0, 0}, {9, 9}});
        const bool isBlack = brush == &black || brush == nullptr;
        EXPECT_EQ(TakeCommands({"LT", "LA"}), isBlack ? "LT LA1,1,2,1,3,5" : "LA1,1,2,1,3,5");
    }
}

// A width of 600 dots is one inch, 25.4 mm. The miter limit is cut to a whole number, 2.9 to 2,
// and held at 65535 for 1e9.
TEST_F(Lines, EndsJoinsAndWidthFollowThePen) {
    pen.width = 600;
    EXPECT_EQ(Look({"LA", "PW"}), "LA1,4,2,4,3,10 PW25.400000,1");

    pen.style = PenStyle::Of(DashStyle::Solid, EndCap::Square, LineJoin::Bevel);
    pen.width = 65531;
    paint.miterLimit = 1e9F;
    EXPECT_EQ(Look({"LA", "PW"}), "LA1,2,2,5,3,65535 PW0,1");

    pen.style = PenStyle::Of(DashStyle::Solid, EndCap::Flat, LineJoin::Miter);
    pen.width = 3;
    paint.miterLimit = 2.9F;
    settings.devMode.dmPrintQuality = 300;
    EXPECT_EQ(Look({"LA", "PW"}), "LA1,1,2,1,3,2 PW0.254000,1");
}

// The length after LT is the sum of the pattern: 60 + 30 dots at 600 dpi are 3.81 mm. It is left
// out when it equals the last one sent, as for LT3.
TEST_F(Lines, StockDashesAreMeasuredInInchesAndTakeSevenNumbersInTurn) {
    const std::pair<DashStyle, std::string> cases[] = {
        {DashStyle::Dash, "UL1,60,30 LT1,3.810000,1"},
        {DashStyle::Dot, "UL2,15,30 LT2,1.905000"},
        {DashStyle::Alternate, "UL3,15,30 LT3"},
        {DashStyle::InsideFrame, "LT"},
        {static_cast<DashStyle>(9), ""},
        {DashStyle::DashDot, "UL4,60,30,15,30 LT4,5.715000"},
        {DashStyle::DashDotDot, "UL5,60,30,15,30,15,30 LT5,7.620000"},
        {DashStyle::Dot, "UL6,15,30 LT6,1.905000"},
        {DashStyle::Dot, "UL7,15,30 LT7"},
    };
    for (const auto& [style, commands] : cases) {
        pen.style = PenStyle::Of(style);
        EXPECT_EQ(Dashes(), commands);
    }
    // Half the resolution halves the dots, not the length: 22.5 dots at 300 dpi are still 1.905
    // mm, so LT goes without it. After 7 the numbers start again at 1.
    settings.devMode.dmPrintQuality = 300;
    EXPECT_EQ(Dashes(), "UL1,7.500000,15 LT1");
}

// At a width of 8 the empty dash becomes 4 dots, giving a length of 8 dots; at 9 it stays 0.
TEST_F(Lines, APensOwnDashesAreInDotsAndANarrowPensEmptyOnesShow) {
    UseDashes({1, 0, 3}, 8);
    EXPECT_EQ(Dashes(), "UL1,1,4,3 LT1,0.338667,1");
    UseDashes({1, 0, 3}, 9);
    EXPECT_EQ(Dashes(), "UL2,1,0,3 LT2,0.169333");
}

// Of 1000 dashes 20 are kept, together 600 dots or 25.4 mm. A pattern that adds up to nothing is
// solid.
TEST_F(Lines, DashesThatThePrinterWouldRefuseAreCutOrDrawnSolid) {
    UseDashes(std::vector<u32>(1000, 30), 1);
    EXPECT_EQ(Dashes(), "UL1,30,30,30,30,30,30,30,30,30,30,30,30,30,30,30,30,30,30,30,30 LT1,25.400000,1");
    UseDashes({0, 0}, 9);
    EXPECT_EQ(Dashes(), "LT");
    UseDashes({}, 1);
    EXPECT_EQ(Dashes(), "");
    UseDashes({30, 30}, 1);
    // Puts a dashed line type in force, so that the LT that ends it shows in the next stroke.
    Dashes();
    pen.lacksDashArray = true;
    EXPECT_EQ(Dashes(), "LT") << "a count of dashes without the dashes";
}

TEST_F(Lines, TheHostIsAskedToDrawOutTheDashesOfAThinPen) {
    const struct {
        u32 width;
        bool geometric;
        bool isAdjusted;
        u32 dash;
        f32 adjustWidth;
        f32 adjustScale;
    } cases[] = {
        {1, true, false, 5, 0, 2.4F}, {1, true, false, 6, 0, 0},     {2, true, false, 5, 0, 0},
        {1, false, true, 5, 0, 0},    {1, false, false, 6, 2.4F, 4},
    };
    settings.thinLine.emplace().wThinLineLimit = 598;
    std::string dashes;
    for (const auto& c : cases) {
        UseDashes({10, c.dash}, c.width, c.geometric);
        pen.isAdjusted = c.isAdjusted;
        dashes = Look({"UL"});
        // The stroke itself writes the request into the pen, which UseDashes had set to 0.
        EXPECT_EQ(pen.adjustWidth, c.adjustWidth);
        EXPECT_EQ(pen.adjustScale, c.adjustScale);
    }
    // Holds the last case alone: its scale of 4 turns 10,6 into 40,24.
    EXPECT_EQ(dashes, "UL5,40,24");
}

}  // namespace
}  // namespace pcl5e::test
