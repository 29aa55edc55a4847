// HP-GL/2 commands: their form, their numbers, the polyline encoding and the tracking of the pen.
#include <limits>

#include "tests/harness/stream_reader.h"
#include "tests/pcl/printer_fixture.h"

namespace pcl5e::test {
namespace {

using Points = std::vector<Point>;

// Starts after IN, with nothing pending.
class GlCommands : public PrinterTest {
protected:
    // Initialising sends commands of its own; calling Gl() here throws them away, so a test sees
    // only what it caused.
    GlCommands() {
        printer.GLInitialize();
        Gl();
    }

    // Closes the pending command first, so that its semicolon is part of the text.
    std::string Gl() {
        printer.EndGLCommand();
        return Pcl();
    }
};

TEST_F(GlCommands, OnlyACommandWithoutParametersAndPeNeedASemicolonAndEachSemicolonFlushes) {
    printer.GLPolygonMode(PolygonMode::Begin);
    printer.GLPenDown(Points{{1, 0}});
    printer.GLPenDown(Points{{2, 0}});
    printer.GLPolygonMode(PolygonMode::End);
    printer.GLFillPolygon(FillMethod::EvenOdd);
    printer.GLEdgePolygon();
    printer.GLCircle(5);
    printer.GLFillRectRelative(10, -20);
    printer.GLAnchorCorner(3, -4);
    printer.SetCopies(1);
    // PM2, FP0, CI5 and RR10,-20 are ended by the letters of the next command. PE needs its
    // semicolon because its data may hold any letter, and the last one is due to the change to
    // PCL.
    EXPECT_EQ(Writes(), "PM;|PE=<C1><BF><C1><BF>;|PM2FP0EP;|CI5RR10,-20AC3,-4;|");
    EXPECT_EQ(Pcl(), "<ESC>%1A<ESC>&l1X");
}

// Values that are whole and fit in 32 bits are written as integers; 3e9 does not fit and keeps its
// decimals. Infinity becomes the largest 32-bit integer and NaN becomes 0, since printf would
// write words for them.
TEST_F(GlCommands, ARealIsWholeWhereItCanBeAndNeverAWord) {
    const std::pair<f32, std::string> cases[] = {
        {2.0F, "2"},
        {-3.0F, "-3"},
        {-0.0F, "0"},
        {0.35F, "0.350000"},
        {-0.5F, "-0.500000"},
        {3e9F, "3000000000.000000"},
        {std::numeric_limits<f32>::infinity(), "2147483647"},
        {std::numeric_limits<f32>::quiet_NaN(), "0"},
    };
    for (const auto& [value, text] : cases) {
        printer.GLArcAbsolute({1, 2}, value);
        EXPECT_EQ(Gl(), "AA1,2," + text + ";");
    }
}

// Each number takes 48 characters with its comma, so the four make 192 before the name and the
// type are added.
TEST_F(GlCommands, ACommandLongerThanTheBufferArrivesWhole) {
    const f32 lowest = std::numeric_limits<f32>::lowest();
    const std::string number = "-340282346638528859811704183484516925440.000000,";
    printer.GLScale(ScaleType::PointFactor, lowest, lowest, lowest, lowest);
    EXPECT_EQ(Gl(), "SC" + number + number + number + number + "2;");
}

TEST_F(GlCommands, ListsAndPointsLeaveOnceMoreThan64BytesArePending) {
    printer.GLUserLineType(1, std::vector<f32>(8, 0.5F));
    // "UL1" and seven values of 9 characters make 66 bytes, the first total above 64; with six it
    // was 57. The eighth value is still pending and is closed by the next call.
    EXPECT_EQ(Writes(), "UL1,0.500000,0.500000,0.500000,0.500000,0.500000,0.500000,0.500000|");
    Gl();

    // 3 + 31 * 2 = 65 bytes, where 30 points would make only 63 and stay pending.
    printer.GLPenDown(Points(31, {0, 0}));  // "PE=" and two bytes each
    EXPECT_EQ(host.TakeOutput(), "PE=" + std::string(62, '\xBF') + "|");
}

// A number is doubled, with 1 added if it is negative, and written in base 64 from the lowest
// digit. The last digit has 191 added, the others 63. For 100: 200 = 8 + 3 * 64, giving 71, which
// is G, and 194, which is C2.
TEST_F(GlCommands, PointsAreEncodedInBase64) {
    const std::pair<i32, std::string> cases[] = {
        {0, "<BF>"},    {1, "<C1>"},    {-1, "<C2>"},    {31, "<FD>"},     {32, "?<C0>"},
        {-32, "@<C0>"}, {100, "G<C2>"}, {-100, "H<C2>"}, {4800, "?U<C1>"},
    };
    for (const auto& [x, bytes] : cases) {
        // Makes the pen's place unknown, so that each point is written as an absolute one and not
        // as a step from the last.
        printer.ForgetCursor();
        printer.GLPlotAbsolute(Points{{x, 0}});
        EXPECT_EQ(Gl(), "PE<=" + bytes + "<BF>;");
    }
}

// From 110 to -5 is a step of -115, but after a point off the page the next is absolute. The
// second pen-up adds nothing. Steps are limited to 1073741823 either way, because doubling with
// the sign must still fit in 31 bits.
TEST_F(GlCommands, PointsAreStepsFromThePenUnlessItIsUnknownOrOffThePage) {
    printer.GLPlotAbsolute(Points{{100, 100}});
    printer.GLPenDown(Points{{110, 90}, {-5, 90}});
    printer.GLPlotAbsolute(Points{{7, 8}});
    printer.GLPenUp();
    printer.GLPenUp();
    printer.GLPenUp(Points{{INT32_MAX, 8}, {INT32_MIN, 8}});
    printer.EndGLCommand();

    // The bars mark the ends of the host's writes and are no part of the stream that the reader
    // parses.
    std::erase(host.output, '|');
    const Stream stream = ReadFragment(host.output, Language::HpGl2);
    ASSERT_EQ(stream.Names(), std::vector<std::string>{"PE"});
    const std::vector<PenStep> expected = {
        {100, 100, true, true}, {10, -10}, {-115, 0}, {7, 8, false, true}, {0, 0, true}, {1073741823, 0, true},
        {-1073741823, 0, true},
    };
    EXPECT_EQ(stream.items[0].steps, expected);
}

// The host counts a figure's points in 32 bits; one of more points than 16 bits can count is drawn whole, and the pen
// is left at its last point.
TEST_F(GlCommands, AFigureOfMorePointsThanSixteenBitsCanCountIsDrawnWhole) {
    Points points;
    // 65537 would be 1 in 16 bits. The last step below is a mere {1, 0}, which shows that the pen
    // was followed to x = 65537.
    for (i32 x = 1; x <= 65537; ++x) points.push_back({x, 0});
    printer.GLPenDown(points);
    printer.GLPenDown(Points{{65538, 0}});
    printer.EndGLCommand();

    std::erase(host.output, '|');
    const Stream stream = ReadFragment(host.output, Language::HpGl2);
    ASSERT_EQ(stream.Names(), std::vector<std::string>{"PE"});
    ASSERT_EQ(stream.items[0].steps.size(), 65538U);
    EXPECT_EQ(stream.items[0].steps.front(), (PenStep{1, 0, false, true}));
    EXPECT_EQ(stream.items[0].steps.back(), (PenStep{1, 0}));
}

// The first MoveCursor writes nothing, because the curve ended at 5,6. PCL lifts the pen but
// leaves its place known, so the last plot is a pen-up step of zero.
TEST_F(GlCommands, ThePenGoesDownOnceAndIsUpAgainAfterPcl) {
    printer.GLPenDown();
    printer.GLPenDown();
    printer.GLBezierAbsolute({});  // a curve of no points has no last point for the pen
    printer.GLBezierAbsolute(Points{{1, 2}, {3, 4}, {5, 6}});
    printer.MoveCursor(5, 6);
    printer.MoveCursor(5, 7);
    printer.SetCopies(1);
    printer.MoveCursor(5, 7);
    printer.GLPlotAbsolute(Points{{5, 7}});
    EXPECT_EQ(Gl(), "PD;BZ;BZ1,2,3,4,5,6PA5,7;<ESC>%1A<ESC>&l1X<ESC>%1BPE<<BF><BF>;");
}

// Each subpolygon has its own start. Closing the first returns the pen to 10,10, so the move to
// 11,11 is the step 1,1. Closing the second returns it to 11,11, so the final move writes nothing.
TEST_F(GlCommands, ClosingAPolygonTakesThePenToItsStart) {
    printer.MoveCursor(10, 10);
    printer.GLPolygonMode(PolygonMode::Begin);
    printer.GLPenDown(Points{{11, 10}});
    printer.GLPolygonMode(PolygonMode::NextSubpolygon);
    Gl();
    printer.GLPenUp(Points{{11, 11}});
    printer.GLPenDown(Points{{12, 11}});
    printer.GLPolygonMode(PolygonMode::End);
    printer.GLPenUp();
    printer.MoveCursor(11, 11);
    EXPECT_EQ(Gl(), "PE<<C1><C1><C1><BF>;PM2;");
}

TEST_F(GlCommands, AWindowIsWrittenWhenItChangesAndAlwaysLosesThePen) {
    for (int i = 0; i < 2; ++i) {
        printer.GLResetInputWindow();
        // Written both times although the place is the same: the repeated window is not sent, yet
        // the pen's place is forgotten.
        printer.MoveCursor(1, 1);
    }
    for (int i = 0; i < 2; ++i) {
        printer.GLInputWindow({0, 0, 9, 9});
        printer.MoveCursor(1, 1);
    }
    printer.GLResetInputWindow();
    printer.GLInputWindow({0, 0, 9, 9});
    printer.GLInputWindow({0, 0, 9, 8});
    EXPECT_EQ(Gl(), "IW;PA1,1PA1,1IW0,0,9,9PA1,1PA1,1IW;IW0,0,9,9IW0,0,9,8;");
}

TEST_F(GlCommands, ThePrintersDefaultsAreNotSent) {
    printer.GLLineType(kSolidLineType);
    printer.GLLineAttributes(GLLineEnd::Butt, GLLineJoin::Mitered, 5);
    printer.GLPenWidth(GLPen::Black, 0.35F);
    printer.GLPenWidthUnit(PenWidthUnit::Millimetres);
    printer.GLScreenedVectors(ScreenType::None, 7);
    EXPECT_EQ(Gl(), "");
}

// The mode and the length are each left off when they are as last sent, and LT4 shows that both
// survive a change to solid. LA is a list of number and value pairs with the changed ones only.
// Each pen has its own width, so setting the white one does not cause the black one to be sent
// again.
TEST_F(GlCommands, LineCommandsCarryOnlyWhatChanged) {
    printer.GLLineType(3, LineTypeMode::Absolute, 2.5F);
    printer.GLLineType(3, LineTypeMode::Absolute, 2.5F);
    printer.GLLineType(3, LineTypeMode::Absolute, 3);
    printer.GLLineType(kSolidLineType);
    printer.GLLineType(kSolidLineType);
    printer.GLLineType(4, LineTypeMode::Absolute, 3);
    EXPECT_EQ(Gl(), "LT3,2.500000,1LT3,3LT;LT4;");

    printer.GLLineAttributes(GLLineEnd::Square, GLLineJoin::Mitered, 6);
    printer.GLLineAttributes(GLLineEnd::Square, GLLineJoin::Round, 6);
    printer.GLPenWidth(GLPen::Black, 0.5F);
    printer.GLPenWidth(GLPen::White, 0.5F);
    printer.GLPenWidth(GLPen::Black, 0.5F);
    EXPECT_EQ(Gl(), "LA1,2,3,6LA2,4PW0.500000,1PW0.500000,0;");
}

TEST_F(GlCommands, FillsAndScreensAreWrittenWhenTheyChange) {
    for (int i = 0; i < 2; ++i) printer.GLFillType(FillType::Solid, 0);
    for (int i = 0; i < 2; ++i) printer.GLFillType(FillType::Hatch, 5, 45);
    printer.GLFillType(FillType::Hatch, 5, 90);
    printer.GLFillType(FillType::Shade, 5);
    // The number passed here does not reach the printer, which is sent 65535 in its place.
    printer.GLFillType(FillType::UserPattern, 200);
    for (int i = 0; i < 2; ++i) printer.GLScreenedVectors(ScreenType::Shade, 100);
    printer.GLScreenedVectors(ScreenType::None, 0);
    printer.GLScreenedVectors(ScreenType::Shade, 100);
    EXPECT_EQ(Gl(), "FT1,0FT3,5,45FT3,5,90FT10,5FT22,65535SV1,100SV0SV1,100;");
}

// The white pen is left off, as in CF1, and so is the mode when it is solid and edged, which
// leaves a bare CF.
TEST_F(GlCommands, CharacterFillLeavesOffWhatThePrinterAssumes) {
    printer.GLCharacterFill(CharacterFill::Filled, GLPen::Black);
    printer.GLCharacterFill(CharacterFill::Edged, GLPen::Black);
    printer.GLCharacterFill(CharacterFill::Edged, GLPen::White);
    printer.GLCharacterFill(CharacterFill::SolidAndEdged, GLPen::White);
    printer.GLCharacterFill(CharacterFill::SolidAndEdged, GLPen::White);
    EXPECT_EQ(Gl(), "CF2CF1,1CF1CF;");
}

// 240 is 0xF0 and 204 is 0xCC, the codes of the two operations. Each is sent once, in the language
// that asks first; the last call does not even change back to HP-GL/2.
TEST_F(GlCommands, BothLanguagesShareTheRasterOperation) {
    printer.GLMergeControl(Rop3::PatternCopy);
    printer.SetLogicalOperation(Rop3::PatternCopy);
    printer.SetLogicalOperation(Rop3::SourceCopy);
    printer.GLMergeControl(Rop3::SourceCopy);
    EXPECT_EQ(Pcl(), "MC1,240;<ESC>%1A<ESC>*l204O");
}

}  // namespace
}  // namespace pcl5e::test
