// The host gives the job settings and the model data both as current records and as the first entries of their
// lists. Each writer reads the one that the host expects it to, which a host that keeps them apart shows.
#include "tests/cmdlang/printer.h"

namespace pcl5e::test {
namespace {

struct HostDoors : PrinterTest {
    // The list's copy of a record starts as the current one; a test then sets them apart.
    MdBase& ListedModel() { return settings.modelListEntry.emplace(model); }
    JobSettings& ListedJob() { return settings.jobListEntry.emplace(job); }
};

TEST_F(HostDoors, ModelDataOfTheJobBlockAndThePaperSizeIsTheListsAndOfImageRefinementTheCurrent) {
    // Colour commands by the listed model, a colour one of the smallest class; image refinement by the current one,
    // a monochrome model.
    MdBase& listed = ListedModel();
    listed.dwModelFlags0 = Mask(0);
    listed.dwModelInfo = 1U << 26;
    EXPECT_EQ(Sent(&CPDLInit::SendVerbalineJobBlock), "!R!SIR0;SCG;CMOD 1;EXIT;");
    std::swap(model, listed);
    EXPECT_EQ(Sent(&CPDLInit::SendVerbalineJobBlock), "!R!EXIT;");

    // A3 has its own code where the listed model says so.
    settings.modelListEntry->dwModelInfo = Mask(19);
    SetPaper(8);
    EXPECT_EQ(Sent(&CPDLInit::SendVerbalineSPSZ), "SPSZ10;");
}

TEST_F(HostDoors, OutputBinTakesTheKindFromTheListedModelAndTheSeriesFromTheCurrentOne) {
    // An idle finisher: the series 5 stacks on the option tray, every other names the finisher's bin.
    SetOutput(19);
    MdBase& listed = ListedModel();
    model.dwModelInfo = 5U << 9;
    EXPECT_EQ(Sent(&CPDLInit::SendVerbalineOutputBin), "STAK3;");
    // The listed model is of the kind that the job header tells the stack: only the bin is left.
    listed.dwModelFlags4 = Mask(0);
    EXPECT_EQ(Sent(&CPDLInit::SendVerbalineOutputBin), "");
    model.dwModelInfo = 0;
    listed.dwModelInfo = 5U << 9;
    EXPECT_EQ(Sent(&CPDLInit::SendVerbalineOutputBin), "MSTK;");
    listed.dwModelFlags4 = 0;
    EXPECT_EQ(Sent(&CPDLInit::SendVerbalineOutputBin), "MSTK;");
}

TEST_F(HostDoors, OrientationOfFinishingTakesTheListedModelAndFeedEdgeTheCurrentOne) {
    // Upper-left stapling in landscape, without a finishing edge: only one series has its stapler on the other side.
    job.wStaple = kStapling | 2;
    SetLandscape();
    SetModelId(ListedModel(), 3, 56);
    EXPECT_EQ(init.GetPclOrientationFinishing(host), PclOrientation::Landscape);

    // A3 at index 0 is fed long edge first by the current model's mask, not by the paper codes of the listed one.
    job.wPaperIndex = 0;
    SetPaper(8);
    model.wPaperFeedMask[0] = 1;
    EXPECT_TRUE(CPDLInit::IsLongEdgeFeedPaper(host));
}

TEST_F(HostDoors, PaperAndCopiesTakeTheListedJobAndGuidePageAndFinishingOrientationTheCurrentOne) {
    // The current job is unscaled on the device mode's A4, the listed one scaled on the list's Letter.
    settings.papers.at(0).wPaperCode = 1;
    devMode.dmPaperSize = 9;
    job.wPaperIndex = 0;
    JobSettings& listed = ListedJob();
    listed.dwZoom = 100U << 7 | 99U << 19;
    EXPECT_EQ(Sent(&CPDLInit::SendVerbalineSPSZ), "SPSZ6;");
    EXPECT_TRUE(CPDLInit::IsLongEdgeFeedPaper(host));
    listed.dwZoom = job.dwZoom;
    listed.wPaperIndex = 1;
    settings.papers.at(1).wPaperCode = 8;
    EXPECT_FALSE(CPDLInit::IsLongEdgeFeedPaper(host));

    // The listed job is stored, so the printer makes the copies.
    devMode.dmCopies = 3;
    driver.dwDeviceOptions = Mask(1);
    listed.dwJobStorage = Mask(20);
    EXPECT_EQ(CPDLInit::GetPclCopies(host), 1);

    // Forced portrait and the binding are the current job's.
    listed.wStaple = job.wStaple = kStapling | 2;
    job.bForcePortrait = 1;
    SetLandscape();
    EXPECT_EQ(init.GetPclOrientationFinishing(host), PclOrientation::Portrait);
    job.wBinding = 3;
    settings.strings.clear();
    init.SendVerbalineDuplexGuidePage(host);
    EXPECT_EQ(host.TakeOutput().size(), 1059U) << "the sheet for the short edge";
}

}  // namespace
}  // namespace pcl5e::test
