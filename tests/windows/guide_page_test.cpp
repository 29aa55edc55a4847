// The guide page that the real DLL draws on a Windows bitmap, read back as the printer prints it.
#include <gmock/gmock.h>
#include <windows.h>

#include <cstring>

#include "tests/harness/page_renderer.h"
#include "tests/windows/dll_job.h"

namespace pcl5e::test {
namespace {

// As the driver core makes one.
std::shared_ptr<standin::SystemBitmap> MakeGdiBitmap(const BITMAPINFOHEADER& header, const RGBQUAD* colors) {
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[256];
    } info{header, {}};
    std::memcpy(info.colors, colors, sizeof info.colors);
    void* bits = nullptr;
    void* handle = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!handle) return nullptr;
    return {new standin::SystemBitmap{handle, static_cast<u8*>(bits)}, [](standin::SystemBitmap* bitmap) {
                EXPECT_TRUE(DeleteObject(bitmap->handle));
                delete bitmap;
            }};
}

// Letter at 300 dpi, so that an inch of the design is 300 dots both ways.
constexpr Size kPage = {2550, 3300};

struct GuideJob : DllJob {
    GuideJob() {
        settings.SelectPaper(Paper::Letter);
        settings.devMode.dmPrintQuality = 300;
        settings.job.wDuplex = 0b110;
        host.pageSurface.Reset(kPage);
        host.makeSystemBitmap = MakeGdiBitmap;
    }

    // The guide sheet of a document with one empty page.
    Dots PrintGuide() {
        StartDoc();
        StartPage();
        EndPage();
        EndDoc();
        const Printout printout = PrintJob(host.TakeOutput(), {kPage.cx, kPage.cy});
        EXPECT_EQ(printout.error, "");
        EXPECT_EQ(printout.pages.size(), 2U);
        EXPECT_EQ(printout.Page(1).CountInk(), 0U) << "the guide is a sheet of its own";
        EXPECT_EQ(printout.pages.at(0).orientation, 0);
        return printout.Page(0);
    }
};

f64 InkShare(const Dots& sheet, const DotBox& box) {
    return static_cast<f64>(sheet.Cut(box).CountInk()) / (box.right - box.left) / (box.bottom - box.top);
}

// Beside the shaft of the topmost arrow, where only a head has ink.
constexpr DotBox kUpwardHead = {1175, 1320, 1195, 1345};
constexpr DotBox kDownwardHead = {1175, 1430, 1195, 1455};
// The first line in the second box, from the margin at which it starts or ends.
constexpr DotBox kStartOfLeftToRightLine = {300, 2410, 450, 2540};
constexpr DotBox kStartOfRightToLeftLine = {2062, 2410, 2212, 2540};

TEST(GuidePageOfTheDll, HasItsRuleBoxesTextsAndArrowsThatPointDownForTheLongEdge) {
    const Dots sheet = GuideJob().PrintGuide();
    EXPECT_EQ(sheet.Cut({0, 445, 2550, 590}).InkBounds(), (DotBox{187, 5, 2362, 61})) << "the rule";
    EXPECT_EQ(InkShare(sheet, {2365, 620, 2377, 1065}), 1.0) << "the first box's shadow";
    EXPECT_EQ(InkShare(sheet, {202, 2965, 2377, 2977}), 1.0) << "the second box's shadow";
    EXPECT_EQ(InkShare(sheet, {186, 600, 189, 1049}), 1.0) << "the first box's outline";
    EXPECT_EQ(InkShare(sheet, {190, 603, 2359, 640}), 0.0) << "its inside";

    for (const DotBox& line : {DotBox{190, 300, 2359, 440}, DotBox{190, 650, 2359, 850}, DotBox{190, 890, 2359, 990}}) {
        const DotBox ink = sheet.Cut(line).InkBounds();
        EXPECT_NEAR(line.left + (ink.left + ink.right) / 2, kPage.cx / 2, 20) << "the centred text at " << line;
    }
    EXPECT_GT(InkShare(sheet, kStartOfLeftToRightLine), 0.02);

    // At one bit for each pixel it is the system's choice whether to dither the gray.
    EXPECT_GT(InkShare(sheet, kDownwardHead), 0.5);
    EXPECT_EQ(InkShare(sheet, kUpwardHead), 0.0);
}

TEST(GuidePageOfTheDll, PointsUpForTheShortEdgeAndInGrayWhereThePageHasGrays) {
    GuideJob job;
    job.settings.job.wBinding = 3;
    job.host.pageSurface.Reset(kPage, 8);
    const Dots sheet = job.PrintGuide();
    EXPECT_NEAR(InkShare(sheet, kUpwardHead), 0.59, 0.1);
    EXPECT_EQ(InkShare(sheet, kDownwardHead), 0.0);
}

TEST(GuidePageOfTheDll, IsTheSameSheetForALandscapeJobAndOnTheAnsiPlatform) {
    const Dots expected = GuideJob().PrintGuide();

    GuideJob landscape;
    landscape.settings.devMode.dmOrientation = 2;
    landscape.host.pageInfo.dwPageFlags |= 2 << 4;
    landscape.host.pageSurface.Reset({kPage.cy, kPage.cx});
    EXPECT_EQ(Difference(landscape.PrintGuide(), expected), "");

    GuideJob ansi;
    ansi.settings.platformKind = PlatformKind::Ansi;
    EXPECT_EQ(Difference(ansi.PrintGuide(), expected), "");
}

TEST(GuidePageOfTheDll, IsTheSameUprightSheetFromAPageThatLiesTopDown) {
    const Dots expected = GuideJob().PrintGuide();

    GuideJob topDown;
    topDown.host.pageSurface.header.biHeight = -kPage.cy;
    EXPECT_EQ(Difference(topDown.PrintGuide(), expected), "");

    GuideJob landscape;
    landscape.settings.devMode.dmOrientation = 2;
    landscape.host.pageInfo.dwPageFlags |= 2 << 4;
    landscape.host.pageSurface.Reset({kPage.cy, kPage.cx});
    landscape.host.pageSurface.header.biHeight = -kPage.cx;
    EXPECT_EQ(Difference(landscape.PrintGuide(), expected), "");
}

// The system makes no bitmap of a depth that it cannot draw, so the printer draws the sheet itself.
TEST(GuidePageOfTheDll, IsThePrintersOwnDrawingOnAPageDeeperThanTheSystemDraws) {
    for (const u16 depth : {48, 64}) {
        GuideJob job;
        job.host.pageSurface.Reset(kPage, depth);
        job.StartDoc();
        job.StartPage();
        job.EndPage();
        job.EndDoc();
        const std::string output = job.host.TakeOutput();
        EXPECT_THAT(output, testing::HasSubstr("!R! RES; UNIT C;")) << depth;
        EXPECT_EQ(PrintJob(output, {kPage.cx, kPage.cy}).error, "") << depth;
    }
}

TEST(GuidePageOfTheDll, StartsRightToLeftInstructionsAtTheRight) {
    GuideJob job;
    job.settings.languageId = 0x040D;
    job.settings.strings[2202] = u"1234";
    const Dots sheet = job.PrintGuide();
    EXPECT_GT(InkShare(sheet, kStartOfRightToLeftLine), 0.02);
    EXPECT_EQ(InkShare(sheet, {300, 2410, 1900, 2500}), 0.0);
}

}  // namespace
}  // namespace pcl5e::test
