// The lines that both device families share: resolution, colour depth, toner saving, time-out and ready message.
#include "tests/pjl/line_rig.h"

namespace pcl5e::test {
namespace {

// As the header sends them: the conversion line only for a model that names a depth mode.
const auto kImaging = [](LineRig& r) {
    return Only(r.Lines(&CPDLInit::SendPJLJobHeader), {"RESOLUTION=", "KRESOLUTIONCONVERSION=", "BITSPERPIXEL="});
};

std::string Imaging(int resolution, const char* conversion, int bits) {
    return "RESOLUTION=" + std::to_string(resolution) + "\r\n" + LineOf("KRESOLUTIONCONVERSION", conversion) +
           LineOf("BITSPERPIXEL", std::to_string(bits));
}

TEST(BasicLines, EveryPrintQualityGivesAResolutionThatThePrinterHas) {
    const std::pair<i16, int> cases[] = {{150, 150}, {300, 300}, {600, 600}, {1200, 600},
                                         {400, 600}, {0, 600},   {-4, 600}};
    for (const auto& [quality, resolution] : cases) {
        LineRig r;
        r.devMode.dmPrintQuality = quality;
        EXPECT_EQ(r.Lines(kImaging), Imaging(resolution, "", 1)) << quality;
    }
}

TEST(BasicLines, TheDepthModeChoosesConversionAndBitsPerPixel) {
    struct Answer {
        const char* conversion;
        int bits;
    };
    // At 600 dpi, at 600 dpi with raised raster quality, and at 1200 dpi with or without it.
    const Answer modes[][3] = {
        {{"", 1}, {"", 1}, {"", 1}},         {{"OFF", 4}, {"OFF", 4}, {"OFF", 2}}, {{"ON", 8}, {"ON", 8}, {"OFF", 8}},
        {{"OFF", 8}, {"ON", 8}, {"OFF", 2}}, {{"OFF", 8}, {"OFF", 8}, {"ON", 8}},  {{"OFF", 8}, {"OFF", 8}, {"OFF", 8}},
        {{"OFF", 1}, {"OFF", 2}, {"ON", 1}}, {{"OFF", 2}, {"OFF", 2}, {"OFF", 2}},
    };
    for (u16 mode = 0; mode < std::size(modes); ++mode) {
        for (int column = 0; column < 4; ++column) {
            LineRig r;
            r.model.wColorDepthMode = mode;
            r.job.dwResolutionVariant = column % 2;
            r.devMode.dmPrintQuality = column < 2 ? 600 : 1200;
            const Answer& answer = modes[mode][std::min(column, 2)];
            EXPECT_EQ(r.Lines(kImaging), Imaging(600, answer.conversion, answer.bits)) << mode << ", " << column;
        }
    }
}

TEST(BasicLines, ThreeSeriesConvertOnlyWhenTheJobAsks) {
    const struct {
        u32 modelClass;
        u16 series;
        u32 asked;
        const char* conversion;
    } cases[] = {{2, 80, 0, "ON"}, {2, 81, 0, "OFF"}, {2, 82, 0, "OFF"}, {2, 83, 0, "OFF"},
                 {2, 84, 0, "ON"}, {3, 82, 0, "ON"},  {2, 82, 1, "ON"}};
    for (const auto& c : cases) {
        LineRig r;
        r.SetModel(c.modelClass, c.series);
        r.model.wColorDepthMode = 3;
        r.job.dwResolutionVariant = 1;
        r.job.dwResolutionConversion = c.asked;
        EXPECT_EQ(r.Lines(kImaging), Imaging(600, c.conversion, 8)) << &c - cases;
    }
}

TEST(BasicLines, WithoutADepthModeTheColorClassChoosesBitsPerPixel) {
    const struct {
        u32 color, colorClass, variant;
        u16 options;
        int bits;
    } cases[] = {{1, 3, 0, 0, 1}, {1, 4, 0, 0, 2},       {1, 5, 0, 0, 1}, {1, 6, 0, 0, 2},
                 {1, 4, 4, 0, 4}, {1, 4, 0, Mask(4), 4}, {0, 0, 4, 0, 4}, {0, 4, 5, Mask(4), 1}};
    for (const auto& c : cases) {
        LineRig r;
        r.model.dwModelFlags0 = c.color;
        r.model.dwModelInfo = c.colorClass << 26;
        r.model.dwModelFlags3 = c.variant << 24;
        r.job.wColorOptions = c.options;
        EXPECT_EQ(r.Lines(kImaging), Imaging(600, "", c.bits)) << &c - cases;
    }
}

TEST(BasicLines, OtherLanguagesKeepTheirNameAndTheFineResolution) {
    const std::tuple<i32, const char*, int> cases[] = {{0, "PCLXL", 1200}, {1, "PCL", 600},   {3, "VPDL", 1200},
                                                       {7, "PDF", 1200},   {9, "OAKT", 1200}, {13, "PCLOL", 1200}};
    for (const auto& [id, language, resolution] : cases) {
        LineRig r{static_cast<PdlId>(id)};
        r.devMode.dmPrintQuality = 1200;
        r.job.dwResolutionVariant = 1;
        EXPECT_EQ(r.Lines(kImaging), Imaging(resolution, "", 2));
        EXPECT_EQ(r.Lines(&CPDLInit::SendPJL_ENTERLANGUAGE), LineOf("@PJL ENTER LANGUAGE", language));
    }
}

TEST(BasicLines, TonerSavingHasThreeForms) {
    const struct {
        u16 levels;
        u32 flags3, level;
        const char* lines;
    } cases[] = {
        {0, 0, 3, "ECONOMODE=ON \r\n"},
        {1, Mask(22), 0, "ECONOMODE=OFF \r\n"},
        {1, Mask(22), 15, "ECONOMODE=ON \r\nKECOPRNLEVEL=15 \r\n"},
        {0, Mask(22), 0, ""},
        {0, Mask(22), 1, "KECOPLEVEL=0 \r\n"},
        {0, Mask(22), 3, "KECOPLEVEL=50 \r\n"},
        {0, Mask(22), 4, "KECOPLEVEL=0 \r\n"},
    };
    for (const auto& c : cases) {
        LineRig r;
        r.model.wEcoLevels = c.levels;
        r.model.dwModelFlags3 = c.flags3;
        r.job.dwJobFlags = c.level << 20 | Mask(19, 24);
        EXPECT_EQ(r.Lines(&CPDLInit::SendEcoLines), c.lines);
    }
}

TEST(BasicLines, OneVariantTakesNoTimeout) {
    LineRig r;
    EXPECT_EQ(r.Lines(HeaderLines("TIMEOUT")), "TIMEOUT=300 \r\n");
    r.model.dwModelFlags3 = 21U << 7;
    EXPECT_EQ(r.Lines(HeaderLines("TIMEOUT")), "");
}

const auto kReadyMessage = HeaderLines("@PJL RDYMSG");

std::string Shown(const std::string& text) {
    return "@PJL RDYMSG DISPLAY=\"" + text + "\"\r\n";
}

TEST(ReadyMessage, IsLeftOutWhenThePanelCannotShowIt) {
    const std::pair<const char*, std::string> cases[] = {
        {"\xC3\xA9", Shown("<C3><A9>")},
        {"a\xC3", Shown("a<C3>")},
        {"\xC3\xE3", Shown("<C3><E3>")},
        {"\x80\xE3", Shown("<80><E3>")},
        {"\xFE\xE3", Shown("<FE><E3>")},
        {"a\"b", Shown("")},
        {"a\xE0", ""},
        {"\xC3\xA9\xFD", ""},
    };
    LineRig r;
    r.driver.dwJobOptions = Mask(3);
    r.driver.wReadyMsgMode = 2;
    for (const auto& [text, line] : cases) {
        StoreText(r.driver.szDisplayText, text);
        EXPECT_EQ(r.Lines(kReadyMessage), line) << Readable(text);
    }
    r.model.dwModelFlags4 = Mask(5);
    EXPECT_EQ(r.Lines(kReadyMessage), Shown("<C3><A9><FD>"));

    std::fill_n(r.driver.szDisplayText, sizeof r.driver.szDisplayText, 'x');
    EXPECT_EQ(r.Lines(kReadyMessage), Shown(std::string(259, 'x')));

    r.model.dwModelFlags5 = Mask(28);
    EXPECT_EQ(r.Lines(kReadyMessage), "");
}

TEST(ReadyMessage, NamesTheUserFromTheSourceThatTheModelChooses) {
    LineRig r;
    const auto shown = [&] { return r.Lines(kReadyMessage); };
    r.driver.dwJobOptions = Mask(3);
    r.driver.wReadyMsgMode = 1;
    EXPECT_EQ(shown(), Shown(""));

    r.model.dwModelFlags4 = Mask(29);
    EXPECT_EQ(shown(), Shown("alice"));
    Machine().userName.reset();
    EXPECT_EQ(shown(), Shown("No UserName"));
    r.model.dwModelFlags3 = 7U << 7;
    EXPECT_EQ(shown(), Shown("Unknown"));

    r.model.dwModelFlags4 = Mask(19, 29);
    EXPECT_EQ(shown(), Shown(""));
    r.host.machineTexts["SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Winlogon\\DefaultUserName"] = "bob";
    r.host.machineTexts["Network\\Logon\\username"] = "carol";
    EXPECT_EQ(shown(), Shown("bob"));
    Machine().version.isNt = false;
    EXPECT_EQ(shown(), Shown("carol"));
}

}  // namespace
}  // namespace pcl5e::test
