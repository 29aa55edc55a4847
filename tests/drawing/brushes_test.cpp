// What colours, hatches and bitmap brushes become in the printer.
#include "drawing/gray_pattern.h"
#include "drawing/scale_bitmap.h"
#include "tests/drawing/figure_page.h"

namespace pcl5e::test {
namespace {

using testing::ElementsAre;

struct Pattern {
    Dots dots;
    int dpi = 0;
};

class Brushes : public FigurePage {
protected:
    // The pattern that a fill with the brush downloads.
    Pattern Download(Brush& brush) {
        paint.PatBlt(&brush, {});
        const std::string data = TakeStream().First("*cW").value_or(StreamItem{}).text;
        constexpr size_t kHeaderSize = 12;
        if (data.size() < kHeaderSize) return {};
        const std::vector<u8> bytes(data.begin(), data.end());
        const auto word = [&](size_t at) { return bytes[at] * 256 + bytes[at + 1]; };
        EXPECT_EQ(bytes.size() - kHeaderSize, static_cast<size_t>((word(6) + 7) / 8 * word(4)));
        return {Dots(word(6), word(4), std::span(bytes).subspan(kHeaderSize)), word(8)};
    }

    void SetPatternCell(u16 code) { settings.job.wPatternCell = static_cast<u16>(code << 11); }
};

Dots GrayDots(u8 level) {
    return Dots(16, 16, MakeGrayPattern(level));
}

TEST(GrayPatterns, EachLevelHasOneDotLessThanTheOneBelow) {
    EXPECT_EQ(GrayDots(0).CountInk(), 255U);
    for (u8 level = 1; level < 254; ++level) {
        ASSERT_EQ(GrayDots(level).CountInk(), 255U - level);
    }
    EXPECT_EQ(GrayDots(254).CountInk(), 0U);
    EXPECT_TRUE(GrayDots(178).Ink(2, 10));
    EXPECT_FALSE(GrayDots(179).Ink(2, 10));
    EXPECT_EQ(GrayDots(128).Picture()[0], "..####....####..");
}

TEST_F(Brushes, AColourPrintsAsThePatternOfItsAdjustedGray) {
    const struct {
        ColorRef color;
        i32 brightness;
        i32 contrast;
        u8 level;
    } cases[] = {
        {0x0000FF, 0, 0, 79},    {0x00FF00, 0, 0, 143},
        {0xFF0000, 0, 0, 31},    {kBlack, 50, 0, 63},
        {kBlack, 0, -100, 64},   {kWhite, -50, 0, 191},
        {Gray(100), 0, 100, 72}, {Gray(100), 10, 100, 84},
        {Gray(30), 0, 100, 0},   {Gray(200), INT32_MAX, INT32_MIN, 255},
    };
    for (const auto& c : cases) {
        pdl.SetBrightnessContrast(c.brightness, c.contrast);
        Brush brush(c.color);
        EXPECT_EQ(Download(brush).dots, GrayDots(c.level)) << int{c.level};
    }
}

TEST_F(Brushes, WhiteIsASmallEmptyPatternThatCoversInk) {
    Brush white(kWhite);
    EXPECT_EQ(Download(white).dots, Dots(8, 8));
    // What counts is the level after the adjustment, not whether there is one. A new job has the printer forget the
    // pattern, so that it is sent again.
    StartDoc();
    StartPage();
    pdl.SetBrightnessContrast(10, 100);
    EXPECT_EQ(Download(white).dots, Dots(8, 8));
    pdl.SetBrightnessContrast(0, 0);
    EndPage();
    EndDoc();
    TakeBytes();

    TestJob job;
    standin::FigurePainter painter(job);
    painter.FillRect(&black, {0, 0, 3, 0});
    painter.PatBlt(&white, {1, 0, 2, 0});
    job.PassThrough("");
    EXPECT_THAT(PrintFragment(job.host.output, {4, 1}).Page().Picture(), ElementsAre("#..#"));
}

TEST_F(Brushes, AGrayIsDownloadedOnceAndPrintsTheSameInBothLanguages) {
    Brush gray(Gray(100));
    Brush other(Gray(200));
    paint.PatBlt(&gray, {0, 0, 15, 15});
    paint.PatBlt(&other, {16, 0, 31, 15});
    paint.Fill(Path().Rectangle({30, 14, 50, 34}), &gray);
    const Printout printout = PrintFragment(TakeBytes(), {64, 64});
    EXPECT_EQ(printout.stream.Count("*cW"), 2U);
    EXPECT_EQ(printout.Page().Cut({0, 0, 16, 14}), GrayDots(100).Cut({0, 0, 16, 14}));
    EXPECT_EQ(printout.Page().Cut({32, 16, 48, 32}), GrayDots(100));
}

TEST_F(Brushes, ABrushThatCannotBeRealisedLeavesTheFill) {
    Brush unrealised;
    unrealised.hasRealization = false;
    Brush unknown;
    unknown.info.type = static_cast<BrushType>(1);
    Brush hatch(Hatch::Cross);
    hatch.canRenderHatch = false;
    Brush lostHatch(Hatch::Cross);
    lostHatch.givesRenderedHatch = false;
    standin::Surface nothing;
    Brush empty(nothing);
    // Wider than a pattern's header can say.
    standin::Surface wide({65'536, 1});
    Brush tooWide(wide);

    paint.PatBlt(nullptr, {});
    EXPECT_EQ(TakeCommands({"*cG", "*cP"}), "*c0P");
    Brush gray(Gray(100));
    Download(gray);
    for (Brush* brush : {&unrealised, &unknown, &hatch, &lostHatch, &empty, &tooWide, static_cast<Brush*>(nullptr)}) {
        paint.PatBlt(brush, {});
        EXPECT_EQ(TakeCommands(), "*c4P");
    }
}

TEST_F(Brushes, APenPaintsWithItsBrushOrElseItsColour) {
    Path line;
    line.Polyline({{0, 0}, {9, 9}});
    Pen gray(Gray(100));
    paint.Stroke(line, &gray);
    gray.brush = &black;
    paint.Stroke(line, &gray);
    EXPECT_EQ(TakeCommands({"*cW", "SV"}), "*c44W SV22,1 SV1,100");
}

TEST_F(Brushes, ThePrintersOwnHatchStandsInOnlyWhereItLooksTheSame) {
    Path square;
    square.Rectangle({0, 0, 9, 9});
    for (u16 index = 0; index < 6; ++index) {
        Brush hatch(static_cast<Hatch>(index));
        (index % 2 ? hatch.allowsDeviceHatch : hatch.isDevicePattern) = true;
        paint.options.bits = index < 3 ? 0 : FillOptions::kOpaqueHatch;
        paint.Fill(square, &hatch);
    }
    EXPECT_EQ(TakeCommands({"*cW", "TR", "FT"}),
              "TR0 TR1 FT21,1 TR0 TR1 FT21,2 TR0 TR1 FT21,4 TR0 FT21,3 FT21,5 FT21,6");

    Brush hatch(Hatch::Cross);
    paint.Fill(square, &hatch);
    EXPECT_EQ(TakeCommands({"*cW", "FT"}), "*c2060W FT22,1");  // rendered at 32 dots, enlarged to 128
    Brush allowed(Hatch::Vertical);
    allowed.allowsDeviceHatch = true;
    paint.backMix = MixOf(Rop2::CopyPen);
    paint.Fill(square, &allowed);
    EXPECT_EQ(TakeCommands({"FT"}), "FT22,2");
}

TEST_F(Brushes, ASmallBitmapIsEnlargedDotForDotTheRightWayUp) {
    standin::Surface bitmap({3, 2}, 24);
    bitmap.SetPixel(0, 0, kBlack);
    bitmap.SetPixel(2, 1, kBlack);
    Brush brush(bitmap);
    SetPatternCell(2);
    EXPECT_THAT(Download(brush).dots.Picture(), ElementsAre("##....", "##....", "....##", "....##"));
}

// A bitmap of a negative height lies top-down in memory. Each pattern is made in a job of its own, whose printer has
// not kept an equal one.
TEST_F(Brushes, ATopDownBitmapPrintsAsItsBottomUpTwin) {
    const auto patternOf = [&](standin::Surface& bitmap) {
        StartDoc();
        StartPage();
        Brush brush(bitmap);
        return Download(brush);
    };
    standin::Surface small({3, -2}, 24);
    small.SetPixel(0, 0, kBlack);
    small.SetPixel(2, 1, kBlack);
    SetPatternCell(2);
    EXPECT_THAT(patternOf(small).dots.Picture(), ElementsAre("##....", "##....", "....##", "....##"));
    SetPatternCell(0);

    const auto isInk = [](i32 x, i32 y) { return y == 0 || (x + 2 * y) % 5 == 0; };
    const struct {
        Size size;
        u16 bitsPerPixel;
    } bitmaps[] = {
        {{3, 2}, 24},   // enlarged here before the host halftones it
        {{20, 17}, 1},  // halftoned by the host straight into the pattern's size
    };
    for (const auto& b : bitmaps) {
        standin::Surface bottomUp(b.size, b.bitsPerPixel);
        standin::Surface topDown({b.size.cx, -b.size.cy}, b.bitsPerPixel);
        for (standin::Surface* bitmap : {&bottomUp, &topDown}) {
            for (i32 y = 0; y < b.size.cy; ++y) {
                for (i32 x = 0; x < b.size.cx; ++x) bitmap->SetPixel(x, y, isInk(x, y) ? kBlack : kWhite);
            }
        }
        const Pattern twin = patternOf(bottomUp);
        const Pattern pattern = patternOf(topDown);
        EXPECT_GT(twin.dots.CountInk(), 0u);
        EXPECT_EQ(pattern.dots, twin.dots) << b.size.cx << " by " << b.size.cy;
        EXPECT_EQ(pattern.dpi, twin.dpi);
    }
}

// A job that names no resolution (0) has its pages at 600 dpi, and its patterns with them.
TEST_F(Brushes, ABitmapGrowsWithTheResolutionAndThePatternCell) {
    const struct {
        i16 printQuality;
        u16 cell;
        bool isDevicePattern;
        bool modelKeepsSize;
        int factor;
        int dpi;
    } cases[] = {
        {600, 0, false, false, 4, 600}, {1200, 1, false, false, 4, 600}, {-4, 7, false, false, 4, 600},
        {300, 0, false, false, 2, 300}, {600, 2, false, false, 2, 600},  {300, 3, false, false, 1, 300},
        {600, 0, true, false, 1, 600},  {600, 0, false, true, 1, 600},   {0, 0, false, false, 4, 600},
    };
    i32 width = 16;
    for (const auto& c : cases) {
        settings.devMode.dmPrintQuality = c.printQuality;
        settings.model.dwModelInfo = c.modelKeepsSize ? 3 : 0;
        SetPatternCell(c.cell);
        standin::Surface bitmap({++width, 16});
        bitmap.SetPixel(1, 0, kBlack);
        Brush brush(bitmap);
        brush.isDevicePattern = c.isDevicePattern;
        const Pattern pattern = Download(brush);
        EXPECT_EQ(pattern.dots.Width(), width * c.factor);
        EXPECT_EQ(pattern.dots.InkBounds(), (DotBox{c.factor, 0, 2 * c.factor, c.factor}));
        EXPECT_EQ(pattern.dpi, c.dpi);
    }

    // The current job settings and model data decide, whatever the first entries of their lists say.
    settings.devMode.dmPrintQuality = 600;
    settings.model.dwModelInfo = 0;
    SetPatternCell(0);
    auto widthOfSixteen = [&, dot = 0]() mutable {
        // Each unlike the last, so that none is taken from the printer's cache.
        standin::Surface bitmap({16, 16});
        bitmap.SetPixel(dot++, 0, kBlack);
        Brush brush(bitmap);
        return Download(brush).dots.Width();
    };
    settings.jobListEntry = settings.job;
    settings.jobListEntry->wPatternCell = 3 << 11;
    EXPECT_EQ(widthOfSixteen(), 64);
    settings.jobListEntry.reset();
    settings.modelListEntry = settings.model;
    settings.modelListEntry->dwModelInfo = 3;
    EXPECT_EQ(widthOfSixteen(), 64);
    settings.modelListEntry.reset();

    // Without the job's records: the coarse cell, at the resolution of a job that names none.
    host.hasSettings = false;
    standin::Surface bitmap({3, 2});
    Brush brush(bitmap);
    const Pattern pattern = Download(brush);
    EXPECT_EQ(std::tuple(pattern.dots.Width(), pattern.dots.Height(), pattern.dpi), std::tuple(12, 8, 600));
}

TEST_F(Brushes, APatternTooLargeForOneDownloadKeepsItsSizeOnPaperAtHalfTheResolution) {
    standin::Surface bitmap({256, 256});
    bitmap.SetPixel(255, 255, kBlack);
    Brush brush(bitmap);
    const Pattern pattern = Download(brush);
    EXPECT_EQ(pattern.dots.InkBounds(), (DotBox{510, 510, 512, 512}));
    EXPECT_EQ(pattern.dpi, 300);

    // Four times as wide and high: a side that the header holds stays, one that it cannot hold is halved.
    const struct {
        i32 width;
        int patternWidth;
        int patternHeight;
        int dpi;
    } strips[] = {
        {10'000, 40'000, 4, 600},  // 20,000 bytes
        {16'384, 32'768, 2, 300},  // 65,536 dots
        {40'000, 40'000, 1, 300},  // 80,000 bytes, then 80,000 dots
    };
    for (const auto& s : strips) {
        standin::Surface strip({s.width, 1});
        Brush wide(strip);
        const Pattern enlarged = Download(wide);
        EXPECT_EQ(enlarged.dots.Width(), s.patternWidth);
        EXPECT_EQ(enlarged.dots.Height(), s.patternHeight);
        EXPECT_EQ(enlarged.dpi, s.dpi);
    }
}

TEST_F(Brushes, ABitmapThatCannotBeHalftonedHasNoInk) {
    standin::Surface bitmap({2, 2});
    bitmap.SetPixel(0, 0, kBlack);
    Brush brush(bitmap);
    host.engine.failsConversions = true;
    EXPECT_EQ(Download(brush).dots, Dots(8, 8));

    host.engine.failsConversions = false;
    bitmap.header.biBitCount = 2;
    SetPatternCell(2);
    EXPECT_EQ(Download(brush).dots, Dots(4, 4));

    bitmap.header.biBitCount = 1;
    bitmap.hasBits = false;
    SetPatternCell(3);
    EXPECT_EQ(Download(brush).dots, Dots(2, 2)) << "a brush that gives no bits";
}

TEST_F(Brushes, BitmapBrushesStillPrintAfterTheirIdsHaveGoneRound) {
    standin::Surface bitmap({1, 1});
    Brush brush(bitmap);
    brush.isDevicePattern = true;
    Download(brush);
    // An id below 101 would go to the printer as it is.
    for (int i = 0; i < 65'450; ++i) paint.FillRects(&brush, {});
    paint.PatBlt(&brush, {});
    EXPECT_EQ(TakeCommands({"*cG", "*cP"}), "*c4P");
}

TEST_F(Brushes, AFillWithoutABrushNamesNoPatternOfTheJobBefore) {
    Brush gray(Gray(100));
    for (Brush* brush : {&gray, static_cast<Brush*>(nullptr)}) {
        StartDoc();
        StartPage();
        paint.PatBlt(brush, {});
        EndPage();
        EndDoc();
    }
    EXPECT_EQ(PrintJob(host.output, {8, 8}).error, "");
}

TEST_F(Brushes, AHatchOfAnyIndexPrintsWithThePatternThatWasSentForIt) {
    Brush hatch(static_cast<Hatch>(16384 + 7));
    paint.PatBlt(&hatch, {});
    EXPECT_EQ(PrintFragment(TakeBytes(), {8, 8}).error, "");
}

TEST(ScaledBitmaps, EveryDepthRepeatsAndDropsWholePixels) {
    const struct {
        u32 bitsPerPixel;
        std::vector<u8> threePixels;
        std::vector<u8> fivePixels;  // the first, the first, the second, the second and the third
    } cases[] = {
        {1, {0b1010'0000}, {0b1100'1000}},
        {4, {0x12, 0x30}, {0x11, 0x22, 0x30}},
        {8, {1, 2, 3}, {1, 1, 2, 2, 3}},
        {16, {1, 2, 3, 4, 5, 6}, {1, 2, 1, 2, 3, 4, 3, 4, 5, 6}},
        {24, {1, 0, 2, 3, 0, 4, 5, 0, 6}, {1, 0, 2, 1, 0, 2, 3, 0, 4, 3, 0, 4, 5, 0, 6}},
        {32, {1, 0, 0, 2, 3, 0, 0, 4, 5, 0, 0, 6}, {1, 0, 0, 2, 1, 0, 0, 2, 3, 0, 0, 4, 3, 0, 0, 4, 5, 0, 0, 6}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScaleBitmapImage({c.threePixels.data(), {3, 1}, 12, c.bitsPerPixel}, {5, 1}), c.fivePixels);
    }
    const u8 column[] = {1, 0, 2, 0, 3, 0, 4, 0};
    EXPECT_THAT(ScaleBitmapImage({column, {1, 4}, 2, 8}, {1, 2}), ElementsAre(1, 3));
}

}  // namespace
}  // namespace pcl5e::test
