// 1-bit images that go to the printer as they are, in each way of clipping them.
#include "tests/drawing/raster_page.h"
#include "tests/harness/allocations.h"

namespace pcl5e::test {
namespace {

using standin::Clip;
using standin::Surface;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Size kPage{200, 60};

bool OldInk(int x, int y) {
    return Speckle(y + 1000, x);
}

void PutOldInk(RasterPage& page) {
    Surface old(kPage);
    Paint(old, OldInk);
    page.Send(page.Copy(old, {0, 0}));
}

struct Images : testing::Test, RasterPage {
    Images() {
        engine.reportsBlitClipRect = false;
        Paint(picture, Speckle);
    }

    Surface picture{{157, 40}};
};

TEST_F(Images, GoOutTopRowFirstWithInkAsASetBit) {
    Surface source({64, 2});
    Paint(source, [](int x, int y) { return y == 0 ? x < 4 : x >= 8; });
    EXPECT_EQ(Send(Copy(source, {100, 200})), 0u);
    EXPECT_EQ(Readable(TakeBytes()),
              "<ESC>*l0R<ESC>*v1O<ESC>*l204O<ESC>*p100x200Y<ESC>*r64s2t1A"
              "<ESC>*b3m2W<00><F0><ESC>*b2m4W<00><00><FA><FF><ESC>*rC<ESC>*v1N");
}

TEST_F(Images, LandDotForDotOverOldInkHoweverTheyAreClipped) {
    const struct {
        const char* name;
        i32 x;
        std::vector<Rect> rects;
        size_t rasters;
    } ways[] = {
        {"unclipped", 21, {}, 1},
        {"cut on the right and below", 21, {{0, 0, 100, 30}}, 1},
        {"cut on all sides, inside a byte", 21, {{34, 9, 131, 31}}, 1},
        {"cut by whole bytes", 21, {{37, 0, 200, 60}}, 1},
        {"missed", 21, {{0, 0, 21, 60}}, 0},
        {"across it with no width", 21, {{50, 0, 50, 60}}, 1},
        {"across it with no height", 21, {{0, 20, 200, 20}}, 1},
        {"across it with its edges out of order", 21, {{60, 0, 40, 60}}, 0},
        {"masked", 21, {{24, 0, 27, 12}, {40, 10, 199, 20}, {0, 18, 53, 29}, {190, 0, 195, 9}}, 2},
        {"masked by rectangles that miss its rows", 21, {{0, 0, 99, 5}, {100, 0, 200, 5}}, 0},
        {"row by row", -10, {{0, 7, 30, 10}, {6, 12, 7, 14}, {43, 30, 200, 60}, {180, 0, 190, 60}}, 3 + 2 + 5},
    };
    for (const auto& way : ways) {
        for (const bool adaptive : {false, true}) {
            for (const i32 sourceX : {0, 5, 8, 19}) {
                SCOPED_TRACE(testing::Message() << way.name << ", adaptive " << adaptive << ", from " << sourceX);
                RasterPage page;
                page.engine.reportsBlitClipRect = false;
                page.UseAdaptiveCompression(adaptive);
                PutOldInk(page);

                Clip clip;
                clip.rects = way.rects;
                BitBltParams block = page.Copy(picture, {way.x, 5}, &clip);
                block.nSrcX = sourceX;
                block.nSrcY = 3;
                block.nWidth = 133;
                block.nHeight = 30;
                page.Send(block);

                EXPECT_TRUE(page.Prints(kPage, [&](int x, int y) {
                    const bool covered = Holds({way.x, 5, way.x + 133, 35}, x, y) && Shows(clip, x, y);
                    return covered ? Speckle(x - way.x + sourceX, y - 5 + 3) : OldInk(x, y);
                }));
                EXPECT_EQ(page.printout.stream.Count("*rA"), 1 + way.rasters);
                EXPECT_THAT(page.engine.conversions, IsEmpty());
            }
        }
    }
}

// The raster's width hides them, but they decide how a row compresses.
TEST_F(Images, TheBitsBeyondARowsLastDotAreAlwaysTheSame) {
    const struct {
        const char* name;
        i32 sourceX, x;
        std::vector<Rect> rects;
        std::vector<std::string> rows;  // as PackBits, but for the single line
    } ways[] = {
        {"the bitmap's own", 0, 0, {}, {"\x01\xED\xCB"}},
        {"ink after a shifted source", 3, 0, {}, {"\x01\x6E\x5F"}},
        {"the image's own where the clip ends it", 3, 0, {{0, 0, 4, 1}}, {{'\x00', '\x6E'}}},
        {"white after a shift to the clip", 0, 0, {{3, 0, 12, 1}}, {"\x01\x6E\x58"}},
        {"ink after a shifted line", 0, -3, {{0, 0, 9, 1}, {50, 0, 60, 1}}, {"\x6E\x5F"}},
        {"a mask's spare byte",
         0,
         0,
         {{3, 0, 6, 1}, {9, 0, 99, 1}},
         {"\x02\xEF\xCF\xFF", {'\x02', '\x0C', '\x40', '\x00'}}},
    };
    Surface source({32, 1});
    std::copy_n("\x12\x34\x56\x78", 4, source.Row(0));
    for (const auto& way : ways) {
        Clip clip;
        clip.rects = way.rects;
        BitBltParams block = Copy(source, {way.x, 0}, &clip);
        block.nSrcX = way.sourceX;
        block.nWidth = 12;
        Send(block);
        std::vector<std::string> rows;
        const Stream stream = TakeStream();
        for (const StreamItem& item : stream.All("*bW")) rows.push_back(item.text);
        EXPECT_EQ(rows, way.rows) << way.name;
    }
}

TEST_F(Images, TwoMasksTogetherApplyTheOperationOfTheBlit) {
    constexpr Rop3 kSourceXor{0x66};
    PutOldInk(*this);
    Clip clip{{0, 8, 60, 20}, {90, 15, 200, 33}};
    BitBltParams block = Copy(picture, {0, 0}, &clip);
    block.dwRop = Rop4Of(kSourceXor);
    Send(block);

    // White is 1 to the operation, so two inks give ink.
    EXPECT_TRUE(Prints(kPage, [&](int x, int y) {
        return x < 157 && Shows(clip, x, y) ? Speckle(x, y) == OldInk(x, y) : OldInk(x, y);
    }));
    EXPECT_THAT(printout.stream.Values("*lO"), ElementsAre(0xCC, 0x66, 0xAA));
    EXPECT_THAT(printout.stream.Values("*rT"), ElementsAre(60, 33 - 8));
}

TEST_F(Images, ATransparentSourceLeavesThePageUnderItsWhiteDots) {
    PutOldInk(*this);
    BitBltParams block = Copy(picture, {0, 0});
    block.dwFlags = 1;
    Send(block);
    EXPECT_TRUE(Prints(kPage, [](int x, int y) { return OldInk(x, y) || (x < 157 && y < 40 && Speckle(x, y)); }));
    EXPECT_THAT(printout.stream.Values("*vN"), ElementsAre(1, 0, 1));
}

TEST_F(Images, AreCroppedToThePageWhenTheJobAsks) {
    SetBit(settings.job.wFinishEdge, 9);
    Send(Copy(picture, {-19, 7}));
    EXPECT_TRUE(Prints(kPage, [](int x, int y) { return Holds({0, 7, 138, 47}, x, y) && Speckle(x + 19, y - 7); }));

    RasterPage above;
    SetBit(above.settings.job.wFinishEdge, 9);
    above.Send(above.Copy(picture, {3, -11}));
    above.Send(above.Copy(picture, {3, -40}));
    EXPECT_TRUE(above.Prints(kPage, [](int x, int y) {
        return Holds({3, 0, 160, 29}, x, y) && Speckle(x - 3, y + 11);
    }));
    EXPECT_EQ(above.printout.stream.Count("*rA"), 1u);
}

TEST_F(Images, KeepANegativePositionOtherwise) {
    Send(Copy(picture, {-16, 40}));
    SetBit(settings.job.wFinishEdge, 9);
    Send(Copy(picture, {-17, -1}));
    // A source that starts inside its rows is shifted, and then not cropped.
    BitBltParams shifted = Copy(picture, {-19, 40});
    shifted.nSrcX = 3;
    shifted.nWidth = 154;
    Send(shifted);
    SetBit(settings.job.dwJobFlags, 28);
    Send(Copy(picture, {-18, 40}));
    const Stream stream = TakeStream();
    EXPECT_THAT(stream.Values("*pX"), ElementsAre(-16, -17, -19, -18));
    EXPECT_THAT(stream.Values("*rS"), ElementsAre(157, 154, 157));
}

TEST_F(Images, ASourceRectangleBeyondTheBitmapIsCutToIt) {
    BitBltParams block = Copy(picture, {10, 10});
    block.nSrcX = 150;
    block.nSrcY = 36;
    block.nWidth = block.nHeight = INT32_MAX;
    Send(block);
    block.nSrcX = 157;
    Send(block);
    block.nSrcX = 0;
    block.nSrcY = INT32_MAX;
    Send(block);
    EXPECT_TRUE(Prints(kPage, [](int x, int y) { return Holds({10, 10, 17, 14}, x, y) && Speckle(x + 140, y + 26); }));
    EXPECT_EQ(printout.stream.Count("*rA"), 1u);
}

// A bitmap whose rows lie from the top down is the same picture as its bottom-up twin, whole or in part.
TEST_F(Images, FromASurfaceThatLiesTopDownLandAsFromItsBottomUpTwin) {
    Surface topDown({157, -40});
    Paint(topDown, Speckle);
    BitBltParams whole = Copy(topDown, {10, 10});
    whole.nHeight = 40;
    Send(whole);
    BitBltParams part = Copy(topDown, {20, 5});
    part.nSrcX = 8;
    part.nSrcY = 30;
    part.nWidth = 100;
    part.nHeight = INT32_MAX;
    Send(part);
    EXPECT_TRUE(Prints(kPage, [](int x, int y) {
        return Holds({20, 5, 120, 15}, x, y) ? Speckle(x - 12, y + 25)
                                             : Holds({10, 10, 167, 50}, x, y) && Speckle(x - 10, y - 10);
    }));
    EXPECT_EQ(printout.stream.Count("*rA"), 2u);
}

// To the command writer the lowest number is no position at all: it would write no move, and the image would land
// where the one before left the cursor.
TEST_F(Images, AnImageAtTheLowestPositionGoesThereAndNotWhereTheCursorWas) {
    Send(Copy(picture, {20, 10}));
    Send(Copy(picture, {INT32_MIN, 12}));
    EXPECT_THAT(TakeStream().Values("*pX"), ElementsAre(20, -INT32_MAX));
}

TEST_F(Images, TakeTheirBuffersOnceHoweverManyRowsTheyHave) {
    const std::vector<Rect> clips[] = {{}, {{3, 0, 99, 99}}, {{0, 0, 20, 99}, {30, 0, 99, 99}}};
    host.output.reserve(1'000'000);
    for (const std::vector<Rect>& rects : clips) {
        for (const i32 x : {0, -10}) {
            for (const bool adaptive : {false, true}) {
                UseAdaptiveCompression(adaptive);
                Clip clip;
                clip.rects = rects;
                BitBltParams tall = Copy(picture, {x, 0}, &clip), flat = tall;
                flat.nHeight = 1;
                Send(tall);
                EXPECT_EQ(AllocationsOf([&] { Send(tall); }), AllocationsOf([&] { Send(flat); }));
            }
        }
    }
}

TEST_F(Images, ARectangleOfNoDotsAcrossTheImageStillStartsItsRaster) {
    Surface source({16, 2});
    Clip clip{{108, 0, 108, 300}};
    EXPECT_EQ(Send(Copy(source, {100, 200}, &clip)), 0u);
    EXPECT_EQ(Readable(TakeBytes()),
              "<ESC>*l0R<ESC>*v1O<ESC>*l204O<ESC>*p108x200Y<ESC>*r0s2t1A<ESC>*b3m0W<ESC>*b0W<ESC>*rC<ESC>*v1N");
}

// Such a rectangle would ask for a raster of a negative width or height, which the printer has no use for, and from
// 15 dots of negative width on, for rows of a negative length.
TEST_F(Images, ARectangleWithItsEdgesOutOfOrderSendsNothing) {
    Surface source({32, 8});
    const Rect rects[] = {
        {125, 0, 105, 300},  // 20 dots wide the wrong way
        {110, 0, 105, 300},  // 5 dots
        {0, 206, 300, 202},  // 4 rows
    };
    for (const Rect& rect : rects) {
        RasterPage page;
        page.engine.reportsBlitClipRect = false;
        Clip clip{rect};
        EXPECT_EQ(page.Send(page.Copy(source, {100, 200}, &clip)), 0u);
        EXPECT_EQ(Readable(page.TakeBytes()), "<ESC>*l0R<ESC>*v1O<ESC>*l204O<ESC>*v1N");
    }
}

TEST_F(Images, AClipThatTheHostCannotTellSendsNothing) {
    Clip clip{{0, 0, 50, 50}};
    clip.fails = true;
    EXPECT_EQ(Send(Copy(picture, {0, 0}, &clip)), 0u);
    EXPECT_EQ(Readable(TakeBytes()), "<ESC>*l0R<ESC>*v1N");
}

}  // namespace
}  // namespace pcl5e::test
