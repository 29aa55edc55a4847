// The colour lines, and the restriction that makes a job monochrome.
#include <cmath>

#include "tests/pjl/line_rig.h"

namespace pcl5e::test {
namespace {

constexpr auto kColorLines = &CPDLInit::SendColorLines;
const std::string kGloss = "KGLOSS=LOW \r\n";

void AdjustColors(LineRig& r) {
    r.model.dwModelInfo = 4U << 26;
    r.job.dwColorAdjustOn = 1;
    r.job.dwColorAdjust = 3;
}

TEST(ColorLines, ARestrictedJobBecomesMonochromeAndLosesItsAdjustments) {
    const struct {
        u32 jobOptions, printFlags;
        u8 overrides;
        bool color;
    } cases[] = {{0, 0, 0, true}, {Mask(7), 0, 0, false}, {0, Mask(1), 0, false}, {Mask(7), Mask(1), 1, true}};
    for (const auto& c : cases) {
        LineRig r;
        AdjustColors(r);
        r.job.nHue = 7;
        r.job.wColorMode = 0xFFF9;
        r.driver.dwJobOptions = c.jobOptions;
        r.job.dwPrintFlags = c.printFlags;
        r.job.bColorRestrictOverride = c.overrides;
        EXPECT_EQ(r.Lines(kColorLines), kGloss + (c.color ? "KHUE=7 \r\n" : "")) << &c - cases;
        EXPECT_EQ(r.job.wColorMode, c.color ? 0xFFF9 : 0xFFFA) << &c - cases;
    }
}

TEST(ColorLines, AdjustmentsComeInTheOrderOfThePrinter) {
    const auto levels = [](LineRig& r) {
        AdjustColors(r);
        JobSettings& j = r.job;
        j.nHue = 30;
        j.fHueRed = 1, j.fHueYellow = 2, j.fHueGreen = 3, j.fHueCyan = 4, j.fHueBlue = 5, j.fHueMagenta = 6;
        j.fLightness = -10, j.fContrast = 0.25F, j.fSaturation = 7;
        j.fRgbLevelRed = 8, j.fRgbLevelBlue = -9;
    };
    const std::string tones = "KSATURATION=7.000000 \r\nKLIGHTNESS=-10.000000 \r\nKCONTRAST=0.250000 \r\n";
    const std::string hues =
        "KHUER=1.000000 \r\nKHUEG=3.000000 \r\nKHUEB=5.000000 \r\nKHUEC=4.000000 \r\nKHUEM=6.000000 \r\nKHUEY=2.000000 "
        "\r\n";
    ExpectLines(kColorLines, levels,
                {
                    {nullptr, kGloss + "KHUE=30 \r\n" + tones},
                    {[](auto& r) { r.job.dwColorAdjust = 3 | 1U << 2; }, kGloss + hues + tones},
                    {[](auto& r) { r.job.dwColorAdjust = 3 | 6U << 2; }, kGloss + hues + tones},
                    {[](auto& r) { r.job.dwColorAdjust = 3 | 7U << 2; }, kGloss + tones},
                    {[](auto& r) { r.job.dwColorAdjust = 1; },
                     kGloss + "KRGBLEVELR=8.000000 \r\nKRGBLEVELG=0.000000 \r\nKRGBLEVELB=-9.000000 \r\n"},
                    {[](auto& r) { r.job.dwColorAdjust = 2; }, kGloss},
                    {[](auto& r) { r.job.dwColorAdjustOn = 0; }, kGloss},
                });
    ExpectLines(kColorLines, AdjustColors,
                {
                    {[](auto& r) { r.job.fContrast = -0.0F; }, kGloss},
                    {[](auto& r) { r.job.dwColorAdjust = 3 | 1U << 2; }, kGloss},
                    {[](auto& r) { r.job.fContrast = NAN; }, kGloss + "KCONTRAST=nan \r\n"},
                });
}

TEST(ColorLines, TheColorLanguagesAlsoNameTheMode) {
    const std::string color = "KCOLORMODE=COLOR \r\nKDUALCOLORMODE=OFF \r\n";
    const std::string mono = "KCOLORMODE=MONO \r\nKDUALCOLORMODE=OFF \r\n";
    const std::string dual = "KCOLORMODE=COLOR \r\nKDUALCOLORMODE=ON \r\nKDUALCOLORPLANE=-1 \r\n";
    // As it is, with the automatic mode resolving to monochrome, and on a monochrome device.
    const std::string modes[][3] = {{color, color, mono}, {color, color, mono}, {mono, mono, mono}, {color, mono, mono},
                                    {color, color, mono}, {dual, dual, dual},   {"", "", mono},     {"", "", mono}};
    for (u16 mode = 0; mode < 8; ++mode) {
        for (int column = 0; column < 3; ++column) {
            LineRig r(mode % 2 == 0 ? PdlId::None : PdlId::ColorPcl);
            AdjustColors(r);
            r.job.wColorMode = mode;
            r.job.dwDualColorPlane = ~0U;
            r.job.wColorOptions = column == 1 ? Mask(6) : 0;
            r.driver.dwDeviceOptions = column == 2 ? Mask(10) : 0;
            EXPECT_EQ(r.Lines(kColorLines), modes[mode][column] + kGloss) << mode << ", " << column;
        }
    }
}

TEST(ColorLines, EachPresetHasANewerAndAnOlderName) {
    std::map<u16, std::pair<std::string, std::string>> names = {
        {0, {"PRNSET", "AUTO1"}},    {1, {"DGRAPH", "AUTO2"}},  {2, {"DPHOTO", "AUTO3"}},
        {3, {"VIVID", "AUTO4"}},     {10, {"DTP", "PHOTO"}},    {11, {"LART", "TEXT"}},
        {12, {"GRAPH", "GRAPH"}},    {13, {"CUSTOM", "AUTO1"}}, {14, {"PANTONE", "AUTO1"}},
        {15, {"CHINARED", "AUTO1"}}, {20, {"PNT", "PNT"}},      {21, {"ICCMATCH", "ICCMATCH"}},
    };
    LineRig r;
    const auto line = [&] { return r.Lines(&CPDLInit::SendPJL_SETKCOLORPRODUCT); };
    r.job.bChinaRedAllowed = 1;
    for (u16 preset = 0; preset < 24; ++preset) {
        r.job.wColorPreset = preset;
        r.model.dwModelFlags5 = 0;
        EXPECT_EQ(line(), LineOf("KCOLORPRODUCT", names[preset].second)) << preset;
        r.model.dwModelFlags5 = Mask(21);
        EXPECT_EQ(line(), LineOf("KCOLORPRODUCT", names[preset].first)) << preset;
    }
    r.job.wColorPreset = 15;
    r.job.bChinaRedAllowed = 0;
    EXPECT_EQ(line(), "KCOLORPRODUCT=AUTO1 \r\n");
}

// A damaged level reaches the printer as the settings hold it, in the words that C gives it.
TEST(ColorLines, ALevelThatIsNoNumberGoesOutAsTheSettingsHoldIt) {
    const std::pair<f32, std::string> cases[] = {
        {INFINITY, "inf"}, {-INFINITY, "-inf"}, {NAN, "nan"}, {-NAN, "-nan"}, {-0.5F, "-0.500000"}};
    for (const auto& [level, text] : cases) {
        LineRig r;
        AdjustColors(r);
        r.job.fSaturation = level;
        EXPECT_EQ(r.Lines(kColorLines), kGloss + "KSATURATION=" + text + " \r\n") << level;
    }
}

}  // namespace
}  // namespace pcl5e::test
