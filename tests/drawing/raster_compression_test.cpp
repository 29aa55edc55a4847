// Which encoding each raster row gets, and how rows are gathered into adaptive blocks.
#include <numeric>

#include "standin/text_run.h"
#include "tests/drawing/raster_page.h"

namespace pcl5e::test {
namespace {

using standin::Surface;
using testing::Each;
using testing::ElementsAre;
using testing::Le;
using Row = std::vector<u8>;

struct RasterCompression : testing::Test, RasterPage {
    // The rows are as the printer is to get them.
    Stream SendRows(const std::vector<Row>& rows, CApiHostClip* clip = nullptr, i32 x = 0) {
        Surface source({static_cast<i32>(rows[0].size() * 8), static_cast<i32>(rows.size())});
        for (i32 y = 0; const Row& row : rows) std::transform(row.begin(), row.end(), source.Row(y++), std::bit_not());
        Send(Copy(source, {x, 0}, clip));
        return TakeStream();
    }

    static std::vector<std::string> Transfers(const Stream& stream) {
        std::vector<std::string> transfers;
        for (const StreamItem& item : stream.All("*bW")) transfers.push_back(Readable(item.text));
        return transfers;
    }
};

TEST_F(RasterCompression, TheModelDecidesBetweenTheEncoders) {
    constexpr u32 kVariant16 = 16 << 7, kRefusal = 1 << 18;
    const struct {
        u32 flags4, flags3, flags5;
        int mode;
    } models[] = {{0, 0, 0, 3},        {1, 0, 0, 5},          {2, 0, 0, 5},
                  {1, 0, kRefusal, 5}, {1, kVariant16, 0, 5}, {3, kVariant16, kRefusal, 3}};
    for (const auto& model : models) {
        settings.model.dwModelFlags4 = model.flags4;
        settings.model.dwModelFlags3 = model.flags3;
        settings.model.dwModelFlags5 = model.flags5;
        EXPECT_THAT(SendRows({{0}}).Values("*bM"), ElementsAre(model.mode));
    }

    // Where the model list's first entry and the current model data differ, the list's entry decides.
    settings.model.dwModelFlags4 = 0;
    settings.modelListEntry.emplace().dwModelFlags4 = 1;
    EXPECT_THAT(SendRows({{0}}).Values("*bM"), ElementsAre(5));
    settings.model.dwModelFlags4 = 1;
    settings.modelListEntry->dwModelFlags4 = 0;
    EXPECT_THAT(SendRows({{0}}).Values("*bM"), ElementsAre(3));
    settings.modelListEntry.reset();

    UseAdaptiveCompression(true);
    host.hasSettings = false;
    EXPECT_THAT(SendRows({{0}}).Values("*bM"), ElementsAre(3));
}

TEST_F(RasterCompression, DeltaRowsGiveWayToPackBitsBeyondAQuarterOfTheRow) {
    const Stream stream = SendRows({{1, 2, 3, 4, 5, 6, 7, 8},    // PackBits, although it is longer than the row
                                    {1, 2, 3, 4, 5, 6, 7, 8},    // the same again
                                    {1, 2, 9, 4, 5, 6, 7, 8},    // a delta of exactly a quarter
                                    {1, 2, 4, 5, 5, 6, 7, 8}});  // one byte more
    EXPECT_THAT(stream.Values("*bM"), ElementsAre(2, 3, 2));
    EXPECT_THAT(Transfers(stream), ElementsAre("<07><01><02><03><04><05><06><07><08>", "", "<02><09>",
                                               "<07><01><02><04><05><05><06><07><08>"));
}

TEST_F(RasterCompression, AnAdaptiveBlockHoldsTheShortestFormOfEachRow) {
    UseAdaptiveCompression(true);
    const Row noise{1, 2, 3, 4, 5, 6, 7, 8};
    const Stream stream = SendRows({Row(8, 0),  // repeats the blank seed row
                                    noise,
                                    noise,
                                    noise,
                                    Row(8, 9),
                                    {9, 9, 9, 9, 9, 1, 1, 1},  // four bytes either way
                                    {9, 2, 9, 9, 9, 1, 1, 1},
                                    {9, 2, 9, 9, 9, 1, 1, 1}});
    EXPECT_THAT(stream.Values("*bM"), ElementsAre(5));
    EXPECT_THAT(Transfers(stream), ElementsAre("<05><00><01>"
                                               "<00><00><08><01><02><03><04><05><06><07><08>"
                                               "<05><00><02>"
                                               "<02><00><02><F9><09>"
                                               "<03><00><04>E<01><01><01>"
                                               "<03><00><02><01><02>"
                                               "<05><00><01>"));
}

TEST_F(RasterCompression, DuplicatesAreWrittenBeforeTheirCountOverflows) {
    UseAdaptiveCompression(true);
    Surface blank({8, 65537});
    Send(Copy(blank, {0, 0}));
    EXPECT_THAT(Transfers(TakeStream()), ElementsAre("<05><FF><FF><05><00><02>"));
}

TEST_F(RasterCompression, AnImageOfSeveralBlocksLandsDotForDot) {
    // Each row comes twice, so the row that opens a block repeats the one that closed the block before.
    const InkRule ink = [](int x, int y) { return Speckle(x, y / 2); };
    UseAdaptiveCompression(true);
    Surface source({8000, 140});
    Paint(source, ink);
    Send(Copy(source, {0, 0}));
    EXPECT_TRUE(Prints(source.GetSize(), ink));
    // 32 rows of 3 + 1000 bytes and 31 duplicates leave no room for 1000 + 6 more.
    EXPECT_THAT(printout.stream.Values("*bW"), ElementsAre(32 * 1003 + 31 * 3, Le(32767), Le(32767)));
    EXPECT_THAT(printout.stream.Values("*bM"), ElementsAre(5));
}

TEST_F(RasterCompression, ABlockKeepsRoomForARowOfTheWholeBitmap) {
    const struct {
        i32 stride;
        bool packsFirstRow;
        std::vector<f64> transfers;
    } cases[] = {
        // Two rows of 3 + 8 bytes leave one byte too few for 32740 + 6 more.
        {32740, false, {22, 22}},
        // A first row of 3 + 2 bytes leaves exactly 32756 + 6.
        {32756, true, {16, 11, 11}},
    };
    for (const auto& c : cases) {
        RasterPage page;
        page.UseAdaptiveCompression(true);
        Surface source({c.stride * 8, 4});
        for (u8 y = 0; y < 4; ++y) std::iota(source.Row(y), source.Row(y) + 8, static_cast<u8>(y * 8));
        if (c.packsFirstRow) std::fill_n(source.Row(0), 8, u8{0x55});
        BitBltParams block = page.Copy(source, {0, 0});
        block.nWidth = 64;
        page.Send(block);
        EXPECT_EQ(page.TakeStream().Values("*bW"), c.transfers) << c.stride;
    }
}

TEST_F(RasterCompression, RowsTooLongForABlockOrACountStillPrint) {
    const struct {
        i32 rowBytes;
        int mode;
        int longestTransfer;
    } cases[] = {{32761, 5, 32767}, {32762, 2, 65535}, {65535, 0, 65535}, {70000, 0, 65535}};
    for (const auto& [rowBytes, mode, longestTransfer] : cases) {
        RasterPage page;
        page.UseAdaptiveCompression(true);
        Surface source({rowBytes * 8, 2});
        Paint(source, Speckle);
        page.Send(page.Copy(source, {0, 0}));
        EXPECT_TRUE(page.Prints({5000, 2}, Speckle)) << rowBytes;
        EXPECT_THAT(page.printout.stream.Values("*bW"), Each(Le(longestTransfer)));
        EXPECT_THAT(page.printout.stream.Values("*bM"), ElementsAre(mode));
        EXPECT_THAT(page.printout.stream.Values("*rS"), ElementsAre(std::min(rowBytes, 65535) * 8));
    }
}

TEST_F(RasterCompression, AOneRowRasterKeepsPackBitsUnlessItIsLonger) {
    standin::Clip clip{{0, 0, 32, 1}, {0, 1, 32, 2}};
    const Stream stream = SendRows({{0, 7, 7, 7, 1}, {0, 1, 2, 3, 4}}, &clip, -8);
    EXPECT_THAT(Transfers(stream), ElementsAre("<FE><07><00><01>", "<01><02><03><04>"));
    EXPECT_THAT(stream.Values("*bM"), ElementsAre(2));  // the end of a raster sets the mode back to 0
}

TEST_F(RasterCompression, ARowOfAGlyphIsPackedOnlyWhenThatIsShorter) {
    standin::GlyphImage image = standin::GlyphImage::Blank(32, 3);
    image.bits = {7, 7, 7, 7, 7, 7, 7, 1, 0, 0, 0, 0};
    standin::Font& font = host.fonts.Create();
    font.SetGlyph(u'A', image);

    // A run that the clip cuts is printed as graphics.
    SetBit(settings.job.wClipFlags, 0);
    standin::Clip clip{{0, 0, 500, 202}};
    standin::TextRun run(font, {100, 200}, u"A");
    run.params.pClip = &clip;
    run.Draw(*this);

    const Stream stream = TakeStream();
    EXPECT_THAT(Transfers(stream), ElementsAre("<FD><07>", "<07><07><07><01>"));
    EXPECT_THAT(stream.Values("*bM"), ElementsAre(2, 0));

    // Without the host's engine there is nothing to pack with.
    host.hasEngine = false;
    pdl.UpdateEngine();
    run.Draw(*this);
    EXPECT_THAT(Transfers(TakeStream()), ElementsAre("<07><07><07><07>", "<07><07><07><01>"));
}

}  // namespace
}  // namespace pcl5e::test
