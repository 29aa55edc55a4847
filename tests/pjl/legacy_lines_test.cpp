// The option lines of the older device family, cell by cell.
#include <gmock/gmock.h>

#include "tests/pjl/line_rig.h"

namespace pcl5e::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// What one word of the option table adds to the header.
template <size_t word>
std::string OptionLines(LineRig& r) {
    r.settings.legacyOptions.emplace().words[word] = -1;
    const std::string header = r.Lines(&CPDLInit::SendPJLJobHeaderLegacy);
    const size_t start = header.find('\n', header.find("ECONOMODE")) + 1;
    return header.substr(start, header.find("@PJL ENTER") - start);
}
constexpr auto kSort = OptionLines<15>;
constexpr auto kBooklet = OptionLines<16>;
constexpr auto kStapler = OptionLines<17>;
constexpr auto kHolePunch = OptionLines<18>;
constexpr auto kCover = OptionLines<19>;
constexpr auto kInsertTray = OptionLines<20>;
constexpr auto kInput = OptionLines<21>;

TEST(LegacyLines, StaplesGoWherePaperAndOrientationAllow) {
    // Portrait and landscape for each of the positions 0 to 4.
    // MSTAPLER: Front, Rear, Center, Saddle stitch or off. FINISH: Staple or none.
    const struct {
        std::vector<i16> papers;
        std::string stapler, finish;
    } rows[] = {
        {{1, 9}, "FFSSFRCCRF", "SSSSSSSSSS"},           {{13}, "FFSSFRCCRF", "-S-SS--S-S"},
        {{3, 4, 5, 8, 12}, "FFSSRFCCFR", "S-S--SS-S-"}, {{14}, "FFSSRF--FR", "S-S--SS-S-"},
        {{11, 287, 541}, "FFSS------", "----------"},
    };
    const std::map<char, std::string> words = {
        {'F', "FRONT"}, {'R', "REAR"}, {'C', "CENTER"}, {'S', "SADDLESTITCH"}, {'-', "OFF"}};
    for (const auto& row : rows) {
        for (const i16 paper : row.papers) {
            for (u16 cell = 0; cell < 10; ++cell) {
                LineRig r;
                r.devMode.dmPaperSize = paper;
                r.job.wStaple = kStapling | cell / 2;
                r.SetLandscape(cell % 2 != 0);
                SCOPED_TRACE(testing::Message() << "paper " << paper << ", cell " << cell);
                EXPECT_EQ(r.Lines(kStapler), LineOf("MSTAPLER", words.at(row.stapler[cell])));
                EXPECT_EQ(r.Lines(&CPDLInit::SendPJL_SETFINISHLegacy),
                          LineOf("FINISH", row.finish[cell] == 'S' ? "STAPLE" : "NONE"));
            }
        }
    }
}

TEST(LegacyLines, SeparatorsAndTheSubTrayPreventSorting) {
    const struct {
        u32 flags0, separators, jobFlags, fields;
        u16 output;
        const char* word;
    } cases[] = {
        {Mask(14, 18), 1, Mask(7), 0, 0, "NONE"}, {Mask(14), 1, Mask(7), 0, 0, "GROUP"},
        {Mask(18), 1, Mask(7), 0, 0, "SORT"},     {Mask(14, 18), 0, 0, Mask(15), 17, "SORT"},
        {Mask(14, 18), 0, 0, 0, 17, "NONE"},      {Mask(14, 18), 0, 0, 0, 16, "GROUP"},
        {Mask(14), 0, 0, 0, 17, "GROUP"},
    };
    for (const auto& c : cases) {
        LineRig r;
        r.model.dwModelFlags0 = c.flags0;
        r.job.dwLegacyInput = c.separators;
        r.job.dwJobFlags = c.jobFlags;
        r.devMode.dmCollate = 1;
        r.devMode.dmFields = c.fields;
        r.SetOutput(c.output);
        EXPECT_EQ(r.Lines(kSort), LineOf("MSORT", c.word)) << &c - cases;
    }
}

TEST(LegacyLines, ABookletNamesItsOpeningAndItsSheet) {
    const std::string on = "MBOOKLET=ON \r\nMBOOKLETDIRECTION=";
    ExpectLines(kBooklet, [](LineRig& r) { r.job.wBooklet = 1; },
                {
                    {[](auto& r) { r.devMode.dmPaperSize = 13; }, on + "LEFTOPEN \r\nMBOOKLETSIZE=B4 \r\n"},
                    {[](auto& r) { r.devMode.dmPaperSize = 5; }, on + "LEFTOPEN \r\nMBOOKLETSIZE=LEDGER \r\n"},
                    {[](auto& r) { r.job.wBooklet |= Mask(3, 15); }, on + "RIGHTOPEN \r\nMBOOKLETSIZE=A3 \r\n"},
                    {[](auto& r) { r.job.wBooklet |= Mask(14); }, "MBOOKLET=OFF \r\n"},
                });
}

TEST(LegacyLines, AnUnknownPunchModeMakesTwoHoles) {
    const std::pair<u16, const char*> cases[] = {{2, "2HOLES"}, {4, "4HOLES"}, {7, "2HOLES"}};
    for (const auto& [mode, word] : cases) {
        LineRig r;
        r.job.wPunch = Mask(15) | mode;
        EXPECT_EQ(r.Lines(kHolePunch), LineOf("MHOLEPUNCH", word));
    }
}

TEST(LegacyLines, BothBinLinesFollowTheOutputOption) {
    const struct {
        u16 type, mailbox;
        u32 separators;
        const char *tray, *bin;
    } cases[] = {
        {0, 0, 0, "MAINTRAY", "UPPER"},
        {4, 0, 1, "SUBTRAY", "OPTIONFACEDOWN"},
        {17, 0, 0, "SUBTRAY", "UPPER"},
        {18, 3, 1, "MAILBOXBIN1", "UPPER"},
        {18, Mask(12) | 5, 0, "MAILBOXBIN6", "UPPER"},
        {18, Mask(12) | 9, 0, "MAILBOXBIN7", "UPPER"},
    };
    LineRig r;
    EXPECT_EQ(r.Lines(&CPDLInit::SendPJL_SETMOUTBIN) + r.Lines(&CPDLInit::SendPJL_SETOUTBINLegacy), "");
    for (const auto& c : cases) {
        r.SetOutput(c.type);
        r.job.wMailbox = c.mailbox;
        r.job.dwLegacyInput = c.separators;
        EXPECT_EQ(r.Lines(&CPDLInit::SendPJL_SETMOUTBIN), LineOf("MOUTBIN", c.tray));
        EXPECT_EQ(r.Lines(&CPDLInit::SendPJL_SETOUTBINLegacy), LineOf("OUTBIN", c.bin));
    }
}

TEST(LegacyLines, TheCoverNumberFollowsKindAndBooklet) {
    const struct {
        u32 cover;
        u16 booklet;
        u32 variant;
        const char* number;
    } cases[] = {
        {Mask(0, 3), 0, 0, "0"},    {Mask(0, 1, 2), 0, 3, "1"}, {Mask(0, 1, 3), Mask(0, 14), 2, "2"},
        {Mask(0, 1, 3), 1, 0, "1"}, {Mask(0, 1), 1, 1, "2"},    {Mask(0, 1), 1, 3, "5"},
        {Mask(0, 2), 1, 3, "3"},    {Mask(0, 2, 3), 1, 3, "4"},
    };
    LineRig r;
    for (const auto& c : cases) {
        r.job.dwCover = c.cover;
        r.job.wBooklet = c.booklet;
        r.job.dwCoverVariant = c.variant;
        EXPECT_EQ(r.Lines(kCover), LineOf("MCOVER", c.number) + "MCOVERTRAY=0\r\n") << &c - cases;
    }
    r.job.dwCover = Mask(1, 2, 3);
    EXPECT_EQ(r.Lines(kCover), "MCOVER=0 \r\n");
}

TEST(LegacyLines, InsertsAndSeparatorsNameTheirTray) {
    constexpr u32 kShifted = 2U << 5 | 4U << 9;
    const struct {
        u16 bin;
        u32 modelInfo;
        const char *insert, *input;
    } cases[] = {
        {14, 0, "1", "1"},       {2, 0, "3", "3"},        {3, 0, "2", "2"},         {11, 0, "5", "5"},
        {257, 0, "4", "4"},      {261, 0, "6", "6"},      {267, 0, "6", "6"},       {7, 0, "0", "1"},
        {2, kShifted, "4", "4"}, {3, kShifted, "3", "3"}, {14, kShifted, "1", "1"}, {2, kShifted | Mask(17), "3", "3"},
    };
    LineRig r;
    r.job.dwInsert = r.job.dwLegacyInput = 1;
    EXPECT_EQ(r.Lines(kInsertTray) + r.Lines(kInput), "");

    r.SetModel(0, 99);
    r.settings.inputBins.resize(1);
    for (const auto& c : cases) {
        r.settings.inputBins[0].wBinId = c.bin;
        r.model.dwModelInfo = c.modelInfo;
        EXPECT_THAT(r.Lines(kInsertTray),
                    StartsWith(LineOf("MINSERTTRAY", c.insert) + "MINSERTTYPE=INTER \r\nMSHEET1=0\r\n"))
            << &c - cases;
        EXPECT_EQ(r.Lines(kInput), LineOf("MINPUT", c.input) + "MINSERTCOPY=OFF \r\nMSEPARATIONTRAY=0 \r\n");
    }
}

TEST(LegacyLines, TheQuantityNeedsAPrinterThatCollates) {
    const auto common = [](LineRig& r) {
        r.devMode.dmCopies = 5;
        r.devMode.dmCollate = 1;
        r.devMode.dmFields = Mask(15);
        r.driver.dwDeviceOptions = Mask(12, 21);
        r.model.dwModelFlags2 = Mask(18);
    };
    ExpectLines(&CPDLInit::SendPJL_SETQTY, common,
                {
                    {nullptr, "QTY=5\r\n"},
                    {[](auto& r) { r.devMode.dmFields = 0; }, "QTY=1\r\n"},
                    {[](auto& r) { r.driver.dwDeviceOptions = 0; }, "QTY=1\r\n"},
                    {[](auto& r) { r.settings.missing.devMode = true; }, "QTY=1\r\n"},
                    {[](auto& r) {
                         r.settings.missing.devMode = true;
                         r.job.dwJobFlags = Mask(7);
                     },
                     ""},
                });
}

class LegacyJobProcess : public testing::Test, protected LineRig {
protected:
    LegacyJobProcess() { settings.legacyOptions->words[25] = -1; }
    std::string Header() { return Lines(&CPDLInit::SendPJLJobHeaderLegacy); }
};

TEST_F(LegacyJobProcess, OnlyPrivateDataNamesABox) {
    const std::pair<u32, const char*> cases[] = {{Mask(30), "QUICKPRT"},
                                                 {Mask(30) | 1, "SHAREDDATA"},
                                                 {Mask(30) | 3, "FORMGALLERY"},
                                                 {Mask(30) | 6, "OFF"},
                                                 {2, "OFF"}};
    for (const auto& [process, word] : cases) {
        job.dwJobProcess = process;
        EXPECT_THAT(Header(), HasSubstr(LineOf("MJOBPROCESS", word) +
                                        "USERNAME=\"No UserName\"\r\nJOBNAME=\"Document\"\r\n@PJL ENTER"));
    }
    job.dwJobProcess = Mask(30) | 2;
    std::fill_n(job.szBoxName, sizeof job.szBoxName, 'B');
    job.dwTandemFlags = 'x';
    EXPECT_THAT(Header(), HasSubstr("\nMBOX=BBBBBBBB\r\n"));
    StoreText(job.szBoxName, "a\n@PJL");
    EXPECT_THAT(Header(), HasSubstr("\nMBOX=\r\n@PJL ENTER"));
}

TEST_F(LegacyJobProcess, TheBoxNameGoesAsItStandsUnlessAControlByteCouldEndItsLine) {
    job.dwJobProcess = Mask(30) | 2;
    const std::pair<const char*, const char*> cases[] = {{"\"a\"b", "\"a\"b"},
                                                         {"\"\"\"\"\"\"\"\"", "\"\"\"\"\"\"\"\""},
                                                         {"a\tb\x01", "a<09>b<01>"},
                                                         {"\r", ""},
                                                         {"\x1B", ""}};
    for (const auto& [name, sent] : cases) {
        std::fill_n(job.szBoxName, sizeof job.szBoxName, 0);
        std::string_view(name).copy(job.szBoxName, sizeof job.szBoxName);
        EXPECT_THAT(Readable(Header()), HasSubstr("\nMBOX=" + std::string(sent) + "\r\n@PJL ENTER")) << name;
    }
}

TEST_F(LegacyJobProcess, TheJobNameIsCutToSixteenBytesBetweenCharacters) {
    Machine().ansiCodePage = 932;
    host.documentName = u"a\u3042\u3042\u3042\u3042\u3042\u3042\u3042\u3044";
    EXPECT_THAT(Header(), HasSubstr("JOBNAME=\"a<82><A0><82><A0><82><A0><82><A0><82><A0><82><A0><82><A0>\"\r\n"));
    // The first sixteen units of the document's name, though the last is the first half of a pair.
    host.documentName = u"0123456789abcde\U0001F600f";
    EXPECT_THAT(Header(), HasSubstr("JOBNAME=\"0123456789abcde?\"\r\n"));

    job.dwJobNameFlags = 1;
    EXPECT_THAT(Header(), HasSubstr("JOBNAME=\"\"\r\n"));
    StoreText(job.szJobName2, "0123456789abcdef\"");
    EXPECT_THAT(Header(), HasSubstr("JOBNAME=\"0123456789abcdef\"\r\n"));
    StoreText(job.szCustomJobName, "a\"b");
    EXPECT_THAT(Header(), HasSubstr("USERNAME=\"No UserName\"\r\nJOBNAME=\"\"\r\n"));
}

TEST_F(LegacyJobProcess, TheUserAndTheCustomJobNameAreCutToSixteenBytesBetweenCharacters) {
    Machine().ansiCodePage = 932;
    job.dwJobNameFlags = 1;
    const std::pair<const char*, const char*> cases[] = {
        {"0123456789abcde\x82\xA0", "0123456789abcde"},
        {"0123456789abcd\x82\xA0x", "0123456789abcd<82><A0>"},
        {"0123456789abcdefg", "0123456789abcdef"},
    };
    for (const auto& [name, sent] : cases) {
        StoreText(driver.szUserName, name);
        StoreText(job.szCustomJobName, name);
        EXPECT_THAT(Header(), HasSubstr("USERNAME=\"" + std::string(sent) + "\"\r\nJOBNAME=\"" + sent + "\"\r\n"))
            << Readable(name);
    }
}

}  // namespace
}  // namespace pcl5e::test
