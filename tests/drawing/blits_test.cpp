// The two blits: what they drop, what they have the host convert, and where a converted image lands.
#include <random>

#include "drawing/bitmaps.h"
#include "tests/drawing/raster_page.h"

namespace pcl5e::test {
namespace {

using standin::Brush;
using standin::Clip;
using standin::Surface;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Size kPage{120, 80};

struct Blits : testing::Test, RasterPage {
    // Both sources carry the same pattern, so the expected dot follows from its coordinates alone,
    // whatever the depth of the source.
    Blits() {
        Paint(mono, Speckle);
        Paint(color, Speckle);
    }

    template <class Block>
    bool IsConverted(Block block) {
        // The log keeps growing, so it is emptied first to count this block alone.
        engine.conversions.clear();
        Send(block);
        // Exactly one raster must be sent; otherwise a dropped block would pass for one that went
        // unconverted.
        EXPECT_EQ(TakeStream().Count("*rA"), 1u);
        return !engine.conversions.empty();
    }

    Surface mono{{20, 10}};
    Surface color{{20, 10}, 24};
    // It cuts nothing off the page, but a block that comes with it is converted where the same
    // block without a clip is not.
    Clip wholePage{{0, 0, kPage.cx, kPage.cy}};
};

TEST_F(Blits, ThatCanDrawNothingWriteNothing) {
    Surface lost({8, 8});
    lost.hasBits = false;
    // Takes a pointer to a member, so each call spoils one field of a block that would otherwise
    // be drawn.
    const auto copyWith = [&](auto field, auto value) {
        BitBltParams block = Copy(mono, {5, 5});
        block.*field = value;
        return Send(block);
    };
    const auto stretchWith = [&](auto field, auto value) {
        StretchBltParams block = Stretch(mono, {5, 5}, {40, 40});
        block.*field = value;
        return Send(block);
    };
    const u32 results[] = {
        pdl.EmitBitBlt(0, nullptr),
        copyWith(&BitBltParams::dwRop, 0xAA0029u),
        copyWith(&BitBltParams::nSrcX, -1),
        copyWith(&BitBltParams::nSrcY, -1),
        copyWith(&BitBltParams::pSource, &lost),
        pdl.EmitStretchBlt(0, nullptr),
        stretchWith(&StretchBltParams::nSrcY, -1),
        stretchWith(&StretchBltParams::nSrcWidth, -1),
        stretchWith(&StretchBltParams::nDestWidth, 0),
        stretchWith(&StretchBltParams::nDestHeight, 0),
        stretchWith(&StretchBltParams::pSource, nullptr),
        stretchWith(&StretchBltParams::pSource, &lost),
    };
    // The stream is read once for all twelve calls, so a single byte from any of them fails the
    // next check.
    EXPECT_THAT(results, testing::Each(0u));
    EXPECT_EQ(Readable(TakeBytes()), "");

    // The operation is selected before the missing brush is noticed, but no drawing is begun.
    copyWith(&BitBltParams::dwRop, Rop4Of(Rop3::PatternCopy));
    EXPECT_EQ(Readable(TakeBytes()), "<ESC>*l0R") << "a pattern operation without a brush";
    EXPECT_EQ(engine.drawsBegun, 0);

    // A source that does not say what it holds is neither sent nor converted.
    Surface headless({8, 8});
    headless.hasHeader = false;
    // With one rectangle the copy answers 1 for a block that was not sent, and otherwise 0. The
    // stretch has no clip and answers 0 both times.
    for (const bool oneRectangle : {false, true}) {
        engine.reportsBlitClipRect = oneRectangle;
        EXPECT_EQ(Send(Copy(headless, {5, 5}, &wholePage)), oneRectangle ? 1u : 0u);
        EXPECT_EQ(Send(Stretch(headless, {5, 5}, {8, 8})), 0u);
    }
    // Nor when the settings send every bitmap as it is: its rows cannot be found without the header.
    engine.reportsBlitClipRect = false;
    // This option sends bitmaps as they are; here the missing header must stop that too.
    SetBit(settings.driver.dwOptionFlags, 0);
    EXPECT_EQ(Send(Copy(headless, {5, 5})), 0u);
    EXPECT_EQ(TakeStream().Count("*rA"), 0u);
    EXPECT_THAT(engine.conversions, IsEmpty());

    host.hasEngine = false;
    // The driver has to be told to look again after the host has lost its engine.
    pdl.UpdateEngine();
    Send(Copy(mono, {5, 5}));
    Send(Stretch(mono, {5, 5}, {40, 40}));
    EXPECT_EQ(Readable(TakeBytes()), "");
}

// Unlike the bit blit, the stretch blit hands every operation on to the printer.
TEST_F(Blits, AStretchDropsNeitherAnOperationThatKeepsThePageNorAPatternWithoutABrush) {
    for (const Rop3 rop : {Rop3::Destination, Rop3::PatternCopy}) {
        StretchBltParams block = Stretch(mono, {5, 5}, {20, 10});
        // The block takes the operation in its four-part form, while the stream carries the single
        // byte that is compared below.
        block.dwRop = Rop4Of(rop);
        EXPECT_EQ(Send(block), 0u);
        const Stream stream = TakeStream();
        EXPECT_EQ(stream.Count("*rA"), 1u);
        EXPECT_THAT(stream.Values("*lO"), testing::ElementsAre(static_cast<u8>(rop)));
    }
}

TEST_F(Blits, WithoutASourceFillTheirRectangleWithTheBrush) {
    Brush black;
    BitBltParams block = Copy(mono, {7, 9});
    block.pSource = nullptr;
    block.pBrush = &black;
    block.dwRop = Rop4Of(Rop3::PatternCopy);
    Send(block);
    // 240 is 0xF0, the byte of the pattern copy. The rectangle is placed at 7,9 and measures 20 by
    // 10, and the closing command puts the transparency back.
    EXPECT_EQ(Readable(TakeBytes()), "<ESC>*l0R<ESC>*v1O<ESC>*l240O<ESC>*p7x9Y<ESC>*c20a10b100g2P<ESC>*v1N");

    // Its right edge lies beyond the largest number: it would wrap to the far left, and the fill would have no width.
    block.nDestX = INT32_MAX - 5;
    // The fill starts at 2147483642 and is cut at the largest number, 2147483647, which leaves 6
    // columns. Row, height and shade have not changed since the fill before and are not sent
    // again.
    block.nWidth = 100;
    Send(block);
    EXPECT_EQ(Readable(TakeBytes()), "<ESC>*p2147483642X<ESC>*c6a2P");
}

// A record that the host does not give has every bit of it clear.
TEST_F(Blits, WithoutTheHostsRecordsAreNeitherForcedNorCutAtThePageEdge) {
    host.hasSettings = false;
    // The option that would send the bitmap as it is lives in a record that is now missing, so the
    // colours are converted.
    EXPECT_TRUE(IsConverted(Copy(color, {0, 0})));
    Clip offPage{{-20, -20, 10, 10}};
    // The image spans -4,-6 to 36,34 and the clip ends at 10,10. The part left of and above the
    // page stays in, because the job flag that cuts it off is not available.
    Send(Stretch(color, {-4, -6}, {40, 40}, &offPage));
    EXPECT_EQ(engine.blitClipRect, (Rect{-4, -6, 10, 10}));
    // Discards the stretched image, so that the position read below belongs to the copy alone.
    TakeBytes();
    Send(Copy(mono, {-16, 40}));
    EXPECT_THAT(TakeStream().Values("*pX"), ElementsAre(-16));
}

TEST_F(Blits, OnlyPlainBlackAndWhiteGoesUnconverted) {
    EXPECT_FALSE(IsConverted(Copy(mono, {0, 0})));
    EXPECT_FALSE(IsConverted(Stretch(mono, {0, 0}, {20, 10})));
    // One row more than the source is real scaling; the line above shows that a stretch to the
    // same size is not.
    EXPECT_TRUE(IsConverted(Stretch(mono, {0, 0}, {20, 11})));
    EXPECT_TRUE(IsConverted(Copy(color, {0, 0})));
    EXPECT_TRUE(IsConverted(Copy(mono, {0, 0}, &wholePage)));

    pdl.SetBrightnessContrast(10, 0);
    EXPECT_TRUE(IsConverted(Copy(mono, {0, 0})));
    pdl.SetBrightnessContrast(0, 10);
    EXPECT_TRUE(IsConverted(Stretch(mono, {0, 0}, {20, 10})));
    // Back to neutral, or the tone would go on forcing conversions and hide what the colour table
    // does.
    pdl.SetBrightnessContrast(0, 0);

    // With the two colours exchanged the bits no longer mean plain black and white. Without a
    // colour table, as tried next, they are taken as plain.
    std::swap(mono.colors[0], mono.colors[1]);
    EXPECT_TRUE(IsConverted(Copy(mono, {0, 0})));
    mono.hasColorTable = false;
    EXPECT_FALSE(IsConverted(Copy(mono, {0, 0})));

    SetBit(settings.driver.dwOptionFlags, 0);
    EXPECT_FALSE(IsConverted(Copy(color, {0, 0})));
    // The option covers the bit blit alone: a stretch of the colour source is converted even at
    // its own size.
    EXPECT_TRUE(IsConverted(Stretch(color, {0, 0}, {20, 10})));
}

TEST_F(Blits, AreConvertedWithTheJobsToneUnlessTheSourceIsAMask) {
    Brush black;
    pdl.SetBrightnessContrast(20, -30);
    // The list type is spelled out because a null pointer and the address of a clip have no common
    // type to deduce.
    for (CApiHostClip* clip : std::initializer_list<CApiHostClip*>{nullptr, &wholePage}) {
        for (Surface* source : {&mono, &color}) {
            BitBltParams block = Copy(*source, {0, 0}, clip);
            block.pBrush = &black;
            // With this operation the one-bit source merely selects where the brush shows. Its
            // conversion gets a tone of 0 and 0, while the colour source gets 20 and -30.
            block.dwRop = Rop4Of(Rop3::PatternWhereSourceIsWhite);
            Send(block);
            EXPECT_EQ(engine.conversions.back().tone.brightness, source == &mono ? 0 : 20);
            EXPECT_EQ(engine.conversions.back().tone.contrast, source == &mono ? 0 : -30);
        }
    }
}

TEST_F(Blits, StretchedAndMirroredLandDotForDotUnderEveryClip) {
    const std::vector<Rect> clips[] = {{}, {{41, 25, 200, 37}}, {{0, 0, 50, 30}, {55, 28, 80, 70}}};
    for (const std::vector<Rect>& rects : clips) {
        for (const bool flipX : {false, true}) {
            for (const bool flipY : {false, true}) {
                SCOPED_TRACE(testing::Message() << rects.size() << " rectangles, mirrored " << flipX << flipY);
                // A new page for each combination, so that no dots are left over from the last
                // one.
                RasterPage page;
                Clip clip;
                clip.rects = rects;
                // A mirrored block starts at its far edge and has a negative extent: from 90 with
                // -60 it covers the same columns 30 to 89 as from 30 with 60.
                page.Send(page.Stretch(color, {flipX ? 90 : 30, flipY ? 40 : 20}, {flipX ? -60 : 60, flipY ? -20 : 20},
                                       &clip));
                // The scale is 3 across and 2 down. Mirrored, column 89 shows source column 0 and
                // column 30 shows (89 - 30) / 3 = 19, the last one.
                EXPECT_TRUE(page.Prints(kPage, [&](int x, int y) {
                    return Holds({30, 20, 90, 40}, x, y) && Shows(clip, x, y) &&
                           Speckle((flipX ? 89 - x : x - 30) / 3, (flipY ? 39 - y : y - 20) / 2);
                }));
            }
        }
    }
}

TEST_F(Blits, AStretchedSourceBeyondItsBitmapKeepsItsScale) {
    for (const bool clipped : {false, true}) {
        RasterPage page;
        StretchBltParams block = page.Stretch(color, {100, 10}, {-80, 40}, clipped ? &wholePage : nullptr);
        // The source rectangle runs from column 5 to 45, but the bitmap ends at 20. The scale
        // stays 80 / 40 = 2, so the 15 real columns fill 30 dots, 70 to 99 when mirrored from 100.
        // The 10 real rows fill 20 dots.
        block.nSrcX = 5;
        block.nSrcWidth = 40;
        block.nSrcHeight = 20;
        page.Send(block);
        EXPECT_TRUE(page.Prints(kPage, [](int x, int y) {
            return Holds({70, 10, 100, 30}, x, y) && Speckle(5 + (99 - x) / 2, (y - 10) / 2);
        }));
    }
}

TEST_F(Blits, OneRectangleIsCutToTheImageAndAnswersWhetherAnythingWasSent) {
    // The copied image covers 5,5 to 25,15. The first clip leaves 12,5 to 25,9 of it, and the
    // second begins at column 40, to the right of it all.
    Clip overlapping{{12, -20, 500, 9}}, missing{{40, 0, 50, 50}}, offPage{{-20, -20, 10, 10}};
    EXPECT_EQ(Send(Copy(color, {5, 5}, &overlapping)), 0u);
    EXPECT_EQ(engine.blitClipRect, (Rect{12, 5, 25, 9}));
    TakeBytes();
    // For a single rectangle 1 means that nothing was sent and 0 that the image was.
    EXPECT_EQ(Send(Copy(color, {5, 5}, &missing)), 1u);
    EXPECT_EQ(TakeStream().Count("*rA"), 0u);

    // This flag makes the stretch start at the page edge, 0,0 instead of -4,-6. The bit blit sent
    // after it ignores the flag, and its bottom is its own edge, -6 + 10 = 4.
    SetBit(settings.job.wClipFlags, 0);
    Send(Stretch(color, {-4, -6}, {40, 40}, &offPage));
    EXPECT_EQ(engine.blitClipRect, (Rect{0, 0, 10, 10}));
    Send(Copy(color, {-4, -6}, &offPage));
    EXPECT_EQ(engine.blitClipRect, (Rect{-4, -6, 10, 4}));
}

TEST(Bands, TakeNoMoreThan256MiBOfTheSpoolersMemory) {
    // Rows are counted in whole bytes, so 9 dots take 2, and 2 * 2^27 is exactly the limit, which
    // is still allowed. The width counts, not the position: from -3 to 8 * 65536 - 3 are 65536
    // bytes.
    const struct {
        Area band;
        bool possible;
    } cases[] = {
        {{0, 0, 8, 1 << 28}, true},         // a byte a row, 2^28 bytes
        {{0, 0, 8, (1 << 28) + 1}, false},  // one row more
        {{0, 0, 9, 1 << 27}, true},         // two bytes a row
        {{0, 0, 9, (1 << 27) + 1}, false},
        {{-3, 0, 8 * 65'536 - 3, 4'096}, true},  // 65,536 bytes a row, 2^28 bytes in all
        {{-3, 0, 8 * 65'536 - 3, 4'097}, false},
        {{0, 0, 8, INT32_MAX}, false},    // 2 GiB, which the engine could still count
        {{0, 0, i64{1} << 21, 1}, true},  // thin, however long
        {{0, 0, INT32_MAX, INT32_MAX}, false},
        {{7, 7, 7, 7}, true},     // no dots
        {{25, 0, 5, 10}, false},  // edges out of order
        {{0, 15, 20, 5}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPossibleBand(c.band), c.possible) << c.band.Width() << " by " << c.band.Height();
    }
}

// The engine is not even asked: to convert into a band that it cannot hold, or one with its edges out of order.
TEST_F(Blits, OneRectangleThatGivesNoPossibleBandSendsNothing) {
    const Rect rects[] = {
        {25, 0, 5, 50},   // 20 dots wide the wrong way
        {15, 0, 10, 50},  // 5 dots
        {0, 15, 50, 5},   // 10 rows
    };
    // The image covers 5,5 to 25,15, and cutting it to such a rectangle leaves the right edge
    // before the left one or the bottom above the top. For the first, that is 25 to 5.
    for (const Rect& rect : rects) {
        Clip clip{rect};
        EXPECT_EQ(Send(Copy(color, {5, 5}, &clip)), 1u);
    }
    Clip everywhere{{0, 0, INT32_MAX, INT32_MAX}};
    EXPECT_EQ(Send(Stretch(color, {0, 0}, {INT32_MAX, INT32_MAX}, &everywhere)), 1u);
    // An empty log shows that the band was refused before the engine was called, not after a
    // failed conversion.
    EXPECT_THAT(engine.conversions, IsEmpty());
    EXPECT_EQ(TakeStream().Count("*rA"), 0u);
}

// Its row is cut to what one transfer can carry, as any raster row is.
TEST_F(Blits, AThinBandIsConvertedAndSentHoweverLongItIs) {
    engine.longestSide = 1 << 21;
    Clip strip{{0, 0, 1 << 21, 1}};
    EXPECT_EQ(Send(Stretch(color, {0, 0}, {1 << 21, 1}, &strip)), 0u);
    EXPECT_EQ(engine.blitClipRect, (Rect{0, 0, 1 << 21, 1}));
    const Stream stream = TakeStream();
    // The row holds 2^21 / 8 = 262144 bytes, but one transfer takes 65535, so the raster is
    // declared 524280 dots wide and the rest of the row is cut off.
    EXPECT_THAT(stream.Values("*rS"), ElementsAre(8 * 65'535));
    EXPECT_THAT(stream.Values("*rT"), ElementsAre(1));
    EXPECT_EQ(stream.Count("*bW"), 1u);
}

TEST_F(Blits, AFailedConversionSendsNothingAndLeavesTheBlockAsItWas) {
    Brush black;
    // With two rectangles the failed copy answers 0, while the stretch under a single one answers
    // 1.
    Clip two{{0, 0, 9, 9}, {9, 9, 50, 50}};
    engine.failsConversions = true;
    BitBltParams block = Copy(color, {5, 6}, &two);
    block.pBrush = &black;
    // Called directly with the address of the block, so that the fields compared at the end are
    // those the driver worked on.
    EXPECT_EQ(pdl.EmitBitBlt(0, &block), 0u);
    EXPECT_EQ(Send(Stretch(color, {5, 6}, {40, 40}, &wholePage)), 1u);

    // The engine was asked both times, so the missing rasters come from its failure and not from
    // an earlier drop.
    EXPECT_EQ(engine.conversions.size(), 2u);
    EXPECT_EQ(TakeStream().Count("*rA"), 0u);
    EXPECT_EQ(std::tie(block.pTarget, block.pBrush, block.pClip, block.nDestX, block.nDestY),
              std::make_tuple(&host.pageSurface, &black, &two, 5, 6));
}

TEST_F(Blits, WithoutATemporarySurfaceUseTheirOwnTargetIfItIsLargeEnough) {
    engine.failsTempSurfaces = true;
    // The image needs 20 by 10, and each of these targets is one dot short in one direction.
    for (const Size tooSmall : {Size{19, 10}, Size{20, 9}}) {
        host.pageSurface.Reset(tooSmall);
        Send(Copy(color, {50, 50}));
    }
    EXPECT_THAT(engine.conversions, IsEmpty());

    // Larger than the image in both directions, the target serves as the place to convert into,
    // and the image still prints at its own size.
    host.pageSurface.Reset({33, 12});
    Send(Copy(color, {0, 0}));
    EXPECT_TRUE(Prints(kPage, [](int x, int y) { return x < 20 && y < 10 && Speckle(x, y); }));
}

// A host that gives nothing back for a released surface gets the block's own target back: the block would otherwise
// name a surface that no longer exists.
TEST_F(Blits, KeepTheirOwnTargetWhenTheReleaseGivesNone) {
    engine.releasesToNothing = true;
    // Kept in a variable and passed by address, because the target that the call leaves in it is
    // checked below.
    BitBltParams block = Copy(color, {5, 6});
    EXPECT_EQ(pdl.EmitBitBlt(0, &block), 0u);
    StretchBltParams stretch = Stretch(color, {40, 30}, {20, 10});
    EXPECT_EQ(pdl.EmitStretchBlt(0, &stretch), 0u);
    EXPECT_EQ(std::tie(block.pTarget, stretch.pTarget), std::make_tuple(&host.pageSurface, &host.pageSurface));
    // Both images are sent all the same.
    EXPECT_EQ(TakeStream().Count("*rA"), 2u);
}

TEST_F(Blits, SurviveWildGeometry) {
    // Zero stands twice and is therefore drawn twice as often as any other value.
    constexpr i32 kValues[] = {INT32_MIN, INT32_MIN + 1, -70000, -9, -1, 0, 0, 1, 3, 8, 19, 21, 70000, INT32_MAX};
    // A fixed seed repeats the same blocks on each run, so a failing round can be run again.
    std::mt19937 random(1);
    const auto any = [&] { return kValues[random() % std::size(kValues)]; };
    // A negative source start makes the driver drop the block, as the first test shows, which
    // would leave little to test.
    const auto anySource = [&] { return std::max(any(), 0); };
    // Keeps the huge sizes from filling the memory of the test.
    engine.mostDots = 100'000;
    for (int round = 0; round < 3000; ++round) {
        Clip clip;
        for (u32 count = random() % 3; count > 0; --count) clip.rects.push_back({any(), any(), any(), any()});
        // The periods 3, 5 and 2 of these choices have no common factor, so every combination
        // comes up within 30 rounds.
        engine.reportsBlitClipRect = round % 3 == 0;
        SetBit(settings.job.wFinishEdge, 9, round % 5 == 0);
        Surface& source = round % 2 == 0 ? mono : color;

        BitBltParams copy = Copy(source, {any(), any()}, &clip);
        StretchBltParams stretch = Stretch(source, {any(), any()}, {any(), any()}, &clip);
        copy.nWidth = stretch.nSrcWidth = any();
        copy.nHeight = stretch.nSrcHeight = any();
        copy.nSrcX = stretch.nSrcX = anySource();
        copy.nSrcY = stretch.nSrcY = anySource();
        Send(copy);
        Send(stretch);
        // Whatever the numbers, the stream must still parse. The check stops at the first bad
        // round and names it.
        ASSERT_EQ(ReadFragment(TakeBytes()).error, "") << round;
    }
}

}  // namespace
}  // namespace pcl5e::test
