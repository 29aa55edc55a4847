// The colour settings of the models that take them in VERBALINE.
#include <algorithm>
#include <array>
#include <limits>

#include "tests/cmdlang/printer.h"

namespace pcl5e::test {
namespace {

// Checks the colour commands by setting job, model and driver fields and comparing all that
// SendVerbalineColorSettings sends. Matching and Adjustment narrow this down: they strip the
// commands known to come first and return the rest, so each depends on a colour mode that still
// yields that prefix. Settings persist within a test, so many steps build on the values left by
// the step before. The constant is the bit of wColorOptions that turns colour mode 3 into mono.
constexpr u16 kResolvesToMono = Mask(6);

struct ColorCommands : PrinterTest {
    std::string All() { return Sent(&CPDLInit::SendVerbalineColorSettings); }

    // A wrong start does not fail here. It comes back as a message that cannot equal the expected
    // commands, so the caller's comparison fails and shows what was sent.
    std::string After(const std::string& start) {
        const std::string sent = All();
        return sent.starts_with(start) ? sent.substr(start.size()) : "no " + start + " in " + sent;
    }

    // Colour class 1 is set on every call because there CMOD stands alone before the matching
    // commands.
    std::string Matching() {
        SetColorClass(1);
        return After("CMOD 1;");
    }
    std::string Adjustment() { return After("CMOD 1;GLOS 0;CRES;GRAY 0;"); }
};

TEST_F(ColorCommands, ModeIsOneCommandOrOnClass3Two) {
    const struct {
        u16 mode, options;
        const char *class1, *class3;
    } cases[] = {
        {0, 0, "CMOD 1;", "CMOD 1;QCLR 0;"},
        {1, 0, "CMOD 2;", "CMOD 1;QCLR 1;"},
        {2, 0, "CMOD 0;", "CMOD 0;QCLR 0;"},
        {3, 0, "CMOD 1;", "CMOD 1;QCLR 0;"},
        {3, kResolvesToMono, "CMOD 0;", "CMOD 0;QCLR 0;"},
        {4, kResolvesToMono, "CMOD 1;", "CMOD 1;QCLR 0;"},
        {5, 0, "CMOD 1;", ""},
        {7, 0, "CMOD 1;", ""},
    };
    for (const auto& c : cases) {
        // Bit 3 is set beside the mode to show that it is not part of it: mode 1 is stored as 9
        // and still gives CMOD 2 on class 1.
        job.wColorMode = c.mode | Mask(3);
        job.wColorOptions = c.options;
        for (const u32 colorClass : {1, 3}) {
            SetColorClass(colorClass);
            driver.dwDeviceOptions = 0;
            EXPECT_EQ(All(), colorClass == 1 ? c.class1 : c.class3) << c.mode;
            // This device option outranks the mode. Even modes 5 and 7, which send nothing on
            // class 3, now give CMOD 0, and no QCLR follows.
            driver.dwDeviceOptions = Mask(10);
            EXPECT_EQ(All(), "CMOD 0;") << c.mode;
        }
    }
}

TEST_F(ColorCommands, SelectedMatchingModeOutranksTheFlags) {
    job.dwMatchingFlags = Mask(1);
    EXPECT_EQ(Matching(), "SMNT 0;");
    job.dwMatchingFlags = Mask(1, 2);
    EXPECT_EQ(Matching(), "");

    // The flags still hold bits 1 and 2, which alone give no command, so what follows comes from
    // the selected mode.
    job.dwMatchingSelect = 1;
    std::string sent;
    // Modes 1 and 2 trade numbers in the command, and 7 and 15 fall back to 0. Mode 6 is left out
    // because it sends a block.
    for (const u16 mode : {0, 1, 2, 3, 4, 5, 7, 15}) {
        job.wMatchingMode = mode;
        sent += Matching();
    }
    EXPECT_EQ(sent, "SMNT 0;SMNT 2;SMNT 1;SMNT 3;SMNT 4;SMNT 5;SMNT 0;SMNT 0;");
}

TEST_F(ColorCommands, CustomMatchingIsABlockOfItsOwn) {
    job.dwMatchingSelect = 1;
    job.wMatchingMode = 6;
    const auto block = [this](u16 variant, u16 whitePoint) {
        // The variant is in the low four bits and the white point above them: variant 5 with white
        // point 3 is 0x35.
        job.wCustomMatching = variant | whitePoint << 4;
        return Matching();
    };
    EXPECT_EQ(block(0, 3), "!R!SMNT1;EXIT;");
    EXPECT_EQ(block(4, 3), "!R!SMNT5;EXIT;");
    EXPECT_EQ(block(6, 3), "");

    std::ranges::copy(std::array{640, 330, 300, 600, 150, 60}, job.nCustomMatching);
    job.nCustomGamma = 22;
    EXPECT_EQ(block(5, 3), "!R!SMNT7,6500,0.640,0.330,0.300,0.600,0.150,0.060,2.2;EXIT;");
    // The range ends at 1000, sent as 1.000; 1001 and -1 are both sent as 0.000. The gamma is in
    // tenths, and a 5 comes out as 1.0, not 0.5.
    std::ranges::copy(std::array{0, 7, 999, 1000, 1001, -1}, job.nCustomMatching);
    job.nCustomGamma = 5;
    EXPECT_EQ(block(5, 15), "!R!SMNT7,5000,0.000,0.007,0.999,1.000,0.000,0.000,1.0;EXIT;");

    std::string whitePoints;
    // Nine characters, "!R!SMNT7,", stand before the temperature. Index 6 is past the list and
    // gives 5000 again.
    for (u16 index = 0; index <= 6; ++index) whitePoints += block(5, index).substr(9, 5);
    EXPECT_EQ(whitePoints, "5000,5500,6000,6500,7500,9300,5000,");
}

TEST_F(ColorCommands, MonoOverrideLeavesOutMatchingAndGray) {
    SetColorClass(2);
    job.dwMatchingFlags = Mask(1);
    job.wColorOptions = Mask(3, 5, 7);
    EXPECT_EQ(All(), "CMOD 1;SMNT 0;MCLR 2;GLOS 1;CRES;GRAY 1;");
    // The mode stays CMOD 1, while SMNT, MCLR and GRAY drop out.
    job.wColorOptions |= kResolvesToMono;
    EXPECT_EQ(All(), "CMOD 1;GLOS 1;CRES;");
}

TEST_F(ColorCommands, AdjustmentIsByHueOrByLevels) {
    job.dwColorAdjustOn = 1;
    job.nHue = -5;
    job.fHueRed = 1, job.fHueYellow = 2, job.fHueGreen = 3, job.fHueCyan = 4, job.fHueBlue = 5, job.fHueMagenta = -6;
    job.fLightness = 10, job.fContrast = -0.5F, job.fSaturation = 0.25F;
    // The NaN checks that a level that is not a number is sent as 0.000000.
    job.fRgbLevelRed = 0.1F, job.fRgbLevelGreen = -1, job.fRgbLevelBlue = std::numeric_limits<f32>::quiet_NaN();
    const auto adjust = [this](u32 kind, u32 hueMode) {
        // The kind takes the low two bits and the hue mode starts at bit 2, so kind 3 with hue
        // mode 2 is 11.
        job.dwColorAdjust = kind | hueMode << 2;
        return Adjustment();
    };
    // Contrast goes out first, as LGHT 1, and lightness second, as LGHT 0.
    const std::string tone = "LGHT 1,-0.500000;LGHT 0,10.000000;SATU 0.250000;";
    EXPECT_EQ(adjust(3, 0), tone + "HUE 0,-5;");
    EXPECT_EQ(adjust(3, 2),
              tone + "HUE 1,1.000000;HUE 2,2.000000;HUE 3,3.000000;HUE 4,4.000000;HUE 5,5.000000;HUE 6,-6.000000;");
    EXPECT_EQ(adjust(3, 7), tone);
    EXPECT_EQ(adjust(2, 0), "");
    EXPECT_EQ(adjust(1, 0), "RGBL 0,0.100000;RGBL 1,-1.000000;RGBL 2,0.000000;");

    // The RGB levels of the last call are still set, so their absence here is due to the mono
    // mode. All is used because the prefix is no longer CMOD 1.
    job.wColorMode = 2;
    EXPECT_EQ(All(), "CMOD 0;GLOS 0;CRES;GRAY 0;");
    job.wColorMode = 0;
    job.dwColorAdjustOn = 0;
    EXPECT_EQ(Adjustment(), "");
}

TEST_F(ColorCommands, ImageRefinementIsForAllButTheSmallestColorClass) {
    const auto refinement = [this](u32 jobFlags) {
        job.dwJobFlags = jobFlags;
        return Sent(&CPDLInit::SendVerbalineSIR);
    };
    EXPECT_EQ(refinement(Mask(4)), "SIR2;");
    EXPECT_EQ(refinement(Mask(3, 5)), "SIR0;");
    // The colour class counts on a colour model only.
    model.dwModelInfo = 1U << 26;
    EXPECT_EQ(refinement(Mask(4)), "SIR2;");
    SetColorClass(1);
    EXPECT_EQ(refinement(Mask(4)), "");
    for (const u32 colorClass : {0, 2, 3, 4}) {
        SetColorClass(colorClass);
        EXPECT_EQ(refinement(0), "SIR0;") << colorClass;
    }
}

}  // namespace
}  // namespace pcl5e::test
