// The stand-in's engine is what the drawing tests measure the module with, so it is checked by hand-worked cases.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "standin/brush.h"
#include "standin/engine.h"
#include "standin/path.h"

namespace pcl5e::standin {
namespace {

using testing::ElementsAre;
using Bytes = std::vector<u8>;

// Rows run from the top down. Only an exact kBlack becomes '#', so a dot of another colour,
// however dark, counts as blank. The height sizes the vector, so it must not be negative.
std::vector<std::string> PictureOf(Surface& surface) {
    std::vector<std::string> rows(surface.header.biHeight);
    for (i32 y = 0; y < surface.header.biHeight; ++y) {
        for (i32 x = 0; x < surface.header.biWidth; ++x) rows[y] += surface.GetPixel(x, y) == kBlack ? '#' : '.';
    }
    return rows;
}

i64 InkOf(Surface& surface) {
    i64 dots = 0;
    for (const std::string& row : PictureOf(surface)) dots += std::count(row.begin(), row.end(), '#');
    return dots;
}

// The framework builds a new fixture for each test, so the engine and the brush carry nothing from
// one test to the next. The tests rely on a default-made Brush painting kBlack, the one colour
// that PictureOf sees.
struct StandInEngine : testing::Test {
    // Maps the whole source, from its origin, onto destSize at the target's origin. A negative
    // width or height in destSize asks for a mirrored picture.
    bool Convert(Surface& source, Surface& target, Size destSize) {
        return engine.ConvertToDib(
            {source.Bits(), source.Stride(), source.header.biHeight, source.header.biBitCount, 0, source.colors.data(),
             target.Bits(), target.Stride(), target.header.biHeight, BlitGeometry{{}, source.GetSize(), {}, destSize}},
            {});
    }
    // Options left at their default fill by the even-odd rule.
    bool Fill(Surface& target, Path& path, FillOptions options = {}) {
        FillPathParams block{&target, &black, nullptr, &path, {}, MixOf(Rop2::CopyPen), 0, options};
        return engine.FillPath(&block);
    }
    bool Stroke(Surface& target, Path& path, Pen& pen) {
        StrokePathParams block{&target, nullptr, &path, &pen, {}, 10, MixOf(Rop2::CopyPen)};
        return engine.StrokePath(&block);
    }

    Engine engine;
    Brush black;
};

// 130 sevens exceed the 128 that one run can hold. 0x81 is -127 and repeats 7 for 128 dots' bytes;
// the two sevens left over join the 1 in a literal of three bytes, marked 2; 0xFE is -2 and
// repeats 2 three times.
TEST_F(StandInEngine, PacksRunsAndLiterals) {
    Bytes row(130, 7), out(200);
    row.insert(row.end(), {1, 2, 2, 2});
    out.resize(engine.CompressPackBits(row.data(), 134, out.data()));
    EXPECT_THAT(out, ElementsAre(0x81, 7, 2, 7, 7, 1, 0xFE, 2));
}

TEST_F(StandInEngine, WritesDeltaRowsWithLongOffsetsAndEightBytesAtMost) {
    Bytes seed(400), row(400), out(600);
    // A row equal to its seed takes no bytes at all.
    EXPECT_EQ(engine.CompressDeltaRow(row.data(), seed.data(), 400, out.data()), 0u);
    std::fill_n(row.begin() + 2, 9, 5);
    // The last change ended before byte 11, so this one lies 31 + 255 bytes further on. 31 fills
    // the five offset bits and 255 fills the next byte, so a closing 0 must follow to end the
    // offset.
    row[11 + 31 + 255] = 6;
    out.resize(engine.CompressDeltaRow(row.data(), seed.data(), 400, out.data()));
    // A command byte holds the count less one in its top three bits and the offset in the lower
    // five. 0xE2 is eight bytes at offset 2; the ninth 5 needs a command of its own, 0x00, one
    // byte at offset 0.
    EXPECT_THAT(out, ElementsAre(0xE2, 5, 5, 5, 5, 5, 5, 5, 5, 0x00, 5, 0x1F, 255, 0, 6));
}

TEST_F(StandInEngine, StretchesAndMirrorsEveryDepth) {
    for (const u16 depth : {1, 4, 8, 16, 24, 32}) {
        Surface source({3, 2}, depth), target({6, 2});
        source.SetPixel(0, 0, kBlack);
        ASSERT_TRUE(Convert(source, target, {6, 2}));
        EXPECT_THAT(PictureOf(target), ElementsAre("##....", "......")) << depth;
        // Mirrored both ways, the black corner moves from the top left to the bottom right, still
        // two dots wide.
        ASSERT_TRUE(Convert(source, target, {-6, -2}));
        EXPECT_THAT(PictureOf(target), ElementsAre("......", "....##")) << depth;
        // Three rows do not fit a target of two, and the call must fail.
        EXPECT_FALSE(Convert(source, target, {6, 3}));
    }
}

TEST_F(StandInEngine, InksAsManyDotsAsTheGrayAsks) {
    Surface source({1, 1}, 24), target({16, 16});
    source.SetPixel(0, 0, 0x404040);
    ASSERT_TRUE(Convert(source, target, {16, 16}));
    // 0x40 is 64 of 255, so about 75% of the dots are inked: 256 * (1 - 64 / 255) is 191.7.
    EXPECT_NEAR(InkOf(target), 192, 1);
}

TEST_F(StandInEngine, FillsByEitherRule) {
    Path path;
    // Both rectangles run the same way round, so the inner one has winding number 2. Even-odd
    // leaves it as a hole in columns 2 and 3 of row 1, nonzero fills it. Right and bottom edges
    // are outside: column 5 and row 3 stay blank.
    path.Rectangle({0, 0, 5, 3}).Rectangle({2, 1, 4, 2});
    Surface evenOdd({6, 4}), nonZero({6, 4});
    ASSERT_TRUE(Fill(evenOdd, path) && Fill(nonZero, path, {FillOptions::kNonZeroWinding}));
    EXPECT_THAT(PictureOf(evenOdd), ElementsAre("#####.", "##..#.", "#####.", "......"));
    EXPECT_THAT(PictureOf(nonZero), ElementsAre("#####.", "#####.", "#####.", "......"));
}

TEST_F(StandInEngine, FillsAQuarterPieCounterClockwise) {
    Path path;
    // The pie runs from the rightmost point of the ellipse to its topmost one. Counterclockwise
    // that is the upper right quarter, about 3927 dots; clockwise it would be the other three.
    path.Pie({0, 0, 200, 100}, {200, 50}, {100, 0});
    Surface target({200, 100});
    ASSERT_TRUE(Fill(target, path));
    EXPECT_NEAR(InkOf(target), 3.14159 * 100 * 50 / 4, 15);
    // The count alone would fit any quarter; this dot lies in the upper right one.
    EXPECT_EQ(target.GetPixel(140, 30), kBlack);
}

TEST_F(StandInEngine, StrokesWithJoinsCapsAndDashes) {
    Path corner, line;
    corner.Polyline({{0, 1}, {4, 1}, {4, 4}});
    line.Polyline({{0, 0}, {9, 0}});
    Pen mitred(kBlack, 2, PenStyle::Of(DashStyle::Solid, EndCap::Flat, LineJoin::Miter));
    Pen dashed(kBlack, 1, PenStyle::Of(DashStyle::User, EndCap::Flat));
    dashed.dashes = {3, 1};
    Surface first({6, 5}), second({10, 1});
    ASSERT_TRUE(Stroke(first, corner, mitred) && Stroke(second, line, dashed));
    // A pen of 2 covers one dot on each side of the path, so the line at y = 1 inks rows 0 and 1.
    // The mitre fills the corner out to column 4 of row 0, and the flat cap ends the stroke before
    // row 4.
    EXPECT_THAT(PictureOf(first), ElementsAre("#####.", "#####.", "...##.", "...##.", "......"));
    EXPECT_THAT(PictureOf(second), ElementsAre("###.###.#."));
}

TEST_F(StandInEngine, SurvivesWildGeometry) {
    // The width of this box is 2^32 - 1, which no i32 holds, so the engine must not compute it in
    // 32 bits.
    constexpr Rect kAll{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    Path path;
    path.Rectangle(kAll)
        .Circle(kAll)
        .Arc({5, 5, 5, 5}, {5, 5}, {0, 0})
        .Curves({{0, 0}, {INT32_MAX, 0}, {0, 0}, {0, 0}});
    Pen pen(kBlack, UINT32_MAX, PenStyle::Of(DashStyle::Dot));
    Surface target({40, 40});
    EXPECT_TRUE(Fill(target, path));
    EXPECT_TRUE(Stroke(target, path, pen));
    // The rectangle and the circle both surround the target and cancel by even-odd, so it is the
    // enormous pen that has to ink all 1600 dots.
    EXPECT_EQ(InkOf(target), 40 * 40);
    EXPECT_EQ(engine.CreateTempSurface(&target, {INT32_MAX, INT32_MAX}), nullptr);
}

}  // namespace
}  // namespace pcl5e::standin
