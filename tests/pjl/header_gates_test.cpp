// Which model gets which lines of a header, and what becomes of a header when the host lacks a record.
#include <gmock/gmock.h>

#include <algorithm>

#include "tests/harness/stream_reader.h"
#include "tests/pjl/line_rig.h"

namespace pcl5e::test {
namespace {

// The variables that a header sets beyond those of a plain job, each followed by a blank.
template <void (CPDLInit::*header)(CApiHostDevice&)>
void WriteExtraNames(CApiHostDevice& device) {
    // Runs one header and puts the names of its lines where its bytes were. The rig then returns
    // those names as if they were the output, so a whole header can be compared with one short
    // text.
    CPDLInit init(PdlId::Pcl);
    (init.*header)(device);
    std::string& output = static_cast<standin::Device&>(device).output;
    // The exchange leaves the output empty, so that the names can be appended to it below.
    const Stream stream = ReadFragment(std::exchange(output, {}));
    EXPECT_EQ(stream.error, "");
    for (const StreamItem& line : stream.All(ItemKind::PjlLine)) {
        // Comments share one name, so their first four characters tell them apart, such as INFO
        // and OVRA. Elsewhere the part after the first blank counts; without a blank, find gives
        // npos, and adding 1 wraps to 0, which keeps the whole name.
        const std::string name =
            line.name == "COMMENT" ? line.text.substr(0, 4) : line.name.substr(line.name.find(' ') + 1);
        if (!IsOneOf<std::string_view>(
                name, {"NAME", "DUPLEX", "TIMEOUT", "RESOLUTION", "BITSPERPIXEL", "ECONOMODE", "LANGUAGE"})) {
            output += name + " ";
        }
    }
}
constexpr auto kCurrentExtras = WriteExtraNames<&CPDLInit::SendPJLJobHeader>;
constexpr auto kLegacyExtras = WriteExtraNames<&CPDLInit::SendPJLJobHeaderLegacy>;

// Turns on what the job and the driver can ask for, so that a line missing from the result is held
// back by the model's flags and not by a setting.
void WantEverySwitch(LineRig& r) {
    r.driver.dwDeviceOptions = Mask(2);
    r.job.dwJobFlags = Mask(30);
    r.job.wFinishEdge = Mask(9);
    r.job.bHalfSpeed = r.job.bBarcodeWidthAdj = 1;
    r.settings.watermark.emplace().nWatermarkOn = 1;
    r.driver.bJobFinishNotice = r.driver.bJobSuspend = 1;
}

TEST(HeaderGates, EachModelBitBringsItsOwnLine) {
    // The first row asks for everything on a model without bits and expects no line. The row with
    // three color bits but a zero first word also expects none; the three rows after it set that
    // word to 1 and get one line for each bit.
    const struct {
        u32 flags0, flags5, flags6, flags7;
        const char* names;
    } cases[] = {
        {0, 0, 0, 0, ""},
        {Mask(26), 0, 0, 0, "MTANDEM "},
        {0, Mask(12), 0, 0, "KJOBSPOOLPRINT "},
        {0, Mask(17), 0, 0, "KFEEDEDGE "},
        {0, Mask(22), 0, 0, "KTRAPPING "},
        {0, Mask(24), 0, 0, "KPAGESPERSHEET "},
        {0, Mask(29), 0, 0, "KSECURITYWATERMARK "},
        {0, Mask(30), 0, 0, "KHALFSPEEDMODE "},
        {0, 0, Mask(17), 0, "KBARCODEWIDTHADJMODE "},
        {0, 0, Mask(18), 0, "KJOBFINISHNOTICE "},
        {0, 0, Mask(24), 0, "KJOBSUSPENDMODE "},
        {0, 0, Mask(18, 24), 0, "KJOBFINISHNOTICE KJOBSUSPENDMODE "},
        {0, 0, Mask(23), 0, "KQUIETMODE "},
        {0, 0, 0, Mask(2), "KSUPERRESOLUTION "},
        // For colour models only.
        {0, 0, Mask(12, 20), Mask(0), ""},
        {1, 0, Mask(12), 0, "KPRINTGRAYS "},
        {1, 0, Mask(20), 0, "KSCREENMODE "},
        {1, 0, 0, Mask(0), "KMOIREPREVENTION "},
    };
    for (const auto& c : cases) {
        // A new rig for each row keeps the flags of one model out of the next.
        LineRig r;
        WantEverySwitch(r);
        r.model.dwModelFlags0 = c.flags0;
        r.model.dwModelFlags5 = c.flags5;
        r.model.dwModelFlags6 = c.flags6;
        r.model.dwModelFlags7 = c.flags7;
        EXPECT_EQ(r.Lines(kCurrentExtras), c.names);
    }
}

TEST(HeaderGates, DriverSettingsAndColorClassHoldLinesBack) {
    // The starting point has all four lines. Each later row changes one setting, so the lines it
    // loses depend on that setting. Gloss and product lines need both class 4 and the color bit:
    // class 3 or a zero first word loses the pair.
    const auto common = [](LineRig& r) {
        r.model.dwModelFlags0 = 1;
        r.model.dwModelInfo = 4U << 26;
        r.model.dwModelFlags6 = Mask(23);
        r.model.dwModelFlags7 = Mask(2);
    };
    ExpectLines(kCurrentExtras, common,
                {
                    {nullptr, "KGLOSS KCOLORPRODUCT KSUPERRESOLUTION KQUIETMODE "},
                    {[](auto& r) { r.model.dwModelInfo = 3U << 26; }, "KSUPERRESOLUTION KQUIETMODE "},
                    {[](auto& r) { r.model.dwModelFlags0 = 0; }, "KSUPERRESOLUTION KQUIETMODE "},
                    {[](auto& r) { r.driver.dwOptionFlags = 1; }, "KGLOSS KCOLORPRODUCT KQUIETMODE "},
                    {[](auto& r) { r.driver.bPdlSelect = 11; }, "KGLOSS KCOLORPRODUCT KSUPERRESOLUTION "},
                });
}

// The INFO comment describes the job wherever it is kept, so it stays when the reference goes.
TEST(HeaderGates, AJobKeptInThePrinterGetsNoReference) {
    // Rows two to four show that storage, retention or process is each enough to drop the
    // reference. The last three bring it back: device option 21 does so, and model bit 25 does so
    // too, but not together with device option 2.
    const struct {
        u32 storage, retention, process, deviceOptions, flags2;
        bool referenced;
    } cases[] = {
        {0, 0, 0, Mask(1), 0, true},
        {Mask(20), 0, 0, Mask(1), 0, false},
        {0, Mask(30), 0, Mask(1), 0, false},
        {0, 0, Mask(30), Mask(1), 0, false},
        {Mask(20), 0, 0, Mask(2, 21), 0, true},
        {Mask(20), 0, 0, 0, Mask(25), true},
        {Mask(20), 0, 0, Mask(2), Mask(25), false},
    };
    // Without the helper, no row would get its reference, and the rows that expect none would
    // prove nothing.
    InstallIpHelper({{10, 0, 0, 1}});
    for (const auto& c : cases) {
        LineRig r;
        r.model.dwModelFlags4 = Mask(18);
        r.model.dwModelFlags2 = c.flags2;
        r.job.dwJobStorage = c.storage;
        r.job.dwRetention = c.retention;
        r.job.dwJobProcess = c.process;
        r.driver.dwDeviceOptions = c.deviceOptions;
        r.driver.dwJobOptions = Mask(6);
        EXPECT_EQ(r.Lines(kCurrentExtras), c.referenced ? "INFO KPJRI OVRA " : "INFO ") << &c - cases;
    }
}

TEST(HeaderGates, TheReferenceNeedsTheIpHelperWhichIsLoadedOnce) {
    LineRig r;
    r.model.dwModelFlags4 = Mask(18);
    // No helper is installed yet, which costs both the KPJRI line and the OVRA comment.
    EXPECT_EQ(r.Lines(kCurrentExtras), "");

    FakeLibrary& library = InstallIpHelper({{10, 0, 0, 1}});
    // Two headers are written by the same rig, so the count below shows that the second did not
    // load the library again.
    r.Lines(&CPDLInit::SendPJLJobHeader);
    EXPECT_THAT(r.Lines(&CPDLInit::SendPJLJobHeader), testing::HasSubstr("KPJRI"));
    EXPECT_EQ(library.timesLoaded, 1);

    r.settings.platformKind = PlatformKind::Ansi;
    // The helper is still installed, but on version 4.0 of the ANSI platform it must not be used.
    Machine().version = {false, 4, 0};
    EXPECT_EQ(r.Lines(kCurrentExtras), "");

    Machine().version.minor = 10;
    // The library is there but its functions are not. That costs the line that needs an address,
    // while the OVRA comment stays.
    library.exports.clear();
    EXPECT_EQ(r.Lines(kCurrentExtras), "OVRA ");
}

TEST(HeaderGates, EachOptionWordOfTheOlderFamilyBringsItsOwnLines) {
    // The key is the index of an option word. Words that are not listed must bring no extra line,
    // which the loop checks for all 42.
    const std::map<size_t, std::string> names = {
        {11, "PAGEPROTECT "},
        {15, "MSORT "},
        {16, "MBOOKLET "},
        {17, "MSTAPLER "},
        {18, "MHOLEPUNCH "},
        {19, "MCOVER "},
        {20,
         "MINSERTTRAY MINSERTTYPE MSHEET1 MSHEET2 MSHEET3 MSHEET4 MSHEET5 MSHEET6 MSHEET7 MSHEET8 MSHEET9 MSHEET10 "},
        {21, "MINPUT "},
        {22, "MJOBMANAGERCODE "},
        {23, "MOUTBIN "},
        {24, "MTANDEM "},
        {25, "MJOBPROCESS USERNAME JOBNAME "},
        {26, "FINISH "},
        {27, "QTY "},
        {28, "OUTBIN "},
        {29, "RET "},
        {41, "MJOBRESERVE "},
    };
    for (size_t word = 0; word < 42; ++word) {
        LineRig r;
        // The output, input bin, insert, job option and account code supply the data that some
        // lines need, so that the option word alone decides.
        r.SetOutput(1);
        r.settings.inputBins.resize(1);
        r.job.dwInsert = 1;
        r.driver.dwJobOptions = Mask(2);
        StoreText(r.driver.szAccountCode, "1");
        // A value of -1 has all bits set, so the word is on whichever bit is looked at.
        r.settings.legacyOptions->words[word] = -1;
        EXPECT_EQ(r.Lines(kLegacyExtras), names.contains(word) ? names.at(word) : "") << word;
    }
}

TEST(HeaderGates, AHeaderIsWholeWhicheverRecordsAreMissing) {
    InstallIpHelper({{10, 0, 0, 1}});
    // The six bits of the counter give all 64 combinations: bits 0 to 3 for the records in
    // "missing", bit 4 for the settings as a whole, and bit 5 for the optional records together.
    // For example, 17 lacks the first record and the settings.
    for (u32 missing = 0; missing < 64; ++missing) {
        LineRig r;
        WantEverySwitch(r);
        r.model.dwModelFlags0 = r.model.dwModelFlags5 = r.model.dwModelFlags6 = r.model.dwModelFlags7 = ~0U;
        r.model.dwModelFlags4 = r.model.dwModelInfo = r.driver.dwJobOptions = r.job.dwJobFlags = ~0U;
        r.model.dwModelFlags0 &= ~Mask(14);
        r.job.wStaple = kStapling | 2;
        r.job.wPunch = kPunching | 2;
        r.SetOutput(16);
        // The words must be filled before the reset below, since afterwards there may be no record
        // to write to.
        std::fill_n(r.settings.legacyOptions->words, 42, -1);
        r.settings.missing = {Bit(missing, 0), Bit(missing, 1), Bit(missing, 2), Bit(missing, 3)};
        r.host.hasSettings = !Bit(missing, 4);
        if (Bit(missing, 5)) {
            r.settings.legacyOptions.reset();
            r.settings.systemInfo.reset();
            r.settings.watermark.reset();
            r.settings.papers.clear();
        }
        for (const auto header : {&CPDLInit::SendPJLJobHeader, &CPDLInit::SendPJLJobHeaderLegacy}) {
            (r.init.*header)(r.host);
            // Taking the output after each header keeps the first one's bytes out of the second
            // one's check.
            const std::string bytes = r.host.TakeOutput();
            EXPECT_EQ(ReadFragment(bytes).error, "") << missing;
            // A header that cannot reach the job record must still name a language, and then it is
            // PCLXL. The closing line ends with a blank before its line break.
            const std::string language = CurrentJobOf(r.host) ? "PCL" : "PCLXL";
            EXPECT_TRUE(bytes.ends_with("\n@PJL ENTER LANGUAGE=" + language + " \r\n")) << missing;
        }
    }
}

}  // namespace
}  // namespace pcl5e::test
