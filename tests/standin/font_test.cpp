// The stand-in's fonts are the yardstick of the text tests, so they are held against what is known of the font file.
#include "standin/font.h"

#include <gtest/gtest.h>

#include "standin/text_run.h"

namespace pcl5e::standin {
namespace {

// At 300 dpi this makes one design unit of Liberation's 2048 an eighth of a dot.
constexpr f32 kPoints = 61.44F;

i32 BigEndian16(const u8* bytes) {
    return static_cast<i16>(bytes[0] << 8 | bytes[1]);
}

TEST(StandInFont, AGlyphImageFillsTheBoxThatItsOutlineDeclares) {
    Fonts fonts;
    Font& font = fonts.Create({.points = kPoints, .resolution = 300});
    u32 size = 0;
    const u8* outline = font.GetGlyphSet()->FindGlyph(font.GlyphIdOf(u'L'), &size);
    ASSERT_GT(size, 10U);

    const GlyphImage& image = font.GlyphOf(u'L')->Image();
    EXPECT_NEAR(image.record.nOffsetX, BigEndian16(outline + 2) / 8.0, 1);
    EXPECT_NEAR(image.record.nOffsetY, -BigEndian16(outline + 8) / 8.0, 1);
    EXPECT_NEAR(image.record.nWidth, (BigEndian16(outline + 6) - BigEndian16(outline + 2)) / 8.0, 2);
    EXPECT_TRUE(image.Ink(3, 3));
    EXPECT_FALSE(image.Ink(image.record.nWidth - 3, 3));
    EXPECT_TRUE(image.Ink(image.record.nWidth - 3, image.record.nHeight - 3));
}

TEST(StandInFont, AQuarterTurnOfEscapementOrOfTheImageGoesAnticlockwise) {
    Fonts fonts;
    Font& upright = fonts.Create({.points = kPoints, .resolution = 300});
    Font& turned = fonts.Create({.points = kPoints, .escapement = 900, .resolution = 300});

    for (const GlyphImage& image :
         {upright.GlyphOf(u'L')->Image(GlyphRotation::Forward), turned.GlyphOf(u'L')->Image()}) {
        EXPECT_NEAR(image.record.nOffsetX + image.record.nWidth, 0, 1);
        EXPECT_LT(image.record.nOffsetY + image.record.nHeight, 0);
        EXPECT_FALSE(image.Ink(3, 3));
        EXPECT_TRUE(image.Ink(image.record.nWidth - 3, 3));
        EXPECT_TRUE(image.Ink(3, image.record.nHeight - 3));
    }
    // "L" advances by 1139 units.
    EXPECT_EQ(TextRun(turned, {500, 500}, u"L").end, (Point{500, 358}));
}

TEST(StandInFont, BothInterfacesServeTheSameTablesAndOutlines) {
    Fonts fonts;
    Font& font = fonts.Create();
    u8 head[54]{};
    ASSERT_EQ(font.GetFontFile()->GetFontData(TableTag("head"), head, sizeof head), 54U);
    EXPECT_EQ(BigEndian16(head + 12), 0x5F0F);  // the start of the table's magic number

    font.outlines.SetTable(TableTag("head"), {1, 2});
    font.outlines.glyphs[7] = {1, 2, 3};
    u32 size = 0;
    EXPECT_EQ(font.GetGlyphSet()->FindTable(TableTag("head"), &size)[1], 2);
    EXPECT_EQ(font.GetFontFile()->GetFontData(TableTag("head"), nullptr, 0), size);
    EXPECT_EQ(font.GetGlyphSet()->FindGlyph(7, &size)[2], 3);
    EXPECT_EQ(font.GetFontFile()->GetGlyphData(7, nullptr), size);
}

}  // namespace
}  // namespace pcl5e::standin
