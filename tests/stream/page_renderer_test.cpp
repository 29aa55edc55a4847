// The printer model against streams and pictures worked out by hand.
#include "tests/harness/page_renderer.h"

#include <gmock/gmock.h>

#include "tests/harness/readable.h"

namespace pcl5e::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// The page is exactly as large as the expected picture. A printer error is reported with EXPECT,
// since ASSERT cannot be used in a function that returns a value.
std::vector<std::string> PictureOf(const std::string& fragment, int width, int height) {
    const Printout printout = PrintFragment(fragment, {width, height});
    EXPECT_EQ(printout.error, "");
    return printout.Page().Picture();
}

// Pattern 1 has ink in every second column.
const std::string kStripes = "\33*c1g13W\x14\0\1\0\0\1\0\2\2\x58\2\x58\x80"s;

// The header is 89 bytes and a checksum, the 90 that the command announces. 0x60 brings the sum of
// the bytes to a multiple of 256, so a change to the header needs a new last byte. The s suffix
// keeps the zero bytes that would otherwise end the literal.
std::string BitmapFont(int id) {
    const std::string header =
        "\0\x48\x10"s + std::string(67, '\0') + "\xFE\0BR\0\0\0\4\2\x58\2\x58\xFF\xFF\0\0\0\0\0"s;
    return "\33*c" + std::to_string(id) + "D\33)s90W" + header + '\x60';
}

// Character "A": 3 by 3 dots, compressed, split in the middle of its data.
const std::string kLetter = "\33*c65E\33(s18W\4\0\16\2\0\0\0\1\0\3\0\3\0\3\0\0\1\0\33*c65E\33(s7W\4\1\1\2\0\0\3"s;

TEST(PrinterModel, DecodesEveryCompressionMethod) {
    // Three rows of 12 dots, one for each method. Method 0 gives F0 FF as it is, method 2 repeats
    // AA twice, and method 3 keeps AA from the row above and replaces its second byte with 50.
    const std::string rows = "\33*p1X\33*r12s3t1A\33*b2W\xF0\xFF\33*b2m2W\xFF\xAA\33*b3m2W\1\x50\33*rC";
    // The first block holds one plain row, C0, and repeats it twice. The second starts from a
    // blank row and not from C0, so its delta of 80 at byte 1 inks one dot alone, at column 1 + 8.
    const std::string blocks = "\33*r4t1A\33*b5m7W\0\0\1\xC0\5\0\2\33*b5W\3\0\2\1\x80\33*rC"s;
    EXPECT_THAT(PictureOf(rows + blocks, 14, 7),
                ElementsAre(".####....####.", ".#.#.#.#.#.#..", ".#.#.#.#..#.#.", ".##...........", ".##...........",
                            ".##...........", ".........#...."));
}

TEST(PrinterModel, CombinesPageSourceAndPatternByTransparencyAndOperation) {
    // The page is ####.... and the source ##..##.., so the eight dots hold every combination with the stripes.
    const std::string start = "\33*c4a1b0P" + kStripes + "\33*v4T";
    // A set bit means white in these operations. 204 copies the source, 184 prints the pattern
    // under the source's ink and keeps the page elsewhere, and 90 is page XOR pattern, which
    // leaves ink where the two agree.
    const std::pair<std::string, std::string> cases[] = {
        {"\33*v0n0O", "#####..."},         {"\33*v0n1O", "#.###..."},          {"\33*v1n0O", "##..#..."},
        {"\33*v1n1O", "#...#..."},         {"\33*v1n1O\33*l204O", "##..##.."}, {"\33*v1n1O\33*l184O", "#.###..."},
        {"\33*v1n1O\33*l90O", "#.#..#.#"},
    };
    for (const auto& [modes, row] : cases) {
        EXPECT_THAT(PictureOf(start + modes + "\33*r8s1t1A\33*b1W\xCC\33*rC", 8, 1), ElementsAre(row))
            << Readable(modes);
    }
}

TEST(PrinterModel, FillsAndStrokesWithinTheWindow) {
    // The window cuts the nine-unit-wide polygon before column 7. Its second subpolygon is a hole
    // under FP0, and the line at y = 4 is one dot wide.
    EXPECT_THAT(PictureOf("\33%1BIW0,0,7,9PA1,0PM;PD9,0,9,3,1,3PM1PU2,1PD4,1,4,2,2,2PM2FP0PW0.04PU0,4PD5,4", 8, 5),
                ElementsAre(".######.", ".#..###.", ".######.", "........", "#####..."));
    // A user unit is two dots across and one dot down, so a radius of 10 gives a box 20 wide and
    // 10 high.
    const Printout wedge = PrintFragment("\33%1BPA40,40SC0,3.386667,0,-1.693333,2WG10,0,90", {80, 80});
    EXPECT_EQ(wedge.Page().InkBounds(), (DotBox{40, 40, 60, 50}));
}

TEST(PrinterModel, PrintsADownloadedCharacterAtTheCursor) {
    // The cursor is at (1, 3); the character's left offset of 1 and top offset of 3 put its first
    // dot at (2, 0). The two blocks join before decoding: one repeated row of one dot, then a row
    // of three.
    const Printout printout = PrintFragment(BitmapFont(7) + kLetter + "\33(7X\33*p1x3YA", {6, 4});
    ASSERT_EQ(printout.error, "");
    EXPECT_THAT(printout.Page().Picture(), ElementsAre("..#...", "..#...", "..###.", "......"));
    EXPECT_EQ(printout.characters.at(0).font->id, 7);
    EXPECT_EQ(printout.characters.at(0).glyph->blocks, 2);
}

TEST(PrinterModel, EjectsAPageOnAFormFeedAndAMarkedPageOnAReset) {
    // The first reset finds no mark and ejects nothing, while the form feed ejects a blank page.
    // The second reset ejects the page with the one dot, and the last has nothing left to eject.
    const Printout printout = PrintJob("\33E\f\33&l1O\33*c720x360Y\33*c1a1b0P\33E\33E");
    ASSERT_EQ(printout.pages.size(), 2U);
    EXPECT_EQ(printout.pages[1].orientation, 1);
    EXPECT_EQ(printout.Page(1).Width(), 300);
    EXPECT_EQ(printout.Page(1).CountInk(), 1U);
}

TEST(PrinterModel, RefusesWhatThePrinterDoesNotHoldOrCannotDecode) {
    const std::string font = BitmapFont(7) + kLetter;
    // Order matters in several cases: a font selected before its download is not held, and neither
    // is one deleted or wiped by a reset. The raster cases break off in the data or before the
    // announced number of rows.
    const std::pair<std::string, std::string> cases[] = {
        {font + "\33(8XA", "holds no font 8"},
        {"\33(7X" + font + "\33*p0XA", "holds no font 7"},
        {font + "\33(7X\33*c2FA", "holds no font 7"},
        {font + "\33E\33(7XA", "holds no font 7"},
        {font + "\33(7XB", "holds no character 66"},
        {font + "\33(s3W\4\1\1", "size is not its data's"},
        {kLetter, "holds no font 0"},
        {kStripes + "\33*c2g1a1b4P", "holds no pattern 2"},
        {"\33%1BFT22,1RR1,1", "holds no pattern 1"},
        {"\33*r8s1t1A\33*b2m2W\5a\33*rC", "ends early"},
        {"\33*r8s2t1A\33*b1Wa\33*rC", "not its height"},
        {"\33*b9W", "less data"},
    };
    for (const auto& [fragment, reason] : cases) {
        EXPECT_THAT(PrintFragment(fragment, {8, 8}).error, HasSubstr(reason)) << Readable(fragment);
    }
}

}  // namespace
}  // namespace pcl5e::test
