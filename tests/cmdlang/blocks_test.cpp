// The VERBALINE of whole jobs, as it reaches the printer when the host starts the first page.
#include "module/pdl_pcl5e.h"
#include "standin/job.h"
#include "tests/cmdlang/printer.h"
#include "tests/harness/fake_platform/fake_platform.h"
#include "tests/harness/stream_reader.h"

namespace pcl5e::test {
namespace {

// Pins down the VERBALINE of a job in two ways: by sending one CPDLInit method alone through Sent,
// or by running a one-page job through the module. A whole job also carries other commands, so its
// bytes are cut from the reset to the form feed, parsed, and reduced to their block items before
// the comparison. The tests share the inherited settings records and change them in place.
// AskForEverything lays down a full set of requests, so a test that varies one of them has to do
// so after calling it.
struct Blocks : PrinterTest {
    // Every block in the bytes, with nothing between them.
    static std::string BlocksOf(const std::string& bytes) {
        // A parse error fails the test here but does not stop it, so the caller still compares
        // whatever blocks were found.
        const Stream stream = ReadFragment(bytes);
        EXPECT_EQ(stream.error, "");
        std::string blocks;
        for (const StreamItem& item : stream.items) {
            if (IsOneOf(item.kind, {ItemKind::BlockStart, ItemKind::BlockCommand, ItemKind::BlockEnd}))
                blocks += item.bytes;
        }
        return Readable(blocks);
    }

    // Each call uses a new module, so nothing the module remembers passes from one job to the
    // next. The host and its settings belong to the fixture and do carry over.
    std::string PrintOnePage() {
        CPdlPcl5e module;
        standin::Job document(host, module);
        document.StartDoc();
        document.StartPage();
        document.EndPage();
        document.EndDoc();
        return host.TakeOutput();
    }

    // From the printer reset to the end of the page.
    std::string FirstPage() {
        const std::string bytes = PrintOnePage();
        // The literal is split because a hex escape takes every hex digit after it, and E is one:
        // unsplit, it would be a single character out of range.
        const size_t reset = bytes.find(
            "\x1B"
            "E");
        // The length counts the form feed itself: with the reset at 10 and the form feed at 50 it
        // is 41. Without a reset, substr throws std::out_of_range.
        return BlocksOf(bytes.substr(reset, bytes.find('\f') + 1 - reset));
    }

    // A colour job of stapled, punched and collated booklets on a custom paper.
    void AskForEverything() {
        SetColorClass(2);
        model.dwModelFlags0 |= Mask(13, 16);
        model.dwModelInfo |= Mask(20);
        model.dwModelFlags2 = Mask(19);
        driver.dwDeviceOptions = Mask(1);
        driver.wPunchUnit = 2;
        driver.bPrintManager = driver.bPrintManagerLogin = 1;
        SetOutput(40);
        SetTray(40);
        SetPaper(256);
        AskCollation();
        devMode.dmCopies = 25;
        devMode.dmMediaType = 288;
        devMode.dmDefaultSource = 4;
        job.dwJobFlags = kJobOffset | Mask(4);
        job.wBooklet = 1;
        // Position 2 sits in the low bits and the count of 30 starts at bit 10. On tray 40 the
        // position comes out as STPL50, whatever the paper.
        job.wStaple = kStapling | 2 | 30 << 10;
        job.wPunch = kPunching | 5;
        // In thousandths of what the command prints: 8500 becomes 8.50 and 14000 becomes 14.00.
        job.dwCustomPaperWidth = 8500;
        job.dwCustomPaperHeight = 14000;
    }
};

TEST_F(Blocks, PlainJobOnAMonochromePrinter) {
    EXPECT_EQ(FirstPage(), "!R!SIR0;EXIT;!R!MTYP1;PSRC100;SPSZ8;EXIT;!R!STM0;EXIT;");
}

// Punch mode 5 on unit 2 gives PNCH52. The two CMNT blocks follow the EXIT of the job block
// because each is a block of its own.
TEST_F(Blocks, PrinterThatFinishesByVerbalineGetsEverySetting) {
    AskForEverything();
    EXPECT_EQ(Sent(&CPDLInit::SendVerbalineJobBlock),
              "!R!JOBT;STAK51;MSTK1;PNCH52;STPL50;BKLT1;SPSZ0,0;SCSZ 8.50,14.00,i;JOBS0,25,2,0;SIR2;"
              "SCG;CMOD 1;GLOS 0;CRES;GRAY 0;EXIT;"
              "!R! CMNT Paper=CUSTOM; EXIT;!R! CMNT MediaType=THICK; EXIT;");
}

TEST_F(Blocks, PrinterThatFinishesByPjlGetsOnlyWhatPjlLacks) {
    AskForEverything();
    SetColorClass(4);
    model.dwModelFlags4 = Mask(0);
    // Added with |=, so that bit 19 from AskForEverything stays set.
    model.dwModelFlags2 |= Mask(7);
    driver.bPrintManagerLogin = 0;
    EXPECT_EQ(FirstPage(),
              "!R!MSTK1;JOG;STPC30;SPSZ0,0;SCSZ 8.50,14.00,i;SIR2;EXIT;"
              "!R!SCSZ 8.50,14.00,i;MTYP16;PSRC0;SPSZ19;EXIT;!R!STM0;EXIT;");
}

TEST_F(Blocks, KeptEnvelopeJobOnASmallColorPrinter) {
    SetColorClass(1);
    model.dwModelFlags2 = Mask(17, 19);
    model.dwModelFlags4 = Mask(4);
    driver.dwDeviceOptions = Mask(1);
    StoreText(driver.szUserName, "USER1");
    SetOutput(2);
    settings.SelectPaper(Paper::Nagagata4);
    devMode.dmMediaType = 264;
    devMode.dmDefaultSource = 5;
    job.dwRetention = kRetained | 6;
    job.dwJobNameFlags = 1;
    StoreText(job.szCustomJobName, "Report");
    job.wColorMode = 1;
    // The fields are in SYSTEMTIME order, where the third is the day of the week, so the 24 in
    // fourth place is the day of the month.
    Machine().localTime = {2024, 12, 2, 24, 18, 30, 0, 0};
    // The raw string lets the quotes of JOBS stand unescaped. The 10.43 less the 2.36 of RGST
    // leaves 8.07 inches, the envelope's 205 mm.
    EXPECT_EQ(
        FirstPage(),
        R"(!R!STAK2;SPSZ0,0;SCSZ 3.54,10.43,i;JOBS2,1,2,0,0,"Report","USER1"," 12/24/2024 18:30";SCG;CMOD 2;EXIT;)"
        "!R!SCSZ 3.54,10.43,i;MTYP12;CASS4;SPSZ19;EXIT;!R!STM0;RGST 0.00,2.36;EXIT;");
}

TEST_F(Blocks, OlderFamilyGetsOnlyTheOffsetInItsJobBlock) {
    AskForEverything();
    model.dwModelFlags0 |= Mask(14);
    const std::string comments = "!R! CMNT Paper=CUSTOM; EXIT;!R! CMNT MediaType=THICK; EXIT;";
    EXPECT_EQ(Sent(&CPDLInit::SendVerbalineJobBlockLegacy), "!R!EXIT;" + comments);

    SetOutput(4);
    driver.bPrintManager = 0;
    EXPECT_EQ(FirstPage(), "!R!JOG;EXIT;!R!SCSZ 8.50,14.00,i;MTYP16;PSRC0;SPSZ19;EXIT;!R!STM0;EXIT;");
}

TEST_F(Blocks, MediaTypeTakesTheCustomSizesPlaceWhenNoLanguageIsNamed) {
    SetPaper(256);
    model.dwModelFlags2 = Mask(19);
    model.wPdlCode = 11;
    EXPECT_EQ(Sent(&CPDLInit::SendVerbalineJobBlockLegacy), "!R!EXIT;");
    CPDLInit bare;
    bare.SendVerbalineJobBlock(host);
    bare.SendVerbalineJobBlockLegacy(host);
    // Both calls append to the same output, so the two blocks stand in call order. The output has
    // to be cleared before the next block is sent.
    EXPECT_EQ(host.output, "!R!MTYP1;SIR0;EXIT;!R!MTYP1;EXIT;");

    // A language that is neither PCL nor unnamed gets neither command in its job block.
    host.output.clear();
    CPDLInit(PdlId::Vpdl).SendVerbalineJobBlock(host);
    EXPECT_EQ(host.output, "!R!SIR0;EXIT;");
}

TEST_F(Blocks, SmallBlocksSurroundTheJob) {
    EXPECT_EQ(Sent(&CPDLInit::SendVerbalineSEM6), "!R!SEM6;EXIT;");
    EXPECT_EQ(Sent(&CPDLInit::SendVerbalineF_OF), "!R!F_OF;EXIT;");
    // The closing blocks come at the very end of the job, so this looks at the whole output and
    // not at FirstPage.
    EXPECT_FALSE(PrintOnePage().ends_with("EXIT;"));
    model.dwModelInfo = Mask(20);
    model.dwModelFlags4 = Mask(28);
    EXPECT_TRUE(PrintOnePage().ends_with("!R!RES;EXIT;!R!F_ON;EXIT;"));
}

TEST_F(Blocks, ModelWithoutVerbalineGetsNoneOfIt) {
    AskForEverything();
    settings.verbalineFlag = false;
    model.dwModelFlags4 = Mask(28);
    driver.bPrintManager = 0;
    // The bits accumulate through |=, so the empty mask has to come first: the second pass adds
    // bit 14 to what the first one had.
    for (const u32 family : {Mask(), Mask(14)}) {
        model.dwModelFlags0 |= family;
        const Stream stream = ReadJob(PrintOnePage());
        EXPECT_EQ(stream.error, "");
        EXPECT_EQ(stream.Count("!R!"), 0U);
        EXPECT_EQ(stream.Count("text"), 0U) << "a command outside a block would be printed";
    }
    driver.bPrintManager = 1;
    EXPECT_EQ(Sent(&CPDLInit::SendVerbalineJobBlock) + Sent(&CPDLInit::SendVerbalineJobBlockLegacy), "");
}

TEST_F(Blocks, MissingRecordLeavesOutWhatNeedsItAndNoBlockOpen) {
    AskForEverything();
    // Counts through all 32 combinations: bits 0 to 3 each take away one record and bit 4 the
    // settings service. For example, 19 takes away the first two records and the service. An empty
    // parse error is what shows that no block was left open.
    for (u32 missing = 0; missing < 32; ++missing) {
        settings.missing = {Bit(missing, 0), Bit(missing, 1), Bit(missing, 2), Bit(missing, 3)};
        host.hasSettings = !Bit(missing, 4);
        EXPECT_EQ(ReadJob(Sent(&CPDLInit::SendVerbalineJobBlock)).error, "") << missing;
        EXPECT_EQ(ReadJob(Sent(&CPDLInit::SendVerbalineJobBlockLegacy)).error, "") << missing;
        EXPECT_EQ(ReadJob(PrintOnePage()).error, "") << missing;
        EXPECT_EQ(init.GetPclOrientationFinishing(host), PclOrientation::Portrait) << missing;
    }
    // The last pass, 31, left the service off and all four records missing, so both are set anew
    // here.
    host.hasSettings = true;
    // Without it the size in SCSZ, the JOBS command and the media type comment go, while the paper
    // comment stays.
    settings.missing = {.devMode = true};
    EXPECT_EQ(Sent(&CPDLInit::SendVerbalineJobBlock),
              "!R!JOBT;STAK51;MSTK1;PNCH52;STPL50;BKLT1;SPSZ0,0;SIR2;SCG;CMOD 1;GLOS 0;CRES;GRAY 0;EXIT;"
              "!R! CMNT Paper=CUSTOM; EXIT;");
    // The comments name the paper and the media without the model data.
    settings.missing = {.model = true};
    EXPECT_EQ(Sent(&CPDLInit::SendVerbalineJobBlock),
              "!R!EXIT;!R! CMNT Paper=CUSTOM; EXIT;!R! CMNT MediaType=THICK; EXIT;");
}

}  // namespace
}  // namespace pcl5e::test
