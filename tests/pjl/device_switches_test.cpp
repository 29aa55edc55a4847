// What the job's settings make of the one-line switches.
#include "tests/pjl/line_rig.h"

namespace pcl5e::test {
namespace {

// A switch's lines in the header for a colour model that has every feature.
auto SwitchLines(std::string_view head) {
    // The view in head must outlive the returned lambda, which holds for the literals passed here.
    // The flags are written when the lambda runs, so they replace what a case has put in these
    // four words, and they stay on the rig afterwards.
    return [head](LineRig& r) {
        r.model.dwModelFlags0 = Mask(0);
        r.model.dwModelFlags5 = r.model.dwModelFlags6 = r.model.dwModelFlags7 = ~0U;
        return r.Lines(HeaderLines(head));
    };
}

TEST(DeviceSwitches, TheFeedEdgeFollowsTheFinishingEdge) {
    // The low bits hold the edge, and 4 refers to two more fields: small portrait paper at bit 12,
    // small landscape at bit 14. With 2 and 3 there, both short, the word is SHORTEDGE; 4 | 3U <<
    // 12 leaves landscape at 0, a long edge, and gives LONGEDGE. Edge 5 gives LONGEDGE even with 2
    // in both fields.
    const std::pair<u16, const char*> cases[] = {
        {0, "LONGEDGE"},
        {1, "LONGEDGE"},
        {2, "SHORTEDGE"},
        {3, "SHORTEDGE"},
        {5 | 2U << 12 | 2U << 14, "LONGEDGE"},
        {4 | 2U << 12 | 3U << 14, "SHORTEDGE"},
        {4 | 1U << 12 | 2U << 14, "LONGEDGE"},
        {4 | 3U << 12, "LONGEDGE"},
    };
    LineRig r;
    for (const auto& [edge, word] : cases) {
        r.job.wFinishEdge = Mask(9) | edge;
        EXPECT_EQ(r.Lines(SwitchLines("KFEEDEDGE")), LineOf("KFEEDEDGE", word)) << edge;
        // Edge 4 alone brings out no binding line, as dwMixedBind is not set in this test.
        EXPECT_EQ(r.Lines(SwitchLines("KMIXEDBIND")), "") << edge;
    }
}

TEST(DeviceSwitches, AMixedBindingNamesASideForEachPaperAndOrientation) {
    const char* const portrait[] = {"LEFT", "RIGHT", "TOP", "BOTTOM"};
    const char* const landscape[] = {"TOP", "BOTTOM", "LEFT", "RIGHT"};
    LineRig r;
    r.job.dwMixedBind = Mask(2);
    for (u16 a = 0; a < 4; ++a) {
        // Four different edges make a swapped field visible. For a = 1 they are 1, 2, 3 and 0, so
        // the sides are RIGHT, LEFT, BOTTOM and TOP.
        const u16 b = (a + 1) % 4, c = (a + 2) % 4, d = (a + 3) % 4;
        r.job.wFinishEdge = 4 | Mask(9) | a << 12 | b << 14;
        r.job.wFinishEdgePos = c | d << 2;
        EXPECT_EQ(r.Lines(SwitchLines("KMIXEDBIND")), LineOf("KMIXEDBINDSMALLPORTRAIT", portrait[a]) +
                                                          LineOf("KMIXEDBINDSMALLLANDSCAPE", landscape[b]) +
                                                          LineOf("KMIXEDBINDLARGEPORTRAIT", portrait[c]) +
                                                          LineOf("KMIXEDBINDLARGELANDSCAPE", landscape[d]));
    }
}

TEST(DeviceSwitches, ANewerFinisherAtWorkTakesNoFeedEdge) {
    LineRig r;
    const auto lines = [&] { return r.Lines(&CPDLInit::SendFeedEdgeLines); };
    r.settings.newFinisher = true;
    r.job.dwMixedBind = Mask(2);
    r.job.wFinishEdge = 4;
    EXPECT_EQ(lines(), "");
    r.job.wFinishEdge |= Mask(9);
    EXPECT_NE(lines(), "");
    r.job.wStaple = Mask(9);
    EXPECT_EQ(lines(), "");
    // The staple is cleared first, so that the punch flag alone accounts for the next empty
    // result.
    r.job.wStaple = 0;
    r.job.wPunch = Mask(15);
    EXPECT_EQ(lines(), "");
}

TEST(DeviceSwitches, EachSwitchFollowsItsOwnSetting) {
    ExpectLines(&CPDLInit::SendPJL_SETKJOBSPOOLPRINT, nullptr,
                {{[](auto& r) { r.job.wJobSpoolPrint = Mask(1); }, ""},
                 {[](auto& r) { r.driver.dwDeviceOptions = Mask(2); }, "KJOBSPOOLPRINT=OFF \r\n"}});
    ExpectLines(&CPDLInit::SendPJL_SETMTANDEM, nullptr,
                {{[](auto& r) { r.job.dwTandemFlags = 1; }, "MTANDEM=OFF \r\n"},
                 {[](auto& r) { r.driver.dwDeviceOptions = Mask(7); }, "MTANDEM=OFF \r\n"}});
    // With four pages per sheet set, the booklet flags decide the number: Mask(0, 14) brings it
    // down to 1 and Mask(0, 15) keeps 4.
    ExpectLines(SwitchLines("KPAGESPERSHEET"), [](LineRig& r) { r.job.wPagesPerSheet = 4; },
                {{[](auto& r) { r.job.wBooklet = Mask(0, 14); }, "KPAGESPERSHEET=1 \r\n"},
                 {[](auto& r) { r.job.wBooklet = Mask(0, 15); }, "KPAGESPERSHEET=4 \r\n"}});
    ExpectLines(SwitchLines("KSECURITYWATERMARK"), [](LineRig& r) { r.settings.watermark.emplace(); },
                {{nullptr, ""}, {[](auto& r) { r.settings.watermark->nWatermarkOn = 1, r.job.wColorMode = 5; }, ""}});
    // This switch and the next are each tried with the other's setting, which must not bring out
    // their line.
    ExpectLines(SwitchLines("KHALFSPEEDMODE"), nullptr, {{[](auto& r) { r.job.bBarcodeWidthAdj = 1; }, ""}});
    ExpectLines(SwitchLines("KBARCODEWIDTHADJMODE"), nullptr, {{[](auto& r) { r.job.bHalfSpeed = 1; }, ""}});
    // The common step sets the flag that asks for the line; each case then takes away or overrides
    // one condition.
    ExpectLines(&CPDLInit::SendPJL_SETKPRINTGRAYS, [](LineRig& r) { r.job.dwJobFlags = Mask(30); },
                {{[](auto& r) { r.job.dwJobFlags = 0; }, ""},
                 {[](auto& r) { r.job.wColorMode = 2; }, ""},
                 {[](auto& r) { r.job.wColorPreset = 14; }, ""}});
    ExpectLines(SwitchLines("KSCREENMODE"), nullptr,
                {{[](auto& r) { r.job.wScreenMode = 16; }, "KSCREENMODE=NORMAL \r\n"},
                 {[](auto& r) { r.job.wScreenMode = 1; }, "KSCREENMODE=GRADATION \r\n"},
                 {[](auto& r) { r.job.wScreenMode = 2; }, "KSCREENMODE=RESOLUTION \r\n"},
                 {[](auto& r) { r.job.wScreenMode = 4; }, ""}});
    ExpectLines(SwitchLines("KMOIREPREVENTION"), nullptr, {{[](auto& r) { r.job.wMoirePrevention = 2; }, ""}});
    ExpectLines(SwitchLines("KSUPERRESOLUTION"), nullptr, {{[](auto& r) { r.job.wSuperResolution = 2; }, ""}});
    ExpectLines(SwitchLines("KQUIETMODE"), nullptr, {{nullptr, "KQUIETMODE=OFF\r\n"}});
}

}  // namespace
}  // namespace pcl5e::test
