// Runs longer than one soft font has codes for: they go in pieces, but the printer gets the run that the host gave.
#include <numeric>

#include "tests/text/text_page.h"

namespace pcl5e::test {
namespace {

using standin::Glyph;

// One row that spells a number, so that every code has a glyph of its own.
GlyphImage Numbered(u16 number) {
    GlyphImage image = GlyphImage::Blank(16, 1);
    image.bits = {HighByte(number), LowByte(number)};
    return image;
}

struct Way {
    TrueTypeOption option;
    bool damagesSecondPiece;  // one outline too large, so that this piece of a TrueType run goes as bitmaps
};

class LongRunPage : public TextPage {
protected:
    // 29,000 distinct characters, more than a font has codes for, with a 0 where the second piece begins and the
    // first character of each piece left of the page.
    TextRun& LongRunOf(Font& font) {
        std::vector<u16> codes(29000);
        std::iota(codes.begin(), codes.end(), u16{1});
        codes[28000] = 0;
        for (const u16 code : codes) font.SetGlyph(code, Numbered(code));
        m_run.emplace(font, Point{1000, 1500}, codes);
        for (size_t i = 0; i < codes.size(); ++i) {
            m_run->positions[i] = {1000 + static_cast<i32>(i % 100) * 20, 1500 + static_cast<i32>(i / 100)};
        }
        m_run->positions[0].x = -5;
        m_run->positions[28000].x = -7;
        return *m_run;
    }

private:
    std::optional<TextRun> m_run;
};

class LongRun : public LongRunPage, public testing::WithParamInterface<Way> {};

// The host ends a text with a 0 only at its start, and keeps only the run's first character on the page. To the
// printer a signed position is a move from where it is, so the positions are read as the stream gives them.
TEST_P(LongRun, IsPrintedWholeAtItsOwnPositionsWithOnlyItsFirstXClamped) {
    SetOption(GetParam().option);
    job.settings.job.dTextClampX = 1;
    TextRun& run = LongRunOf(NewFont());
    if (GetParam().damagesSecondPiece) {
        constexpr u16 kHugeGlyph = 60000;
        run.font.outlines.glyphs[kHugeGlyph] = std::vector<u8>(70000);
        run.glyphIds[28500] = kHugeGlyph;
    }
    Draw(run);

    const Printout printout = Finish();
    EXPECT_EQ(printout.characters.size(), run.codes.size());
    std::vector<f64> expected{0};
    for (size_t i = 1; i < run.positions.size(); ++i) expected.push_back(run.positions[i].x);
    std::vector<f64> sent = printout.stream.Values("*pX");
    ASSERT_GE(sent.size(), expected.size());
    sent.erase(sent.begin(), sent.end() - static_cast<std::ptrdiff_t>(expected.size()));
    EXPECT_EQ(sent, expected);
}

// Room is made once for the whole run, before its font goes: 28,999 characters, each reckoned at the size of the
// run's largest, which lies in its second piece. That is more than the printer holds, so the font that it holds is
// deleted before the run's header. The first piece alone would fit beside it.
TEST_F(LongRunPage, MakesRoomForAllOfItselfBeforeItsFirstPieceGoes) {
    SetOption(TrueTypeOption::Download);
    Draw(NewFont({.family = u"Liberation Serif"}), {100, 200}, u"a");
    TextRun& run = LongRunOf(NewFont());
    constexpr u16 kSmallGlyph = 50000;
    constexpr u16 kLargeGlyph = 60000;
    run.font.outlines.glyphs[kSmallGlyph] = std::vector<u8>(12);
    run.font.outlines.glyphs[kLargeGlyph] = std::vector<u8>(30000);
    std::ranges::fill(run.glyphIds, kSmallGlyph);
    run.glyphIds[28500] = kLargeGlyph;
    const std::string sent = Draw(run);

    const size_t deleted = sent.find("\33*c16384d2");
    ASSERT_NE(deleted, std::string::npos);
    EXPECT_LT(deleted, sent.find("\33)s"));
    EXPECT_EQ(Finish().characters.size(), 1 + run.codes.size());
}

INSTANTIATE_TEST_SUITE_P(BothSoftFonts, LongRun,
                         testing::Values(Way{TrueTypeOption::Bitmap, false}, Way{TrueTypeOption::Download, false},
                                         Way{TrueTypeOption::Download, true}));

}  // namespace
}  // namespace pcl5e::test
