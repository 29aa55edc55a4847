// The decision how a run is printed, and the measures that it rests on.
#include "text/text_mode.h"

#include <functional>

#include "tests/harness/fake_platform/fake_platform.h"
#include "tests/text/text_page.h"
#include "text/font_metrics.h"
#include "text/text_clip.h"

namespace pcl5e::test {
namespace {

using enum TextMode;
using Change = std::function<void(TextRun&)>;

// The changes are made to a finished run, after the font and the TextRun have been set up, so a
// row can take away something that its FontRequest has put in place.
const Change kNoGlyphIds = [](TextRun& run) { run.params.pwGlyphIds = nullptr; };
const Change kNoFaceName = [](TextRun& run) { run.font.info.pwszFaceName = nullptr; };
const Change kMasked = [](TextRun& run) { run.params.dwRop = kMaskedTextRop; };

// The flag and its value are captured by copy, because the change is called long after Flag has
// returned and references to its parameters would dangle.
Change Flag(FontFlag flag, bool on = true) {
    return [=](TextRun& run) { run.font.info.Set(flag, on); };
}

FontRequest Resident(CharSet charSet = CharSet::Ansi) {
    return {.family = u"Arial", .resident = true, .charSet = charSet};
}

using TextModeChoice = TextPage;

TEST_F(TextModeChoice, FollowsTheOptionAsFarAsThePrinterCanRenderTheFont) {
    constexpr CharSet kJapanese = CharSet::ShiftJis;
    // The last three fields have defaults, so a row names only what differs from an unchanged run
    // of "a" whose device font, if it has one, is kept.
    const struct {
        const char* what;
        i16 option;
        FontRequest font;
        TextMode mode;
        std::vector<Change> changes = {};
        std::u16string text = u"a";
        // Choosing a mode also writes to the font record: in these rows a resident font comes out
        // without its device font, although it went in with one.
        bool dropsDeviceFont = false;
    } cases[] = {
        {"no option", 0, {}, BitmapFont},
        {"download", 2, {}, TrueType},
        {"nothing to substitute", 3, {}, TrueTypeOutline},
        {"outlines", 4, {.bold = true}, TrueTypeOutline},
        {"an unknown option", 7, {}, TextMode{7}},
        {"no glyph ids", 4, {}, BitmapFont, {kNoGlyphIds}},
        {"no glyph ids for a matched face", 2, Resident(), BitmapFont, {kNoGlyphIds}},
        {"no glyph ids for the printer's own face", 2, Resident(), DeviceFont, {kNoGlyphIds, kNoFaceName}},
        {"a raster font", 2, {}, BitmapFont, {Flag(FontFlag::TrueType, false)}},
        {"stretched", 2, {.stretch = 1.5F}, BitmapFont},
        {"turned", 2, {.escapement = 450}, BitmapFont},
        {"emboldened", 2, {}, BitmapFont, {Flag(FontFlag::Emboldened)}},
        {"slanted", 4, {}, BitmapFont, {Flag(FontFlag::Slanted)}},
        {"italic", 3, {.italic = true}, BitmapFont},
        {"vertical", 2, {.family = u"@Gothic"}, BitmapFont},
        {"glyph indices", 3, {.glyphIndices = true}, TrueType},
        {"a device font", 1, Resident(), DeviceFont, {}, u"\u00FF"},
        {"a wide code last", 1, Resident(), TrueType, {}, u"\u00E9\u4E00", true},
        {"a wide code first", 3, Resident(), TrueType, {}, u"\u4E00\u00E9", true},
        {"a wide code in the printer's own face", 1, Resident(), DeviceFont, {kNoFaceName}, u"\u20AC"},
        {"masked and western", 3, Resident(), DeviceFont, {kMasked}},
        {"masked and Greek", 3, Resident(CharSet::Greek), BitmapFont, {kMasked}, u"a", true},
        {"masked and Greek, not substituting", 1, Resident(CharSet::Greek), DeviceFont, {kMasked}},
        {"Japanese", 3, Resident(kJapanese), DeviceFont, {}, u"\u3042?"},
        {"Japanese with Korean in it", 3, Resident(kJapanese), BitmapFont, {}, u"\u3042\uAC00", true},
        {"Korean whose low byte is a question mark", 3, Resident(kJapanese), BitmapFont, {}, u"\uAC3F", true},
        {"Japanese at an odd angle", 3, {.escapement = 450, .charSet = kJapanese}, BitmapFont},
        {"Meiryo UI", 3, {.family = u"Meiryo UI"}, BitmapFont},
        {"Meiryo UI in Greek", 3, {.family = u"Meiryo UI", .charSet = CharSet::Greek}, TrueTypeOutline},
    };
    // A row gets a font of its own, since both its changes and the choice itself write to the
    // font's record and would carry over into the next row.
    for (const auto& row : cases) {
        TextRun run(NewFont(row.font), {100, 200}, row.text);
        for (const Change& change : row.changes) change(run);
        // The option is written as a bare number, not through SetOption, so that a row can hold a
        // value such as 7. That one is not replaced by a default: it comes back as TextMode{7},
        // whereas 0 gives BitmapFont.
        job.settings.devMode.dmTTOption = row.option;
        EXPECT_EQ(ChooseTextMode(job.host, run.params), row.mode) << row.what;
        // The expected state follows from the request: a font that is not resident never had a
        // device font, and a resident one has lost it only where the row says so.
        EXPECT_EQ(run.font.info.HasNoDeviceFont(), !row.font.resident || row.dropsDeviceFont) << row.what;
    }
}

TEST_F(TextModeChoice, TheClipCountsOnlyWhenTheJobAsksForIt) {
    Font& font = NewFont();
    // The offsets are added to the position and the size to that corner: 100 + 2 and 200 - 20 give
    // 102, 180, and 10 more across and 20 more down give 112, 200.
    font.SetGlyph('a', GlyphImage::Blank(10, 20, 2, -20));
    // The glyph's box is 102, 180 to 112, 200.
    const std::pair<Rect, TextMode> cases[] = {
        {{102, 180, 112, 200}, BitmapFont}, {{103, 180, 112, 200}, Graphics}, {{102, 181, 112, 200}, Graphics},
        {{102, 180, 111, 200}, Graphics},   {{102, 180, 112, 199}, Graphics}, {{112, 0, 999, 999}, Graphics},
        {{113, 0, 999, 999}, Clipped},      {{0, 201, 999, 999}, Clipped},    {{0, 0, 102, 180}, Graphics},
        {{0, 0, 101, 999}, Clipped},        {{0, 0, 999, 179}, Clipped},
    };
    TextRun run(font, {100, 200}, u"a");
    for (const auto& [bounds, mode] : cases) {
        // The run keeps only a pointer to this clip, which dies with the pass through the loop, so
        // the pointer is set anew before each choice.
        standin::Clip clip{bounds};
        run.params.pClip = &clip;
        job.settings.job.dwJobFlags = 0;
        // Without the job flag even a clip that leaves nothing of the glyph makes no difference.
        EXPECT_EQ(ChooseTextMode(job.host, run.params), BitmapFont);
        job.settings.job.dwJobFlags = 1 << 28;
        EXPECT_EQ(ChooseTextMode(job.host, run.params), mode)
            << bounds.left << ' ' << bounds.top << ' ' << bounds.right;
    }
}

TEST_F(TextModeChoice, RunsThatCannotBeMeasuredHaveTheirOwnPlaces) {
    Font& font = NewFont();
    // A code without a glyph has no box, so no bounds can be worked out for a run that contains
    // it.
    font.SetGlyph('m', std::nullopt);
    standin::Clip all{{0, 0, 999, 999}};
    standin::Clip none{{900, 900, 901, 901}};
    // The run is built anew for each call, but the font is shared, so the changes to the code page
    // and the font further down hold for all calls after them.
    const auto classify = [&](Point origin, std::u16string_view text, standin::Clip* clip) {
        TextRun run(font, origin, text);
        run.params.pClip = clip;
        return ClassifyGlyphRunClip(job.host, run.params);
    };
    EXPECT_EQ(classify({0, 0}, u"a", nullptr), RunClip::Inside);
    // Without a clip the position decides: a run that starts at 0 is inside, and one that starts a
    // single dot left of the page is not.
    EXPECT_EQ(classify({-1, 0}, u"aa", nullptr), RunClip::Partly);
    // The clip is far from both glyphs, yet the one that cannot be measured makes the whole run
    // count as inside.
    EXPECT_EQ(classify({100, 200}, u"am", &none), RunClip::Inside);
    // The same code under the same clip is inside here and partly inside once the ANSI code page
    // is 932, so this line has to come before the code page is changed.
    EXPECT_EQ(classify({100, 200}, u"\u3000", &all), RunClip::Inside);
    Machine().ansiCodePage = 932;
    EXPECT_EQ(classify({100, 200}, u"\u3000", &all), RunClip::Partly);
    // With a device font number and no face name the run counts as inside, even under a clip that
    // lies far away from it.
    font.info.dwDeviceFont = 3;
    font.info.pwszFaceName = nullptr;
    EXPECT_EQ(classify({100, 200}, u"a", &none), RunClip::Inside);
}

TEST(FontMetrics, TheAspectRatioIsOneForAnUndistortedFontAndElseItsWidthOverItsHeight) {
    const auto ratio = [](std::array<f32, 4> transform, i32 escapement = 0, bool japaneseSubstitution = false) {
        FontInfo font{};
        std::ranges::copy(transform, font.fTransform);
        font.dwUnitsPerEm = 200;
        font.dwCellHeight = 0x10000;
        font.fHeight = 12;
        font.nEscapement = escapement;
        font.bCharSet = CharSet::ShiftJis;
        return GetFontAspectRatio(font, 600, japaneseSubstitution);
    };
    // Opposite signs on the two axes do not count as distortion, and neither does a quarter turn
    // that leaves a remainder of 0.0009 on the diagonal.
    EXPECT_EQ(ratio({1.5F, 0, 0, -1.5F}), 1.0F);
    EXPECT_EQ(ratio({0.0009F, -2, 2, 0}), 1.0F);
    // Vertical scales of 2 and 1.002 give the same 2.0, so the result is not simply one scale
    // divided by the other.
    EXPECT_EQ(ratio({1, 0, 0, 2}), 2.0F);
    EXPECT_EQ(ratio({1, 0, 0, 1.002F}), 2.0F);
    // Substitution for a Japanese font allows a slightly larger difference between the scales:
    // 0.002 still passes as undistorted, and 0.003 no longer does.
    EXPECT_EQ(ratio({1, 0, 0, 1.002F}, 0, true), 1.0F);
    EXPECT_EQ(ratio({1, 0, 0, 1.003F}, 0, true), 2.0F);
    // 60 whole degrees count as 1.0596 radians.
    EXPECT_NEAR(ratio({1, 0, 0, 2}, 609), 2 / 0.48922, 0.001);

    // A font of no height at all has no ratio to divide out: 0, which no decision takes for square.
    FontInfo flat{};
    // The scales must differ, or the font would pass as undistorted and give 1 before its height
    // mattered. The height itself stays at the zero that the braces gave it.
    flat.fTransform[0] = 1;
    flat.fTransform[3] = 2;
    flat.dwUnitsPerEm = 200;
    EXPECT_EQ(GetFontAspectRatio(flat, 600, false), 0.0F);
}

}  // namespace
}  // namespace pcl5e::test
