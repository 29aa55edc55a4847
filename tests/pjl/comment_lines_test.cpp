// The comments that describe a job, and the block of system information.
#include <gmock/gmock.h>

#include <limits>

#include "tests/harness/stream_reader.h"
#include "tests/pjl/line_rig.h"

namespace pcl5e::test {
namespace {

using testing::HasSubstr;

std::string Comment(const std::string& text) {
    return "@PJL COMMENT=\"" + text + "\"\r\n";
}

std::string Ovra(const std::string& items) {
    return Comment("OVRA:UP 1; " + items);
}

TEST(CommentLines, TheCopiesItemSaysWhoCollates) {
    const auto collated = [](LineRig& r) {
        r.job.wCopies = 5;
        r.devMode.dmCollate = 1;
        r.devMode.dmFields = Mask(15);
    };
    ExpectLines(&CPDLInit::SendPJL_COMMENTOVRA, collated,
                {
                    {nullptr, Ovra("SQTY 5;")},
                    {[](auto& r) { r.job.wCopies = 1; }, Ovra("COPY 1;")},
                    {[](auto& r) { r.devMode.dmCopies = 5; }, Ovra("COPY 5;")},
                    {[](auto& r) { r.devMode.dmFields = 0; }, Ovra("COPY 5;")},
                    {[](auto& r) { r.driver.dwDeviceOptions = Mask(1, 12); }, Ovra("COPY 5;")},
                    {[](auto& r) { r.driver.dwDeviceOptions = Mask(2); }, Ovra("QTY 5;")},
                    {[](auto& r) { r.driver.dwDeviceOptions = Mask(21); }, Ovra("QTY 5;")},
                    {[](auto& r) { r.model.dwModelFlags2 = Mask(18); }, Ovra("QTY 5;")},
                });
}

TEST(CommentLines, TheCopyCountHasThreeSources) {
    LineRig r;
    r.job.wCopies = 3;
    r.devMode.dmCopies = 4;
    r.host.copyCount = 0x10005;
    EXPECT_EQ(r.Lines(&CPDLInit::SendPJL_COMMENTOVRA), Ovra("COPY 3;"));
    r.driver.dwJobOptions = 2U << 8;
    EXPECT_EQ(r.Lines(&CPDLInit::SendPJL_COMMENTOVRA), Ovra("COPY 4;"));
    r.settings.platformKind = PlatformKind::Ansi;
    EXPECT_EQ(r.Lines(&CPDLInit::SendPJL_COMMENTOVRA), Ovra("COPY 5;"));
}

TEST(CommentLines, CoversInsertsAndSeparatorsAreListed) {
    const auto pages = [](LineRig& r) {
        const u16 list[] = {1, 2, 3, 256, 255, 0, 0, 0, 0, 9, 10};
        std::copy(std::begin(list), std::end(list), r.job.wPageInsertList);
    };
    ExpectLines(
        &CPDLInit::SendPJL_COMMENTOVRA, pages,
        {
            {[](auto& r) { r.job.dwCover = Mask(2); }, Ovra("COPY 1;")},
            {[](auto& r) { r.job.dwCover = Mask(0, 2); }, Ovra("COPY 1; CVR 2;")},
            {[](auto& r) { r.job.dwPageSource1 = Mask(0, 2); }, Ovra("COPY 1; CVR 2;")},
            {[](auto& r) { r.job.dwInsert = r.job.dwLegacyInput = 1; }, Ovra("COPY 1; PGIS 1,3,255,9; TSIS 1;")},
            {[](auto& r) { r.job.dwPageSource2 = 1; }, Ovra("COPY 1; PGIS 1,3,255,9;")},
            {[](auto& r) { r.job.dwPageSource3 = 1; }, Ovra("COPY 1; TSIS 1;")},
        });
}

std::string InfoLine(LineRig& r) {
    r.driver.dwJobOptions |= Mask(6);
    return r.Lines(&CPDLInit::SendJobComments);
}

TEST(CommentLines, InfoClearsDuplexThatThePrinterCannotDo) {
    LineRig r;
    r.job.wDuplex = Mask(0, 2, 3);
    r.model.dwModelFlags0 = Mask(8);
    r.driver.dwDeviceOptions = 1;
    EXPECT_THAT(r.Lines(InfoLine), HasSubstr(" DUPLEX ON;"));

    r.driver.dwDeviceOptions = 0;
    EXPECT_EQ(r.Lines(InfoLine), Comment("INFO:NUP 1; DUPLEX OFF; COPY 1; COLORMODE MONO; IPADDRESS <0.0.0.0>;"));
    EXPECT_EQ(r.job.wDuplex, Mask(2));

    r.job.wDuplex = Mask(1);
    EXPECT_THAT(r.Lines(InfoLine), HasSubstr(" DUPLEX ON;"));
}

TEST(CommentLines, InfoNamesTheColorModeThatWillBePrinted) {
    const struct {
        u32 colorModel, colorClass;
        u16 mode, options;
        bool restricted, colorJob;
        const char* word;
        u16 modeAfter;
    } cases[] = {
        {1, 4, 0, 0, false, false, "COLOR", 0},       {1, 4, 2, 0, false, true, "MONO", 2},
        {1, 4, 3, 0, false, false, "COLOR", 3},       {1, 4, 3, Mask(6), false, true, "MONO", 3},
        {1, 4, 7, Mask(6), false, false, "COLOR", 7}, {1, 4, 0, 0, true, true, "MONO", 2},
        {1, 3, 0, 0, true, true, "COLOR", 0},         {1, 3, 0, 0, false, false, "MONO", 0},
        {0, 3, 0, 0, false, true, "MONO", 0},
    };
    for (const auto& c : cases) {
        LineRig r;
        r.model.dwModelFlags0 = c.colorModel;
        r.model.dwModelInfo = c.colorClass << 26;
        r.job.wColorMode = c.mode;
        r.job.wColorOptions = c.options;
        r.driver.dwJobOptions = c.restricted ? Mask(7) : 0;
        r.settings.colorJob = c.colorJob;
        EXPECT_THAT(r.Lines(InfoLine), HasSubstr(std::string(" COLORMODE ") + c.word + ";")) << &c - cases;
        EXPECT_EQ(r.job.wColorMode, c.modeAfter) << &c - cases;
    }
}

TEST(CommentLines, ABadAddressIsSentEmptyAndTheOtherItemsStay) {
    InstallIpHelper({});
    Machine().adapters = {{{true, "1\"\r\n@PJL"}}};
    EXPECT_EQ(LineRig().Lines(InfoLine), Comment("INFO:NUP 1; DUPLEX OFF; COPY 1; COLORMODE MONO; IPADDRESS <>;"));
}

TEST(CommentLines, TheApplicationPathIsInTheEncodingOfTheModel) {
    LineRig r;
    r.driver.dwJobOptions = Mask(21);
    Machine().processPath = u"C:\\\u00E9.exe";
    EXPECT_EQ(r.Lines(&CPDLInit::SendJobComments), Comment("APP:C:\\<E9>.exe;"));
    r.model.dwModelFlags4 = Mask(11);
    EXPECT_EQ(r.Lines(&CPDLInit::SendJobComments), Comment("APP:C:\\<C3><A9>.exe;"));
    Machine().processPath = u"C:\\\".exe";
    EXPECT_EQ(r.Lines(&CPDLInit::SendJobComments), Comment("APP:;"));
    Machine().processPath.clear();
    EXPECT_EQ(r.Lines(&CPDLInit::SendJobComments), "");
}

TEST(CommentLines, NoCarbonCopySetGivesNoComment) {
    LineRig r;
    r.job.bCarbonCopy = 1;
    EXPECT_EQ(r.Lines(&CPDLInit::SendJobComments), "");
}

TEST(SystemInfo, HasItsPlaceInTheHeaderAndEveryLineItsEnd) {
    LineRig r;
    r.job.dwJobFlags = Mask(24, 30);
    r.model.dwModelFlags0 = 1;
    r.model.dwModelInfo = 4U << 26;
    r.model.dwModelFlags6 = Mask(12);
    SystemInfoStrings& info = *r.settings.systemInfo;
    StoreText(info.wszOsVersion, u"10.0\n");
    StoreText(info.wszRegionalSetting, u"Espa\u00F1ol\r\n");
    StoreText(info.wszDriverVersion, u"5.1\n@PJL SET COPIES=99\n");
    StoreText(info.wszPrinterModel, u"Model\u010A@PJL SET COPIES=99");  // narrows to a line feed
    StoreText(info.wszTotalPhysicalMemory, u"16 GB");
    StoreText(info.wszAvailPhysicalMemory, u"9 GB");
    StoreText(info.wszBrowserVersion, u"11");
    StoreText(info.wszPrintingPort, u"LPT1:\n");
    StoreText(info.wszPdlSelection, u"PCL 5e");
    StoreText(info.wszPageSize, u"A4");
    StoreText(info.wszPrintSize, u"A3");
    std::fill_n(info.wszPageOrientation, kMaxPath, u'x');
    info.wPagesPerSheet = 2;
    info.wScaling = 100;
    info.fGutterLongEdge = 0.125F;
    info.fGutterShortEdge = 0.29F;
    info.wOutputCopies = 65535;
    EXPECT_THAT(r.Lines(&CPDLInit::SendPJLJobHeader),
                HasSubstr("KCOLORPRODUCT=AUTO1 \r\n"
                          "OSVERSION=10.0\nSERVICEPACKS=\nREGIONALSETTING=Espa<F1>ol\r\nDRIVERVERSION=5.1\n"
                          "PRINTERMODEL=Model\nSERVER=NO\nWORKSTATION=NO\nTOTALPHYSICALMEMORY=16 GB\n"
                          "AVAILPHYSICALMEMORY=9 GB\nIEVERSION=11\nUSERMODEDRIVER=NO\nKERNELMODEDRIVER=NO\n"
                          "PRINTINGPORT=LPT1:\nPDLSELECTION=PCL 5e\nGDIMODE=OFF\nPAGESIZE=A4\nPRINTSIZE=A3\n"
                          "PAGEORIENTATION=" +
                          std::string(255, 'x') +
                          "\nPAGEROTATED=OFF\nPAGESPERSHEET=2\nSCALING=100%\nDUPLEX=OFF\nBOOKLETMODE=OFF\n"
                          "GUTTERWIDTH_LE=12%\nGUTTERWIDTH_SE=29%\nREDUCEIMAGETOFIT=OFF\nDOWNLOADTTFBITMAP=OFF\n"
                          "DOWNLOADTTFOUTLINE=OFF\nDISABLEDEVICEFONT=OFF\nPRINTTEXTASBLACK=OFF\nMIRRORPRINTING=OFF\n"
                          "OUTPUTCOPIES=65535\nCOLLATE=OFF\nREVERSEORDER=OFF\nWATERMARK=OFF\nPROLOGEPILOG=OFF\n"
                          "KPRINTGRAYS=ON \r\n"));
}

TEST(SystemInfo, EachFlagHasItsOwnLine) {
    const std::pair<size_t, std::string> flags[] = {
        {2600, "SERVER=YES"},
        {2604, "WORKSTATION=YES"},
        {4168, "USERMODEDRIVER=YES"},
        {4172, "KERNELMODEDRIVER=YES"},
        {5216, "GDIMODE=ON"},
        {7320, "PAGEROTATED=ON"},
        {8368, "DUPLEX=ON"},
        {8372, "BOOKLETMODE=ON"},
        {8384, "REDUCEIMAGETOFIT=ON"},
        {8396, "DOWNLOADTTFBITMAP=ON"},
        {8392, "DOWNLOADTTFOUTLINE=ON"},
        {8404, "DISABLEDEVICEFONT=ON"},
        {8408, "PRINTTEXTASBLACK=ON"},
        {8416, "MIRRORPRINTING=ON"},
        {8424, "COLLATE=ON"},
        {8428, "REVERSEORDER=ON"},
        {8432, "WATERMARK=ON"},
        {8436, "PROLOGEPILOG=ON"},
    };
    for (const auto& [offset, line] : flags) {
        LineRig r;
        reinterpret_cast<u8*>(&*r.settings.systemInfo)[offset + 3] = 0x80;
        EXPECT_THAT(r.Lines(&CPDLInit::SendPJL_SYSTEMINFO), HasSubstr("\n" + line + "\n"));
    }
}

// A gutter that is no number, or one beyond any whole number the line can hold, has no value to truncate to.
TEST(SystemInfo, AGutterThatIsNoNumberIsZeroAndAHugeOneIsClamped) {
    LineRig r;
    r.settings.systemInfo->fGutterLongEdge = std::numeric_limits<f32>::quiet_NaN();
    r.settings.systemInfo->fGutterShortEdge = -1e30F;
    EXPECT_THAT(r.Lines(&CPDLInit::SendPJL_SYSTEMINFO),
                HasSubstr("\nGUTTERWIDTH_LE=0%\nGUTTERWIDTH_SE=-2147483648%\n"));
}

// A printer reads a PJL line up to its line feed: what a host's text holds before it is that line's value.
TEST(SystemInfo, AHostTextStandsAsItIsWithinItsLine) {
    LineRig r;
    r.job.dwJobFlags = 1U << 24;
    SystemInfoStrings& info = *r.settings.systemInfo;
    StoreText(info.wszPrintingPort, u"LPT1:\r\n");
    StoreText(info.wszPageSize, u"A4\t210 x 297\n");
    StoreText(info.wszPrintSize, u"8.5\" wide\n");
    StoreText(info.wszPageOrientation, u"@PJL RDYMSG DISPLAY=\"Hi\"");
    const std::string header = r.Run(&CPDLInit::SendPJLJobHeader);
    // A second line end would make an empty line, which is no PJL command: the printer would take it as print data.
    EXPECT_THAT(header, HasSubstr("@PJL SET PRINTINGPORT=LPT1:\r\n@PJL SET PDLSELECTION=\n"));
    EXPECT_THAT(header, HasSubstr("@PJL SET PAGESIZE=A4\t210 x 297\n"
                                  "@PJL SET PRINTSIZE=8.5\" wide\n"
                                  "@PJL SET PAGEORIENTATION=@PJL RDYMSG DISPLAY=\"Hi\"\n"
                                  "@PJL SET PAGEROTATED=OFF\n"));
    const Stream read = ReadFragment(header);
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.First("SET PRINTINGPORT")->text, "LPT1:");
    EXPECT_EQ(read.First("SET PAGESIZE")->text, "A4\t210 x 297");
    EXPECT_EQ(read.First("SET PRINTSIZE")->text, "8.5\" wide");
    EXPECT_EQ(read.First("SET PAGEORIENTATION")->text, "@PJL RDYMSG DISPLAY=\"Hi\"");
    EXPECT_EQ(read.Count("RDYMSG DISPLAY"), 0U);
}

}  // namespace
}  // namespace pcl5e::test
