// Whole headers and trailers of both device families, byte for byte, as a printed job carries them.
// The clock stands at 5 March 2024, 14:07:09.250.
#include <gmock/gmock.h>

#include "tests/harness/stream_reader.h"
#include "tests/harness/test_job.h"
#include "tests/pjl/identity_fixture.h"
#include "tests/pjl/line_rig.h"

namespace pcl5e::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Prints a one-page job through the whole driver and compares everything before and after the page
// with the exact expected bytes. A test fills the job, model and driver records, calls Print, and
// then reads header and trailer, which hold the last print only. The helpers set up groups of
// fields that belong together, such as status reports or the older family's options. Because whole
// texts are compared, a line that is added, lost or moved fails a test even if its own content is
// right.
class WholeHeader : public testing::Test, protected TestJob {
protected:
    // Prints one page, and keeps what precedes the printer reset and what follows the page.
    void Print() {
        StartDoc();
        StartPage();
        EndPage();
        EndDoc();
        // Takes the output as one stream, and has the reader go through all of it first, so that a
        // job with broken commands fails even where the header and trailer match.
        const std::string stream = host.TakeOutput();
        EXPECT_EQ(ReadJob(stream).error, "");
        // The first ESC E ends the header. In octal the escape stops after three digits; written
        // as \x1B, it would take the E for another hex digit.
        header = Readable(stream.substr(0, stream.find("\033E")));
        // Searches for the closing escape from the last form feed on, because the header has the
        // same sequence. The page must have ended with a form feed: without one the search gives
        // npos and substr throws.
        trailer = Readable(stream.substr(stream.find("\033%-12345X", stream.rfind('\f'))));
    }

    void AskForStatusReports() {
        job.dwStatusReturn = job.dwLockKey = 1;
        StoreText(job.szSendAddr, "192168001020");
        StoreText(job.szOperatorMsg, "Load blue paper");
        // The switch in the job is not enough for the KLOCKKEY line; its value comes from this
        // machine setting.
        MachineSetting("LockKey") = TextValue(u"7654321");
    }

    void LogInThroughThePrintManager() {
        // The id goes out as KLOGINID with an empty KLOGINPWD, as both tests that call this
        // expect.
        driver.bPrintManager = driver.bPrintManagerLogin = 1;
        StoreText(job.wszPrintMgrUserId, u"pm-alice");
    }

    void OfferEveryLegacyOption() {
        // Bit 14 marks the older family. It is added to the flags already there, so a test that
        // assigns dwModelFlags0 has to do so before this call.
        model.dwModelFlags0 |= Mask(14);
        // The lowest value makes the option lines appear, if only to say OFF; the highest, used in
        // PlainJobOfTheOlderFamily, keeps them out.
        for (i16& word : settings.legacyOptions->words) word = INT16_MIN;
    }

    void AddInputBins(std::initializer_list<u16> ids) {
        for (const u16 id : ids) settings.inputBins.emplace_back().wBinId = id;
    }

    // These references are bound to the settings that TestJob holds, so what a test writes through
    // them is what Print sends.
    JobSettings& job = settings.job;
    MdBase& model = settings.model;
    DriverSettings& driver = settings.driver;
    DEVMODEW& devMode = settings.devMode;
    // As a member it lives as long as the test, and so through each call of Print.
    FakePrintManager manager;
    std::string header;
    std::string trailer;
};

// The name carries the clock as month, day, year and then the time down to milliseconds: 5 March
// 2024, 14:07:09.250 gives 030524 140709250. Some lines have a blank before the line end and some
// do not, and the comparison counts it.
constexpr const char* kPlainHeader =
    "!R!SEM6;EXIT;<ESC>%-12345X"
    "@PJL JOB NAME=\"Document 030524 140709250\"\r\n"
    "@PJL SET DUPLEX=OFF \r\n"
    "@PJL SET TIMEOUT=300 \r\n"
    "@PJL SET RESOLUTION=600\r\n"
    "@PJL SET BITSPERPIXEL=1 \r\n"
    "@PJL SET ECONOMODE=OFF \r\n"
    "@PJL ENTER LANGUAGE=PCL \r\n";

constexpr const char* kPlainTrailer =
    "<ESC>%-12345X"
    "@PJL EOJ NAME=\"Document 030524 140709250\"\r\n"
    "@PJL RDYMSG DISPLAY=\"\"\r\n"
    "<ESC>%-12345X";

TEST_F(WholeHeader, PlainJob) {
    Print();
    EXPECT_EQ(header, kPlainHeader);
    EXPECT_EQ(trailer, kPlainTrailer);
}

TEST_F(WholeHeader, PlainJobOfTheOlderFamily) {
    model.dwModelFlags0 = Mask(14);
    // With no option offered, the older family must send the same bytes as the newer one.
    for (i16& word : settings.legacyOptions->words) word = INT16_MAX;
    Print();
    EXPECT_EQ(header, kPlainHeader);
    EXPECT_EQ(trailer, kPlainTrailer);
}

TEST_F(WholeHeader, ColorJobWithEverySwitchAndTheNewerFinisher) {
    InstallIpHelper({{192, 168, 1, 10}});
    // Only the part before the backslash appears, in the USERDOMAIN comment.
    Machine().dnsUserName = {"CORP.EXAMPLE\\alice"};
    AskForStatusReports();

    // Bit 14 stays clear, which makes this a model of the newer family.
    model.dwModelFlags0 = Mask(0, 12, 16, 26);
    model.dwModelInfo = 4U << 26 | Mask(20);
    model.dwModelFlags2 = Mask(26);
    model.dwModelFlags4 = Mask(0, 6, 18, 28);
    model.dwModelFlags5 = Mask(12, 17, 21, 22, 24, 29, 30);
    model.dwModelFlags6 = Mask(12, 17, 18, 20, 23, 24);
    model.dwModelFlags7 = Mask(0, 2);
    model.wEcoLevels = 5;
    model.wColorDepthMode = 2;
    settings.newFinisher = true;
    settings.outputOption.emplace().wOutputType = 55;
    settings.watermark.emplace().nWatermarkOn = 1;

    driver.dwDeviceOptions = Mask(1, 7, 12);
    driver.dwJobOptions = Mask(2, 3, 6, 21);
    driver.wPunchUnit = 3;
    // The mode picks the text of the ready message: 2 takes szDisplayText, while 1 takes the user
    // name in OlderFamilyWithEveryOptionInUse.
    driver.wReadyMsgMode = 2;
    driver.bUserLogin = driver.bJobFinishNotice = driver.bNoticeAddrFromSettings = driver.bJobSuspend = 1;
    StoreText(driver.szDisplayText, "For Bob");
    StoreText(driver.szAccountCode, "4711");
    // The id holds one backslash and the password one quote. Both come out with a backslash in
    // front, as the quote would otherwise end the PJL value early.
    StoreText(driver.szLoginId0, "corp\\alice");
    StoreText(driver.szLoginPassword0, "se\"cret");
    StoreText(driver.szUserName, "Alice");
    StoreText(driver.wszNoticeAddress, u"alice@corp.example");

    devMode.dmCopies = job.wCopies = 3;
    // Bits 20 and up hold the toner saving level: 4 here gives KECOPRNLEVEL=4. Bit 6 asks for the
    // rotated collation.
    job.dwJobFlags = Mask(6, 7, 30) | 4U << 20;
    job.wDuplex = Mask(0, 3);
    job.wPagesPerSheet = 2;
    job.bCarbonCopy = 1;
    // Two entries, far apart in the array, ask for 4 copies each, and the comment says CARBONCOPY
    // 2: it gives neither the 4 nor the sum of 8.
    job.CarbonCopyEntries[0].dwCopies = job.CarbonCopyEntries[15].dwCopies = 4;
    job.dwCover = 1;
    job.wStaple = kStapling | 2;
    job.wPunch = kPunching | 4;
    job.wFinishEdge = Mask(9) | 1U << 10;
    job.wJobSpoolPrint = Mask(1);
    job.dwTandemFlags = 1;
    job.wColorOptions = Mask(5);
    job.dwColorAdjustOn = 1;
    job.dwColorAdjust = 3;
    job.nHue = -20;
    // Written with six decimals, as 1.500000.
    job.fSaturation = 1.5F;
    job.wColorPreset = 3;
    job.wTrapping = 2;
    job.bHalfSpeed = job.bBarcodeWidthAdj = job.bQuietMode = 1;
    job.wScreenMode = 3;
    job.wMoirePrevention = 1;

    Print();
    // Address, port and lock key come twice, before the JOB line and again behind it, but the
    // USTATUS lines only before it. JOBNAME also comes twice: first the bare name for the status
    // reports, later the one with the time stamp.
    EXPECT_EQ(header,
              "!R!F_OF;EXIT;!R!SEM6;EXIT;<ESC>%-12345X"
              "@PJL OPMSG DISPLAY=\"Load blue paper\"\r\n"
              "@PJL SET KSENDADDR=\"192.168.001.020\"\r\n"
              "@PJL SET KSENDPORT=9100\r\n"
              "@PJL SET KLOCKKEY=7654321 \r\n"
              "@PJL USTATUS DEVICE=KSENDON \r\n"
              "@PJL USTATUS KPAGESTAT=KSENDON \r\n"
              "@PJL USTATUS JOB=KSENDON \r\n"
              "@PJL JOB NAME=\"Document 030524 140709250\"\r\n"
              "@PJL SET JOBNAME=\"Document\"\r\n"
              "@PJL SET KSENDADDR=\"192.168.001.020\"\r\n"
              "@PJL SET KSENDPORT=9100\r\n"
              "@PJL SET KLOCKKEY=7654321 \r\n"
              "@PJL SET DUPLEX=ON \r\n"
              "@PJL SET BINDING=LONGEDGE \r\n"
              "@PJL SET TIMEOUT=300 \r\n"
              "@PJL RDYMSG DISPLAY=\"For Bob\"\r\n"
              "@PJL SET RESOLUTION=600\r\n"
              "@PJL SET KRESOLUTIONCONVERSION=ON \r\n"
              "@PJL SET BITSPERPIXEL=8 \r\n"
              "@PJL COMMENT=\"INFO:NUP 2; DUPLEX ON; QTY 3; COLORMODE COLOR; IPADDRESS <192.168.1.10>;\"\r\n"
              "@PJL COMMENT=\"APP:C:\\Apps\\Editor.exe;\"\r\n"
              "@PJL COMMENT=\"USERDOMAIN:CORP.EXAMPLE;\"\r\n"
              "@PJL COMMENT=\"CARBONCOPY 2;\"\r\n"
              "@PJL SET KPJRI=\"2!421r.40*1G0OA\"\r\n"
              "@PJL COMMENT=\"OVRA:UP 2; QTY 3; CVR 1;\"\r\n"
              "@PJL SET ECONOMODE=ON \r\n"
              "@PJL SET KECOPRNLEVEL=4 \r\n"
              "@PJL SET OUTBIN=KTRAY2FACEDOWN \r\n"
              "@PJL SET STAPLEOPTION=ONEOPPOSED\r\n"
              "@PJL SET FINISH=STAPLE \r\n"
              "@PJL SET KPUNCHPOSITION=FRONT \r\n"
              "@PJL SET KPUNCHOPTION=SUB1\r\n"
              "@PJL SET FINISH=KPUNCH \r\n"
              "@PJL SET KROTATEDCOLLATION=ON \r\n"
              "@PJL SET KJOBMANAGERCODE=\"4711\"\r\n"
              "@PJL SET KLOGINID=\"corp\\\\alice\"\r\n"
              "@PJL SET KLOGINPWD=\"se\\\"cret\"\r\n"
              "@PJL SET USERNAME=\"Alice\"\r\n"
              "@PJL SET JOBNAME=\"Document 030524 140709250\"\r\n"
              "@PJL SET QTY=3\r\n"
              "@PJL SET KJOBSPOOLPRINT=ON \r\n"
              "@PJL SET MTANDEM=ON \r\n"
              "@PJL SET KGLOSS=HIGH \r\n"
              "@PJL SET KHUE=-20 \r\n"
              "@PJL SET KSATURATION=1.500000 \r\n"
              "@PJL SET KTRAPPING=2 \r\n"
              "@PJL SET KPAGESPERSHEET=2 \r\n"
              "@PJL SET KSECURITYWATERMARK=ON \r\n"
              "@PJL SET KHALFSPEEDMODE=ON \r\n"
              "@PJL SET KBARCODEWIDTHADJMODE=ON \r\n"
              "@PJL SET KCOLORPRODUCT=VIVID \r\n"
              "@PJL SET KPRINTGRAYS=ON \r\n"
              "@PJL SET KJOBFINISHNOTICE=\"alice@corp.example\"\r\n"
              "@PJL SET KJOBSUSPENDMODE=ON \r\n"
              "@PJL SET KSCREENMODE=HIGHDEFINITION \r\n"
              "@PJL SET KMOIREPREVENTION=ON \r\n"
              "@PJL SET KSUPERRESOLUTION=OFF \r\n"
              "@PJL SET KQUIETMODE=ON\r\n"
              "@PJL ENTER LANGUAGE=PCL \r\n");
    // The trailer undoes what the header set up: it empties the ready message, closes the reports
    // in reverse order, and answers the leading F_OF with F_ON.
    EXPECT_EQ(trailer,
              "<ESC>%-12345X"
              "@PJL EOJ NAME=\"Document 030524 140709250\"\r\n"
              "@PJL RDYMSG DISPLAY=\"\"\r\n"
              "@PJL USTATUS JOB=KSENDOFF \r\n"
              "@PJL USTATUS KPAGESTAT=KSENDOFF \r\n"
              "<ESC>%-12345X!R!RES;EXIT;!R!F_ON;EXIT;");
}

TEST_F(WholeHeader, MixedBindingForAUserBoxWithTheOlderFinisher) {
    InstallIpHelper({{192, 168, 1, 10}});
    LogInThroughThePrintManager();
    // The expected bytes C3 A9 are the UTF-8 form of the last letter, which Readable shows as hex.
    host.documentName = u"Caf\u00E9";
    model.dwModelFlags0 = Mask(12, 24);
    model.dwModelFlags3 = Mask(22);
    model.dwModelFlags4 = Mask(1, 11, 18, 23, 29);
    model.dwModelFlags5 = Mask(17);
    settings.outputOption.emplace().wOutputType = 16;
    driver.dwDeviceOptions = Mask(1);
    driver.dwJobOptions = Mask(2, 3);
    driver.wPunchUnit = 2;
    // The leading zero must survive: the code is sent as text. This model gets it without quotes
    // as MJOBMANAGERCODE, the one in the color job with quotes as KJOBMANAGERCODE.
    StoreText(driver.szAccountCode, "0815");
    devMode.dmPrintQuality = 300;
    devMode.dmCopies = 2;
    job.dwJobFlags = 2U << 20;
    // Leaves the clock out of the name, in the JOB, JOBNAME and EOJ lines alike.
    job.bNoDateStamp = 1;
    job.dwMixedBind = Mask(2);
    // The four mixed binding lines expect four different edges, so a writer that reads the bits of
    // another line's edge is caught.
    job.wFinishEdge = 4 | Mask(9) | 1U << 10 | 1U << 12 | 2U << 14;
    job.wFinishEdgePos = 3;
    job.wStaple = kStapling | 4;
    job.wPunch = kPunching | 6;
    // The low part selects the kind of storage: 10 is the user box here, 7 the virtual mailbox in
    // the next test.
    job.dwJobStorage = Mask(20) | 10;
    job.wUserBoxKind = 1;
    // Sent with leading zeros to four digits, as 0042.
    job.wUserBoxNumber = 42;
    StoreText(job.szUserBoxPassword, "open");

    Print();
    EXPECT_EQ(header,
              "!R!SEM6;EXIT;<ESC>%-12345X"
              "@PJL JOB NAME=\"Caf<C3><A9>\"\r\n"
              "@PJL SET DUPLEX=OFF \r\n"
              "@PJL SET RESOLUTION=300\r\n"
              "@PJL SET BITSPERPIXEL=1 \r\n"
              "@PJL SET KECOPLEVEL=75 \r\n"
              "@PJL SET KBOOKLETFOLD =Z-FOLD \r\n"
              "@PJL SET KBOOKLETCOUNT=1\r\n"
              "@PJL SET KFEEDEDGE=MIXED \r\n"
              "@PJL SET KMIXEDBINDSMALLPORTRAIT=RIGHT \r\n"
              "@PJL SET KMIXEDBINDSMALLLANDSCAPE=LEFT \r\n"
              "@PJL SET KMIXEDBINDLARGEPORTRAIT=BOTTOM \r\n"
              "@PJL SET KMIXEDBINDLARGELANDSCAPE=TOP \r\n"
              "@PJL SET OUTBIN=OPTIONFACEDOWN \r\n"
              "@PJL SET STAPLEOPTION=ONE\r\n"
              "@PJL SET FINISH=STAPLE \r\n"
              "@PJL SET KPUNCHOPTION=RIGHTSUB\r\n"
              "@PJL SET FINISH=KPUNCH \r\n"
              "@PJL SET MJOBMANAGERCODE=0815\r\n"
              "@PJL SET KLOGINID=\"pm-alice\"\r\n"
              "@PJL SET KLOGINPWD=\"\"\r\n"
              "@PJL SET HOLD=KUSERBOX\r\n"
              "@PJL SET KUSERBOXID=\"0042\"\r\n"
              "@PJL SET KUSERBOXPASSWORD=\"open\"\r\n"
              "@PJL SET USERNAME=\"alice\"\r\n"
              "@PJL SET JOBNAME=\"Caf<C3><A9>\"\r\n"
              "@PJL SET QTY=2\r\n"
              "@PJL ENTER LANGUAGE=PCL \r\n");
    // No ready message was set and no reports were opened, so the trailer has neither to undo.
    EXPECT_EQ(trailer, "<ESC>%-12345X@PJL EOJ NAME=\"Caf<C3><A9>\"\r\n<ESC>%-12345X");
}

TEST_F(WholeHeader, SaddleStitchedJobForAVirtualMailbox) {
    model.dwModelFlags0 = Mask(13, 16);
    // This variant has no job lines: JOB and EOJ are both missing below, and the name appears only
    // in the ready message and in JOBNAME.
    model.dwModelFlags3 = 14U << 7;
    model.dwModelFlags4 = Mask(0);
    model.wFoldVariant = 3;
    settings.outputOption.emplace().wOutputType = 34;
    driver.dwDeviceOptions = Mask(1);
    driver.dwJobOptions = Mask(3);
    devMode.dmCopies = 4;
    // wDuplex is not set, yet DUPLEX=ON with SHORTEDGE is expected: the booklet alone asks for
    // two-sided printing.
    job.wBooklet = 1 | 2U << 12;
    // No STAPLEOPTION line follows from this, as the fold takes the FINISH line.
    job.wStaple = kStapling | 1;
    job.dwJobStorage = Mask(20) | 7;

    Print();
    // QTY comes twice: 1 among the storage lines, then the 4 of dmCopies near the end. The blank
    // at the start of the KDATE value is part of the expected bytes.
    EXPECT_EQ(header,
              "!R!SEM6;EXIT;<ESC>%-12345X"
              "@PJL SET DUPLEX=ON \r\n"
              "@PJL SET BINDING=SHORTEDGE \r\n"
              "@PJL SET TIMEOUT=300 \r\n"
              "@PJL RDYMSG DISPLAY=\"Document 030524 140709250\"\r\n"
              "@PJL SET RESOLUTION=600\r\n"
              "@PJL SET BITSPERPIXEL=1 \r\n"
              "@PJL SET ECONOMODE=OFF \r\n"
              "@PJL SET KBOOKLETFOLD =TWO \r\n"
              "@PJL SET KBOOKLETCOUNT=5\r\n"
              "@PJL SET OUTBIN=UPPER \r\n"
              "@PJL SET FINISH=KFOLD \r\n"
              "@PJL SET HOLD=KVIRTUALMAILBOX\r\n"
              "@PJL SET QTY=1\r\n"
              "@PJL SET KDATE=\" 03/05/2024 14:07\"\r\n"
              "@PJL SET USERNAME=\"No UserName\"\r\n"
              "@PJL SET JOBNAME=\"Document 030524 140709250\"\r\n"
              "@PJL SET QTY=4\r\n"
              "@PJL ENTER LANGUAGE=PCL \r\n");
    // With neither job lines nor reports, only the two escapes are left.
    EXPECT_EQ(trailer, "<ESC>%-12345X<ESC>%-12345X");
}

TEST_F(WholeHeader, OlderFamilyWithEveryOptionInUse) {
    // Has to stand before OfferEveryLegacyOption, which adds its bit to this value.
    model.dwModelFlags0 = Mask(16);
    OfferEveryLegacyOption();
    AskForStatusReports();
    LogInThroughThePrintManager();
    AddInputBins({2, 11});
    // 22 characters, long enough to meet different limits. The JOB line keeps 15, which with a
    // blank and the 16 of the time stamp make 32; the later JOBNAME keeps 16 and has no stamp; the
    // name for the status reports stays whole.
    host.documentName = u"Quarterly figures 2024";
    model.wColorDepthMode = 4;
    model.wEcoLevels = 1;
    settings.outputOption.emplace().wOutputType = 18;
    driver.dwDeviceOptions = Mask(2, 7);
    driver.dwJobOptions = Mask(2, 3, 6, 21);
    driver.wReadyMsgMode = 1;
    StoreText(driver.szAccountCode, "4711");
    // 23 characters: whole in the ready message, but cut to 16 in USERNAME, which therefore ends
    // in a blank.
    StoreText(driver.szUserName, "Alice Pleasance Example");
    // Comes out as RESOLUTION=600, so the line is not a plain copy of this field.
    devMode.dmPrintQuality = 1200;
    devMode.dmCopies = 5;
    job.dwSendPort = 515;
    job.dwJobFlags = Mask(7) | 1U << 20;
    job.wDuplex = Mask(0, 3);
    job.wBinding = 3;
    job.wBooklet = 1 | 1U << 2;
    job.wStaple = kStapling | 4;
    job.wPunch = Mask(15) | 3;
    job.dwCover = Mask(0, 2, 3);
    job.wCoverTray = 2;
    // Page numbers of inserted sheets take nine bits each. The first three start at bits 2, 11 and
    // 20; 511 fills its field up to bit 28, so the flag in bit 29 tests that nothing spills over.
    job.dwInsert = Mask(0, 1) | 1U << 2 | 2U << 11 | 511U << 20 | Mask(29);
    job.dwInsertSheets[0] = 4 | 5U << 9 | 6U << 18;
    job.dwInsertSheets[1] = 7 | 8U << 9 | 300U << 18 | Mask(27);
    // Further sheets start at bits 0, 9 and 18 of each word. Here 10 with bit 9 makes 522, but
    // MSHEET10 must read 10, so the writer has to mask off all above the ninth bit.
    job.dwInsertSheets[2] = 10 | Mask(9);
    job.dwLegacyInput = Mask(0, 1);
    job.wLegacyInputBin = 1;
    // The bin counts from zero: 2 becomes MAILBOXBIN3.
    job.wMailbox = Mask(12) | 2;
    job.dwTandemFlags = Mask(0, 1);
    job.dwJobProcess = Mask(30) | 2;
    StoreText(job.szBoxName, "BOX7");
    job.bRetentionOn = 1;

    Print();
    EXPECT_EQ(header,
              "!R!SEM6;EXIT;<ESC>%-12345X"
              "@PJL OPMSG DISPLAY=\"Load blue paper\"\r\n"
              "@PJL SET KSENDADDR=\"192.168.001.020\"\r\n"
              "@PJL SET KSENDPORT=515\r\n"
              "@PJL SET KLOCKKEY=7654321 \r\n"
              "@PJL USTATUS DEVICE=KSENDON \r\n"
              "@PJL USTATUS KPAGESTAT=KSENDON \r\n"
              "@PJL USTATUS JOB=KSENDON \r\n"
              "@PJL JOB NAME=\"Quarterly figur 030524 140709250\"\r\n"
              "@PJL SET JOBNAME=\"Quarterly figures 2024\"\r\n"
              "@PJL SET KSENDADDR=\"192.168.001.020\"\r\n"
              "@PJL SET KSENDPORT=515\r\n"
              "@PJL SET KLOCKKEY=7654321 \r\n"
              "@PJL SET DUPLEX=ON \r\n"
              "@PJL SET BINDING=SHORTEDGE \r\n"
              "@PJL SET TIMEOUT=300 \r\n"
              "@PJL RDYMSG DISPLAY=\"Alice Pleasance Example\"\r\n"
              "@PJL SET PAGEPROTECT=AUTO \r\n"
              "@PJL SET RESOLUTION=600\r\n"
              "@PJL SET KRESOLUTIONCONVERSION=ON \r\n"
              "@PJL SET BITSPERPIXEL=8 \r\n"
              "@PJL SET ECONOMODE=ON \r\n"
              "@PJL SET KECOPRNLEVEL=1 \r\n"
              "@PJL SET KLOGINID=\"pm-alice\"\r\n"
              "@PJL SET KLOGINPWD=\"\"\r\n"
              "@PJL SET MSORT=GROUP \r\n"
              "@PJL SET MBOOKLET=ON \r\n"
              "@PJL SET MBOOKLETDIRECTION=RIGHTOPEN \r\n"
              "@PJL SET MBOOKLETSIZE=A3 \r\n"
              "@PJL SET MSTAPLER=REAR \r\n"
              "@PJL SET MHOLEPUNCH=3HOLES \r\n"
              "@PJL SET MCOVER=4 \r\n"
              "@PJL SET MCOVERTRAY=2\r\n"
              "@PJL SET MINSERTTRAY=3 \r\n"
              "@PJL SET MINSERTTYPE=PAGES \r\n"
              "@PJL SET MSHEET1=1\r\n"
              "@PJL SET MSHEET2=2\r\n"
              "@PJL SET MSHEET3=511\r\n"
              "@PJL SET MSHEET4=4\r\n"
              "@PJL SET MSHEET5=5\r\n"
              "@PJL SET MSHEET6=6\r\n"
              "@PJL SET MSHEET7=7\r\n"
              "@PJL SET MSHEET8=8\r\n"
              "@PJL SET MSHEET9=300\r\n"
              "@PJL SET MSHEET10=10\r\n"
              "@PJL SET MINPUT=5 \r\n"
              "@PJL SET MINSERTCOPY=ON \r\n"
              "@PJL SET MSEPARATIONTRAY=0 \r\n"
              "@PJL SET MJOBMANAGERCODE=4711\r\n"
              "@PJL SET MOUTBIN=MAILBOXBIN3 \r\n"
              "@PJL SET MTANDEM=ON \r\n"
              "@PJL SET MJOBPROCESS=PRIVATEDATA \r\n"
              "@PJL SET USERNAME=\"Alice Pleasance \"\r\n"
              "@PJL SET JOBNAME=\"Quarterly figure\"\r\n"
              "@PJL SET MBOX=BOX7\r\n"
              "@PJL SET FINISH=STAPLE \r\n"
              "@PJL SET QTY=5\r\n"
              "@PJL SET OUTBIN=UPPER \r\n"
              "@PJL SET RET=ON \r\n"
              "@PJL SET MJOBRESERVE=OFF \r\n"
              "@PJL ENTER LANGUAGE=PCL \r\n");
    // The EOJ line must repeat the shortened and stamped name of the JOB line, not the full one.
    EXPECT_EQ(trailer,
              "<ESC>%-12345X"
              "@PJL EOJ NAME=\"Quarterly figur 030524 140709250\"\r\n"
              "@PJL RDYMSG DISPLAY=\"\"\r\n"
              "@PJL USTATUS JOB=KSENDOFF \r\n"
              "@PJL USTATUS KPAGESTAT=KSENDOFF \r\n"
              "<ESC>%-12345X");
}

TEST_F(WholeHeader, OlderFamilyWithEveryOptionUnused) {
    // An offered option that the job does not use still gets its line, with OFF, 0 or the main
    // tray as its value, instead of being left out.
    OfferEveryLegacyOption();
    settings.outputOption.emplace().wOutputType = 21;
    // QTY is expected to be 1 all the same, so the line does not simply repeat dmCopies here.
    devMode.dmCopies = 5;
    Print();
    EXPECT_EQ(header,
              "!R!SEM6;EXIT;<ESC>%-12345X"
              "@PJL JOB NAME=\"Document 030524 140709250\"\r\n"
              "@PJL SET DUPLEX=OFF \r\n"
              "@PJL SET TIMEOUT=300 \r\n"
              "@PJL SET PAGEPROTECT=AUTO \r\n"
              "@PJL SET RESOLUTION=600\r\n"
              "@PJL SET BITSPERPIXEL=1 \r\n"
              "@PJL SET ECONOMODE=OFF \r\n"
              "@PJL SET MSORT=GROUP \r\n"
              "@PJL SET MBOOKLET=OFF \r\n"
              "@PJL SET MSTAPLER=OFF \r\n"
              "@PJL SET MHOLEPUNCH=OFF \r\n"
              "@PJL SET MCOVER=0 \r\n"
              "@PJL SET MINPUT=0 \r\n"
              "@PJL SET MOUTBIN=MAINTRAY \r\n"
              "@PJL SET MTANDEM=OFF \r\n"
              "@PJL SET MJOBPROCESS=OFF \r\n"
              "@PJL SET USERNAME=\"No UserName\"\r\n"
              "@PJL SET JOBNAME=\"Document\"\r\n"
              "@PJL SET FINISH=NONE \r\n"
              "@PJL SET QTY=1\r\n"
              "@PJL SET OUTBIN=STACKER \r\n"
              "@PJL SET RET=OFF \r\n"
              "@PJL SET MJOBRESERVE=ON \r\n"
              "@PJL ENTER LANGUAGE=PCL \r\n");
    EXPECT_EQ(trailer, kPlainTrailer);
}

TEST_F(WholeHeader, OnlyEverySecondManualDuplexJobWaitsForTheTurnedStack) {
    model.dwModelFlags4 = Mask(17);
    // Each pair holds whether the job is manual duplex and whether it has to wait. Of the four
    // manual jobs the second and fourth wait; the plain job between the first two neither waits
    // nor upsets the count.
    const std::pair<bool, bool> jobs[] = {{true, false}, {false, false}, {true, true}, {true, false}, {true, true}};
    for (const auto& [manual, waits] : jobs) {
        job.wDuplex = manual ? Mask(1) : 0;
        Print();
        // Both lines are compared as one ending, so the request must also be the last one before
        // the language switch.
        EXPECT_EQ(header.ends_with("@PJL SET KMANUALDUPLEX=ON \r\n@PJL ENTER LANGUAGE=PCL \r\n"), waits) << header;
    }
    // Two prints are needed: the next manual job is the first of a pair and would not wait anyway.
    // The header checked is that of the second, which would have the line if the model's flag were
    // ignored.
    model.dwModelFlags4 = 0;
    Print();
    Print();
    EXPECT_THAT(header, Not(HasSubstr("KMANUALDUPLEX")));
}

}  // namespace
}  // namespace pcl5e::test
