// A job from its preamble to its trailer: the bytes, and their order.
#include <gmock/gmock.h>

#include "module/envelope_shift.h"
#include "standin/text_run.h"
#include "tests/harness/page_renderer.h"
#include "tests/harness/stream_reader.h"
#include "tests/harness/test_job.h"

namespace pcl5e::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

const std::string kUel = "<ESC>%-12345X";
// The mark after which a job's own page setup begins. It ends the preamble of a model without bit
// 20 in dwModelInfo.
const std::string kReset = "@PJL ENTER LANGUAGE=PCL \r\n<ESC>E!R!SIR0;EXIT;";
const std::string kResolution = "<ESC>*t600R<ESC>&u600D<ESC>*r0F";
const std::string kMediaBlock = "!R!MTYP1;PSRC100;SPSZ8;EXIT;";
const std::string kMarginBlock = "!R!STM0;EXIT;";
const std::string kGLFrame = "<ESC>%1BIN;SP1SC0,1.693333,0,-1.693333,2IR0,100,0,100AC0,0;<ESC>%1A";
// The stand-in's printable area is 4676 by 6815 dots, at 1.2 decipoints each.
const std::string kFrame = "<ESC>&a0P<ESC>*p0x0y0R<ESC>*c0t5611x8178Y" + kGLFrame + "<ESC>*v1N";
// What the first page of a default job sends before its content: resolution, media, copies with
// orientation, margins, frame. A later page of the same format sends none of it.
const std::string kFirstSetup = kResolution + kMediaBlock + "<ESC>&l1x0O" + kMarginBlock + kFrame;
const std::string kEject = "<FORMFEED>";

// Gives the rest after the first place of the mark. Where the mark is missing, the text says so,
// which fails a comparison with the reason in view, even one that expects nothing.
std::string After(const std::string& stream, const std::string& mark) {
    const size_t place = stream.find(mark);
    return place == std::string::npos ? "(missing: " + mark + ")" : stream.substr(place + mark.size());
}

std::string PrintPage(TestJob& job, bool blank = false) {
    job.StartPage();
    job.EndPage(blank);
    return job.TakeReadable();
}

// With its first page printed and taken.
struct RunningJob : TestJob {
    RunningJob() {
        StartDoc();
        PrintPage(*this);
    }
};

// In the tests here 0b10 asks for manual duplex and 0b100 for the guide page as well; the job is
// split only if the model flag allows it.
void AskManualDuplex(TestJob& job, u16 duplexBits) {
    job.settings.job.wDuplex = duplexBits;
    job.settings.model.dwModelFlags4 |= 1U << 17;
}

TEST(Job, SendsItsPreambleWithTheFirstPageAndTheSetupOnlyOnce) {
    TestJob job;
    // This bit adds SPSZ0,0 to the reset block and the RES block to the very end, so kReset does
    // not fit here.
    job.settings.model.dwModelInfo = 1U << 20;
    job.StartDoc();
    // The preamble waits for the first page, so nothing is out after StartDoc.
    EXPECT_EQ(job.host.output, "");
    for (int page = 0; page < 3; ++page) {
        job.StartPage();
        job.EndPage();
    }
    job.EndDoc();

    // Has to come before TakeReadable, which empties the output.
    EXPECT_EQ(ReadJob(job.host.output).error, "");
    const std::string stream = job.TakeReadable();
    EXPECT_THAT(stream, StartsWith("!R!SEM6;EXIT;" + kUel));
    EXPECT_THAT(
        After(stream, "@PJL ENTER LANGUAGE=PCL \r\n"),
        StartsWith("<ESC>E!R!SPSZ0,0;SIR0;EXIT;" + kFirstSetup + kEject + kEject + kEject + kUel + "@PJL EOJ "));
    EXPECT_THAT(stream, EndsWith("\"\r\n@PJL RDYMSG DISPLAY=\"\"\r\n" + kUel + "!R!RES;EXIT;"));
}

TEST(Job, EndsAsItsModelWantsIt) {
    RunningJob job;
    // The model is changed after the first page, so the trailer reads it only at the end. These
    // bits of dwModelFlags3 drop the last exit sequence, and bit 28 adds F_ON.
    job.settings.model.dwModelFlags3 = 15U << 7;
    job.settings.model.dwModelFlags4 = 1U << 28;
    job.EndDoc();
    EXPECT_THAT(job.TakeReadable(), EndsWith("@PJL RDYMSG DISPLAY=\"\"\r\n!R!F_ON;EXIT;"));
}

// Where a host's two model records differ, the end of the job follows the model list's own entry.
TEST(Job, EndsAsTheModelListsEntryWantsIt) {
    const auto end = [](bool onList) {
        RunningJob job;
        MdBase variant = job.settings.model;
        variant.dwModelFlags3 = 15U << 7;
        variant.dwModelFlags4 |= 1U << 28;
        // The list entry takes its copy before the next line changes the current model, so exactly
        // one of the two records is the variant.
        job.settings.modelListEntry = onList ? variant : job.settings.model;
        if (!onList) job.settings.model = variant;
        job.EndDoc();
        return job.TakeReadable();
    };
    const std::string eoj = "@PJL RDYMSG DISPLAY=\"\"\r\n";
    EXPECT_THAT(end(true), EndsWith(eoj + "!R!F_ON;EXIT;"));
    EXPECT_THAT(end(false), EndsWith(eoj + kUel));
}

// The job before ended with a printer reset, so a job whose host gives no settings, and which therefore gets no
// reset of its own, still sends its whole setup.
TEST(Job, WithoutJobSettingsSendsItsSetupAgainAfterTheJobBefore) {
    RunningJob job;
    job.EndDoc();
    job.TakeReadable();
    job.settings.missing.job = true;
    job.StartDoc();
    const std::string page = PrintPage(job);
    EXPECT_THAT(page, HasSubstr(kResolution));
    EXPECT_THAT(page, HasSubstr(kGLFrame));
}

// The printer reset at the start of a job deletes the fonts that the job before downloaded.
TEST(Job, DownloadsItsSoftFontsAgainAfterTheJobBefore) {
    TestJob job;
    standin::Font& font = job.host.fonts.Create();
    for (int document = 0; document < 2; ++document) {
        job.StartDoc();
        job.StartPage();
        standin::DrawString(job, font, {100, 200}, u"Ab");
        job.EndPage();
        job.EndDoc();
    }
    // The output of both documents is read as one stream. Two characters each make four, and the
    // second pair needs its font sent again after the reset.
    const Printout printout = PrintJob(job.host.output);
    EXPECT_EQ(printout.error, "");
    EXPECT_EQ(printout.characters.size(), 4U);
}

TEST(Job, WithoutAPageHasNeitherHeaderNorTrailer) {
    TestJob job;
    job.StartDoc();
    job.EndDoc();
    EXPECT_EQ(job.TakeReadable(), "");
}

TEST(Job, BrokenOffInsideAPageLeavesNothingForTheNextOne) {
    TestJob job;
    job.StartDoc();
    job.StartPage();
    // No page end comes first, so the trailer follows the frame without a form feed, and the next
    // document has to send its whole setup anew.
    job.EndDoc();
    EXPECT_THAT(job.TakeReadable(), HasSubstr(kFrame + kUel));
    job.StartDoc();
    EXPECT_EQ(After(PrintPage(job), kReset), kFirstSetup + kEject);
}

// The host may drive an object before it attaches its device, or after it has taken the device away again.
TEST(Job, AnObjectWithoutADeviceTakesEveryCallAndWritesWhenOneComes) {
    TestJobObjects objects;
    CPdlPcl5e& module = objects.module;
    const PassThroughParams block{};
    module.UpdateEngine();
    // C++ leaves open in which order these arguments are evaluated, so each result must hold
    // whichever call comes first.
    EXPECT_EQ(
        std::tuple(module.EmitStartDoc(1), module.EmitStartPage(1, {1, 0}), module.EmitEndPage(1, 1),
                   module.Emitpassthrough(1, &block), module.ForwardToPlugIn(1, 0, 0, 0, 0, 0), module.EmitEndDoc(1)),
        std::tuple(0U, 0U, 0U, 0U, 1U, 0U));

    module.SetHost(&objects.host);
    EXPECT_EQ(module.Emitpassthrough(1, nullptr), 0U);
    module.EmitStartDoc(1);
    module.EmitStartPage(1, {1, 0});
    EXPECT_THAT(Readable(objects.host.TakeOutput()), HasSubstr(kReset));
}

TEST(Job, GoesOnWithoutTheRecordsThatTheHostLacks) {
    // Six bits for six records: the values 1 to 63 cover each combination in which something is
    // missing. The settings below switch on the comments, the print manager and the page count, so
    // that their code meets the gaps too.
    for (unsigned lacking = 1; lacking < 64; ++lacking) {
        TestJob job;
        job.settings.driver.dwJobOptions = 1U << 6;
        job.settings.driver.bPrintManager = job.settings.driver.bPrintManagerLogin = 1;
        job.settings.driver.bReportPageCount = 1;
        job.settings.missing = {Bit(lacking, 0), Bit(lacking, 1), Bit(lacking, 2), Bit(lacking, 3)};
        job.host.hasSettings = !Bit(lacking, 4);
        job.host.hasPageInfo = !Bit(lacking, 5);
        job.StartDoc();
        job.StartPage();
        job.EndPage(true);
        job.EndDoc();

        const Stream stream = ReadJob(job.host.output);
        const bool hasJob = job.host.hasSettings && !job.settings.missing.job;
        EXPECT_EQ(stream.error, "") << lacking;
        EXPECT_EQ(stream.Count("FF"), 1U) << lacking;
        EXPECT_EQ(stream.Count("E"), hasJob ? 1U : 0U) << lacking;
    }
}

TEST(PageSetup, FollowsANewFormat) {
    RunningJob job;
    job.settings.SelectPaper(Paper::A5);  // 3212 by 4760 dots are printable.
    // With a source code from the override, PSRC leaves the media block and the source goes as 4h
    // next to the orientation; 0x104 is sent as 4.
    job.settings.devMode.dmDefaultSource = 2;
    job.settings.codeOverrides[{CodeKind::Pcl, 2}] = 0x104;
    // The first page's IN made the writer forget all but the copies.
    const std::string setup = kResolution + "!R!MTYP1;SPSZ13;EXIT;<ESC>&l4h0O" + kMarginBlock +
                              "<ESC>&a0P<ESC>*p0x0y0R<ESC>*c0t3854x5712Y" + kGLFrame + "<ESC>*v1N";
    EXPECT_EQ(PrintPage(job), setup + kEject);
}

// Copies, source and orientation go as one group, in that order, after the media block that overtakes them.
TEST(PageSetup, JoinsCopiesSourceAndOrientationAndSendsANewDuplexModeAlone) {
    TestJob job;
    job.settings.devMode.dmCopies = 2;
    job.settings.devMode.dmDefaultSource = 2;
    job.settings.codeOverrides[{CodeKind::Pcl, 2}] = 0x104;
    job.StartDoc();
    EXPECT_THAT(After(PrintPage(job), kReset), StartsWith(kResolution + "!R!MTYP1;SPSZ8;EXIT;<ESC>&l2x4h0O" +
                                                          kMarginBlock + "<ESC>&a0P<ESC>*p0x0y0R"));

    // Duplex is decided for every page, but the printer hears of it only when it changes.
    job.settings.model.dwModelFlags0 |= 1U << 16;
    job.settings.job.wDuplex = 0b1001;
    job.settings.job.wBinding = 2;
    // PCL's 1S binds on the long edge and 2S on the short one, from wBinding 2 and 3. No other
    // part of the setup is sent again for it.
    EXPECT_EQ(PrintPage(job), "<ESC>&l1S" + kEject);
    EXPECT_EQ(PrintPage(job), kEject);
    job.settings.job.wBinding = 3;
    EXPECT_EQ(PrintPage(job), "<ESC>&l2S" + kEject);
}

TEST(PageSetup, OfANewMediaTypeAloneLeavesTheFrameAndIsRepeated) {
    RunningJob job;
    job.settings.devMode.dmMediaType = 2;
    const std::string media = "!R!MTYP2;PSRC100;SPSZ8;EXIT;";
    // The printable area is unchanged, so no frame goes out. On the next page only the media and
    // margin blocks return, though nothing changed.
    EXPECT_EQ(PrintPage(job), kResolution + media + "<ESC>&l0O" + kMarginBlock + "<ESC>&a0P" + kEject);
    EXPECT_EQ(PrintPage(job), media + kMarginBlock + kEject);
}

TEST(PageSetup, OfAFlipAloneTurnsThePageOnce) {
    RunningJob job;
    job.settings.job.dwJobFlags |= 1U << 2;
    EXPECT_EQ(PrintPage(job), kResolution + "<ESC>&l2O" + kMarginBlock + "<ESC>&a0P" + kEject);
    EXPECT_EQ(PrintPage(job), kEject);
}

TEST(PageSetup, ScalesHpGl2ByTheResolutionAskedForAndPclByOneThePrinterHas) {
    // The scale is 1016 / quality: 1016 / 1200 = 0.846667 and 1016 / 400 = 2.54. For 400 the PCL
    // commands say 600 while the scale keeps 400. Zero and the negative DEVMODE preset count as
    // 600.
    const struct {
        i16 quality;
        const char* raster;
        const char* scale;
    } cases[] = {
        {1200, "<ESC>*t1200R<ESC>&u1200D", "SC0,0.846667,0,-0.846667,2"},
        {400, "<ESC>*t600R<ESC>&u600D", "SC0,2.540000,0,-2.540000,2"},
        {300, "<ESC>*t300R<ESC>*r0F", "SC0,3.386667,0,-3.386667,2"},
        {0, "<ESC>*t600R<ESC>&u600D", "SC0,1.693333,0,-1.693333,2"},
        {-4, "<ESC>*t600R<ESC>&u600D", "SC0,1.693333,0,-1.693333,2"},
    };
    for (const auto& c : cases) {
        TestJob job;
        job.settings.devMode.dmPrintQuality = c.quality;
        job.StartDoc();
        EXPECT_THAT(PrintPage(job), testing::AllOf(HasSubstr(c.raster), HasSubstr(c.scale)));
    }
}

TEST(PageSetup, AsksForTheDefaultUnitAfterAPageInAnother) {
    RunningJob job;
    // 300 is PCL's default unit, so a setup can leave it unsaid. After a page at 600 it must be
    // named once; the change back to A4 then brings a new setup that leaves it out again.
    job.settings.SelectPaper(Paper::A5);
    job.settings.devMode.dmPrintQuality = 300;
    EXPECT_THAT(PrintPage(job), StartsWith("<ESC>*t300R<ESC>&u300D"));
    job.settings.SelectPaper(Paper::A4);
    EXPECT_THAT(PrintPage(job), StartsWith("<ESC>*t300R<ESC>*r0F"));
}

TEST(PageSetup, SavesTheHostsStateForTheFrameOfAPortraitForcedJobAndGivesItBack) {
    for (const u8 forced : {0, 1}) {
        TestJob job;
        job.settings.job.bForcePortrait = forced;
        job.StartDoc();
        job.StartPage();
        // One state is saved for a forced job and none otherwise. None is outstanding once
        // StartPage returns, and the second page of the same format does not raise the count.
        EXPECT_EQ(job.host.statesTaken, forced);
        EXPECT_EQ(job.host.savedStates, 0);
        // A page of the same format has no frame to compute.
        job.EndPage();
        job.StartPage();
        EXPECT_EQ(job.host.statesTaken, forced);
    }
}

TEST(PageSetup, ShiftsAJapaneseEnvelopeInsideTheMarginBlock) {
    TestJob job;
    job.settings.model.dwModelInfo = 2U << 5 | 5U << 9;
    job.settings.SelectPaper(Paper::Nagagata4);
    job.StartDoc();
    EXPECT_THAT(PrintPage(job), HasSubstr("!R!STM0;RGST 0.00,2.36;EXIT;"));
}

// Where a host's two job records differ, the paper of a scaled page and the envelope that is shifted are those of the
// job list's record.
TEST(PageSetup, TakesThePaperOfTheJobListsRecord) {
    RunningJob scaled;
    JobSettings& listed = scaled.settings.jobListEntry.emplace(scaled.settings.job);
    listed.dwZoom = 50U << 7 | 50U << 19;
    listed.wPaperIndex = 3;  // A5
    EXPECT_THAT(PrintPage(scaled), HasSubstr(kResolution));

    RunningJob current;
    current.settings.job.dwZoom = 50U << 7 | 50U << 19;
    current.settings.job.wPaperIndex = 3;
    // The copy still names A5, but at 100 its paper is not looked at, and the current record's 50
    // does not matter: no setup is sent.
    current.settings.jobListEntry.emplace(current.settings.job).dwZoom = 100U << 7 | 100U << 19;
    EXPECT_EQ(PrintPage(current), kEject);

    for (const bool onList : {true, false}) {
        TestJob job;
        job.settings.model.dwModelInfo = 2U << 5 | 5U << 9;
        job.settings.SelectPaper(Paper::Nagagata4);
        // Copied while the envelope is selected, so that this one record keeps it when SelectPaper
        // puts the rest back to A4.
        JobSettings envelope = job.settings.job;
        job.settings.SelectPaper(Paper::A4);
        job.settings.jobListEntry = onList ? envelope : job.settings.job;
        if (!onList) job.settings.job = envelope;
        job.StartDoc();
        EXPECT_THAT(PrintPage(job), HasSubstr(onList ? "!R!STM0;RGST 0.00,2.36;EXIT;" : kMarginBlock)) << onList;
    }
}

TEST(EnvelopeShift, DependsOnModelFormAndOrientation) {
    constexpr Size kSmall = {900, 2050};
    const struct {
        ModelId model;
        Paper paper;
        Size form;
        // Shifts for the orientations 0 to 3; an empty list means zero for all four.
        std::array<i32, 4> byOrientation;
    } cases[] = {
        {{2, 74}, Paper::Nagagata4, kSmall, {60, -60, 0, 0}},
        {{2, 98}, Paper::Nagagata3, {901, 2050}, {60, 0, 0, 60}},
        {{3, 60}, Paper::Kakugata2, {900, 2051}, {60, 0, 0, 60}},
        {{3, 50}, Paper::Kakugata2, {2400, 3320}, {60, -60, 0, 0}},
        {{3, 58}, Paper::Kakugata2, kSmall, {}},  // of class B, but not of the older kind
        {{2, 74}, Paper::Younaga3, kSmall, {}},
    };
    for (const auto& c : cases) {
        for (u8 orientation = 0; orientation < 4; ++orientation) {
            EXPECT_EQ(EnvelopeShift(c.model, c.paper, c.form, PclOrientation{orientation}),
                      c.byOrientation[orientation])
                << "series " << c.model.series << ", orientation " << +orientation;
        }
    }
}

TEST(Sheet, StaysOpenForTheNextPageOrTheEndOfTheDocument) {
    RunningJob job;
    // With bit 0 clear the page end sends no form feed. The A5 page falls on the same open sheet,
    // so its new format is not set up either.
    job.host.pageInfo.dwPageFlags = 0;
    EXPECT_EQ(PrintPage(job), "");
    job.settings.SelectPaper(Paper::A5);
    EXPECT_EQ(PrintPage(job), "");
    job.EndDoc();
    EXPECT_THAT(job.TakeReadable(), StartsWith(kEject + kUel));

    job.StartDoc();
    job.EndDoc();
    EXPECT_EQ(job.TakeReadable(), "");
}

TEST(Sheet, IsNotEndedByACallWithoutTheHostsArgument) {
    RunningJob job;
    job.StartPage();
    job.pdl.EmitEndPage(0, 1);
    EXPECT_EQ(job.TakeReadable(), "");
}

TEST(Sheet, LeftBlankInManualDuplexGetsAWhiteDot) {
    RunningJob job;
    EXPECT_EQ(PrintPage(job, true), kEject);
    job.settings.job.wDuplex = 0b10;
    // A raster of one by one dot whose single byte is 0, so nothing dark is printed. *r1A starts
    // it at the cursor, placed at 500, 500. The option flag below switches the mark off.
    EXPECT_EQ(PrintPage(job, true), "<ESC>*p500x500Y<ESC>*r1s1T<ESC>*r1A<ESC>*b1W<00><ESC>*rC" + kEject);
    job.settings.driver.dwOptionFlags = 1;
    EXPECT_EQ(PrintPage(job, true), kEject);
}

// Even where it draws no dot, the mark of a blank page ends the command that the page left open.
TEST(Sheet, LeftBlankWithoutJobSettingsGetsNoDotButItsOpenCommandEnded) {
    TestJob job;
    job.settings.missing.job = true;
    job.host.pageInfo.dwPageFlags = 0b10;
    job.StartDoc();
    job.StartPage();
    job.EndPage(true);
    EXPECT_THAT(job.TakeReadable(), EndsWith("<ESC>*v1N"));
}

TEST(Sheet, OfAnActivePageLayoutWithNeitherFlagGetsAWhiteDot) {
    RunningJob job;
    job.host.pageLayout.emplace().active = true;
    EXPECT_EQ(PrintPage(job), kEject);
    // The dot needs an active layout, this job flag and neither of the two layout flags. Unlike
    // the blank side's dot it is not positioned, and *r0A starts it at the left edge.
    job.settings.job.dwJobFlags |= 1U << 28;
    EXPECT_EQ(PrintPage(job), "<ESC>*r1s1T<ESC>*r0A<ESC>*b1W<00><ESC>*rC" + kEject);
    job.host.pageLayout->flagA = true;
    EXPECT_EQ(PrintPage(job), kEject);
    // Moves the true from flagA to flagB, so each flag is seen to stop the dot alone.
    std::swap(job.host.pageLayout->flagA, job.host.pageLayout->flagB);
    EXPECT_EQ(PrintPage(job), kEject);
}

TEST(ManualDuplex, MakesTheSecondSidesAJobOfTheirOwn) {
    TestJob job;
    AskManualDuplex(job, 0b10);
    // Entries pair a page number with flags. Bit 5 marks where the second sides begin, so pages 1
    // and 3 form the first job and 4 and 2 the second. The trailer comes with the end of page 3,
    // since the following entry is looked at there.
    job.host.pageEntries = {{1, 0}, {3, 0}, {4, 1U << 5}, {2, 1U << 4}};
    job.StartDoc();
    EXPECT_EQ(After(PrintPage(job), kReset), kFirstSetup + kEject);
    const std::string trailer = After(PrintPage(job), kEject);
    EXPECT_THAT(trailer, testing::AllOf(StartsWith(kUel + "@PJL EOJ "), EndsWith(kUel)));

    const std::string secondJob = PrintPage(job);
    EXPECT_THAT(secondJob, StartsWith("!R!SEM6;EXIT;" + kUel));
    EXPECT_EQ(After(secondJob, kReset), kFirstSetup + kEject);
    EXPECT_EQ(PrintPage(job), kEject);
    job.EndDoc();
    EXPECT_EQ(job.TakeReadable(), trailer);
}

// Where a host's two model records differ, the page end splits the job by the model list's entry and the page start
// by the current model data: the one ends the job at the split, the other begins the next one.
TEST(ManualDuplex, IsSplitAtThePageEndByTheModelListsEntryAndAtThePageStartByTheCurrentModel) {
    for (const bool onList : {true, false}) {
        TestJob job;
        job.settings.job.wDuplex = 0b10;
        MdBase allowing = job.settings.model;
        allowing.dwModelFlags4 |= 1U << 17;
        job.settings.modelListEntry = onList ? allowing : job.settings.model;
        if (!onList) job.settings.model = allowing;
        job.host.pageEntries = {{1, 0}, {2, 1U << 5 | 1U << 4}};
        job.StartDoc();
        EXPECT_EQ(After(PrintPage(job), kEject).starts_with(kUel + "@PJL EOJ "), onList) << onList;
        EXPECT_EQ(PrintPage(job).find(kReset) != std::string::npos, !onList) << onList;
    }
}

TEST(ManualDuplex, EjectsAnOpenSheetOnceWhenTheDocumentIsBrokenOffAtTheSplit) {
    TestJob job;
    AskManualDuplex(job, 0b10);
    job.host.pageEntries = {{1, 0}, {2, 1U << 5 | 1U << 4}};
    // The split ejects the sheet that this value leaves open. EndDoc then finds the job already
    // ended and must not eject it again.
    job.host.pageInfo.dwPageFlags = 0;
    job.StartDoc();
    job.StartPage();
    job.EndPage();
    job.EndDoc();
    EXPECT_EQ(std::ranges::count(job.host.output, '\f'), 1);
}

TEST(ManualDuplex, ReadsEachDocumentsPageEntriesFromTheirStart) {
    TestJob job;
    AskManualDuplex(job, 0b10);
    job.host.pageEntries = {{1, 0}, {2, 0}, {3, 0}, {4, 1U << 4}};
    job.StartDoc();
    // No entry here has bit 5, so four pages go by without a split. Had the position stayed behind
    // them, the second document would miss its entry with bit 5.
    for (int page = 0; page < 4; ++page) PrintPage(job);
    job.EndDoc();

    job.host.pageEntries = std::vector<PageEntry>{{1, 0}, {2, 1U << 5 | 1U << 4}};
    job.StartDoc();
    EXPECT_THAT(PrintPage(job), EndsWith(kUel));
}

TEST(ManualDuplex, SendsOneGuidePageUnlessTheFirstPageDeclinesIt) {
    const std::string guide = "!R!PSRC100;SPSZ8;EXIT;";
    for (const bool declined : {false, true}) {
        TestJob job;
        AskManualDuplex(job, 0b110);
        // Bit 8 on the first entry declines the guide at the start of the first job, and it comes
        // with the second job instead. Each page here has a preamble of its own, so After finds
        // both setups.
        job.host.pageEntries = {{1, declined ? 1U << 8 : 0}, {2, 1U << 5 | 1U << 4}};
        job.StartDoc();
        EXPECT_THAT(After(PrintPage(job), kReset), StartsWith(declined ? kFirstSetup : guide));
        EXPECT_THAT(After(PrintPage(job), kReset), StartsWith(declined ? guide : kFirstSetup));
    }
}

// A host that gives no surface to draw the guide on gets the guide in commands, as for a drawing that failed.
TEST(ManualDuplex, SendsTheGuideAsCommandsWithoutASurfaceToDrawItOn) {
    TestJob job;
    AskManualDuplex(job, 0b110);
    job.host.failsCreation = true;
    job.StartDoc();
    EXPECT_THAT(After(PrintPage(job), kReset), StartsWith("!R!PSRC100;SPSZ8;EXIT;!R! RES; UNIT C;"));
}

TEST(ManualDuplex, PrintsTheDrawnGuideOnceOnASheetThatTheAccountsLeaveOut) {
    const auto print = [](u16 duplexBits) {
        // Declared before the job so that the pixels outlive it: the bitmap only points to them.
        std::array<u8, 32> bits{};
        TestJob job;
        AskManualDuplex(job, duplexBits);
        job.settings.model.dwModelFlags4 |= 1U << 22;
        job.settings.devMode.dmCopies = 3;
        job.host.pageSurface.Reset({8, 8});
        job.host.makeSystemBitmap = [&](const BITMAPINFOHEADER&, const RGBQUAD*) {
            return std::make_shared<standin::SystemBitmap>(standin::SystemBitmap{&bits, bits.data()});
        };
        job.StartDoc();
        const std::string page = PrintPage(job);
        job.EndDoc();
        return After(page + job.TakeReadable(), kReset);
    };
    const std::string guided = print(0b110);
    // The guide goes out as one copy although dmCopies is 3; the page after it sends 3x for
    // itself.
    EXPECT_THAT(guided, StartsWith("!R!PSRC100;SPSZ8;EXIT;" + kResolution + "<ESC>&l1X"));
    EXPECT_THAT(After(guided, kEject), StartsWith(kMediaBlock + "<ESC>&l3x0O"));

    const std::string firstComment = "!R! CMNT PaperSize=";
    // Two texts without the mark would both give After's missing text and compare as equal, so the
    // mark is asserted first.
    ASSERT_THAT(guided, HasSubstr(firstComment));
    EXPECT_EQ(After(guided, firstComment), After(print(0b010), firstComment));
}

TEST(PassThrough, SendsOnlyDataThatCarriesABlockAndFlushesFirst) {
    using namespace std::string_view_literals;
    constexpr u32 kCounted = 1U << 5;
    // A counted block starts with its length in two bytes, low byte first: 08 00 is the 8 of
    // "!R!EXIT;". Data is sent only if it holds an unbroken "!R!", so one with a zero byte inside
    // it sends nothing, and a single byte is too short for a count. The sv literals keep the zeros
    // that a plain string would stop at.
    const struct {
        std::string_view data;
        u32 flags;
        const char* sent;
    } cases[] = {
        {"a\0!R!RES;EXIT;"sv, 0, "a<00>!R!RES;EXIT;"},
        {"\x08\0!R!EXIT;"sv, kCounted, "!R!EXIT;"},
        {"\x1B&l1O"sv, 0, ""},
        {"!\0R!"sv, 0, ""},
        {"!"sv, kCounted, ""},
        {""sv, kCounted, ""},
    };
    for (const auto& c : cases) {
        TestJob job;
        job.StartDoc();
        job.StartPage();
        job.PassThrough(c.data, c.flags);
        // The frame's last command is held by the writer until something follows. Finding kFrame
        // whole before the block shows that it was handed over first.
        EXPECT_EQ(After(job.TakeReadable(), kFrame), c.sent);
    }

    // A block that the host does not give sends nothing, but the writer still hands over what it holds.
    TestJob job;
    job.StartDoc();
    job.StartPage();
    EXPECT_EQ(job.module.Emitpassthrough(1, nullptr), 0U);
    EXPECT_EQ(After(job.TakeReadable(), kFrame), "");
}

}  // namespace
}  // namespace pcl5e::test
