// The paper's code, measures and name, and the picture frame.
#include <map>

#include "tests/cmdlang/printer.h"

namespace pcl5e::test {
namespace {

// Checks the paper commands by choosing a paper and reading back what one writer of CPDLInit
// sends: its size code, its measures or its name as a comment. SetPaper changes the selected list
// entry and the device mode together, so the helpers work for scaled and unscaled jobs alike.
// Measures set on the entry stay in place when a helper changes the code, and a test can therefore
// measure several papers with the same width and height.
struct PaperCommands : PrinterTest {
    std::string Size(int paper) {
        SetPaper(paper);
        return Sent(&CPDLInit::SendVerbalineSPSZ);
    }
    std::string Measures(int paper) {
        SetPaper(paper);
        return Sent(&CPDLInit::SendVerbalineSCSZ);
    }
    std::string Name(int paper) {
        SetPaper(paper);
        driver.bPrintManager = driver.bPrintManagerLogin = 1;
        return Sent(&CPDLInit::SendVerbalinePaperComment);
    }
};

TEST_F(PaperCommands, EveryPaperHasItsSizeCode) {
    const std::map<int, std::string> listed = {
        {1, "6"},     {3, "12"},     {4, "12"},   {5, "7"},    {6, "50"},   {7, "5"},    {8, "10"},     {11, "13"},
        {12, "11"},   {13, "9"},     {14, "51"},  {19, "16"},  {20, "2"},   {27, "3"},   {28, "4"},     {30, "30"},
        {31, "52"},   {37, "1"},     {38, "17"},  {43, "31"},  {71, "45"},  {73, "46"},  {74, "48"},    {82, "32"},
        {91, "53"},   {256, "19"},   {257, "14"}, {258, "15"}, {259, "18"}, {260, "17"}, {267, "31"},   {268, "32"},
        {269, "21"},  {270, "10,7"}, {271, "20"}, {272, "22"}, {273, "23"}, {274, "24"}, {275, "11,5"}, {276, "8,5"},
        {277, "9,6"}, {278, "8,7"},  {279, "52"}, {280, "53"}, {281, "33"}, {283, "36"}, {284, "37"},   {285, "38"},
        {286, "39"},  {287, "40"},   {288, "19"}, {289, "19"}, {290, "19"}, {291, "33"}, {292, "42"},   {299, "44"},
        {300, "54"},  {301, "55"},   {540, "47"}, {541, "19"}, {542, "19"},
    };
    // Papers 71, 73, 74 and 540 get codes of their own on this model; on series 60 below they do
    // not.
    SetModel(3, 51);
    // Without this bit papers 8 and 12 are sent with code 8.
    model.dwModelInfo |= Mask(19);
    settings.colorJob = true;
    for (int paper = -1; paper <= 542; ++paper) {
        // Code 8 is both that of A4 and the answer for any number without an entry, such as -1 or
        // 0. Some entries hold two numbers: paper 270 gives SPSZ10,7;.
        EXPECT_EQ(Size(paper), "SPSZ" + (listed.contains(paper) ? listed.at(paper) : "8") + ";") << paper;
    }
}

TEST_F(PaperCommands, PaperThatTheModelLacksFallsBackToA4OrToItsMeasures) {
    SetModel(3, 60);
    // 19 is also the code of the custom size 256, so the printer takes such paper by its measures.
    for (const int paper : {71, 73, 74, 291, 540}) EXPECT_EQ(Size(paper), "SPSZ19;") << paper;
    for (const int paper : {8, 12}) EXPECT_EQ(Size(paper), "SPSZ8;") << paper;
    model.dwModelInfo |= Mask(19);
    // The model now has codes for papers 8 and 12, but this job flag keeps them at A4.
    job.dwPrintFlags = Mask(2);
    for (const int paper : {8, 12}) EXPECT_EQ(Size(paper), "SPSZ8;") << paper;
}

TEST_F(PaperCommands, ActiveLayoutOfTwoSizesPrintsOnA3) {
    model.dwModelInfo = Mask(19);
    // The pair holds two paper codes of 16 bits, here 9 and 1. It counts only when the layout is
    // active and the two differ; with 9 and 9 the job's own paper is used.
    host.pageLayout.emplace().sizePair = 0x00090001;
    EXPECT_EQ(Size(1), "SPSZ6;");
    host.pageLayout->active = true;
    EXPECT_EQ(Size(1), "SPSZ10;");
    host.pageLayout->sizePair = 0x00090009;
    EXPECT_EQ(Size(1), "SPSZ6;");
}

TEST_F(PaperCommands, CustomSizeIsThePapersOrForAScaledJobTheOutputs) {
    // Unit 8 gives millimetres from tenths, 2100 becoming 210.00, and unit 16 gives inches from
    // thousandths, 8500 becoming 8.50. The two sizes differ in both, so a mix-up would show.
    job.dwCustomPaperWidth = 2100;
    job.dwCustomPaperHeight = 2970;
    job.dwCustomPaperUnit = 8;
    job.dwCustomOutputWidth = 8500;
    job.dwCustomOutputHeight = 14000;
    job.dwCustomOutputUnit = 16;
    for (const int paper : {256, 541, 600}) EXPECT_EQ(Measures(paper), "SCSZ 210.00,297.00,m;") << paper;
    EXPECT_EQ(Measures(9), "");

    Scale();
    EXPECT_EQ(Measures(256), "SCSZ 8.50,14.00,i;");
    // Unscaled, the unknown code 600 is measured as a custom size; scaled, it is not.
    EXPECT_EQ(Measures(600), "");
    // An index one past the end of the list counts as the custom size. The helpers cannot be used
    // from here on, since SetPaper looks the entry up with at(), which throws for this index.
    job.wPaperIndex = settings.papers.size();
    EXPECT_EQ(Sent(&CPDLInit::SendVerbalineSCSZ), "SCSZ 8.50,14.00,i;");
    EXPECT_EQ(Sent(&CPDLInit::SendVerbalineSPSZ), "SPSZ19;");
}

// A scaled job is sized by the entry of the paper list, an unscaled one by the device mode; the model only tells
// whether A3 and B4 have codes of their own.
TEST_F(PaperCommands, EachSizeNeedsOnlyTheRecordsThatItIsTakenFrom) {
    job.dwCustomOutputWidth = 8500;
    job.dwCustomOutputHeight = 14000;
    // The scaled job still finds its paper, because the list entry remains.
    settings.missing.devMode = true;
    Scale();
    EXPECT_EQ(Size(1), "SPSZ6;");
    EXPECT_EQ(Measures(256), "SCSZ 8.50,14.00,i;");
    // This zoom does not count as scaled, so the size would have to come from the missing device
    // mode and neither command is sent.
    job.dwZoom = 0xFFFFFFFF;
    EXPECT_EQ(Size(1) + Measures(256), "");

    // Assigning the whole record also gives the device mode back.
    settings.missing = {.model = true};
    EXPECT_EQ(Size(9), "SPSZ8;");
    // The measures are zero because this test fills in the output size alone, and an unscaled job
    // does not fall back on it.
    EXPECT_EQ(Size(256) + Measures(256), "SPSZ19;SCSZ 0.00,0.00,i;");
    for (const int paper : {8, 12}) EXPECT_EQ(Size(paper), "") << paper;
    // A job that prints them as A4 needs no model to say so.
    job.dwPrintFlags = Mask(2);
    for (const int paper : {8, 12}) EXPECT_EQ(Size(paper), "SPSZ8;") << paper;
}

TEST_F(PaperCommands, ListedPaperWithoutACodeIsMeasuredWithItsFlapOpen) {
    // The entry's measures are tenths of a millimetre. The flap adds 60 mm to the height of papers
    // 71, 73 and 74: 205 becomes 265, or 10.43 inches. Papers 288 to 291 and 540 keep 205.
    PaperRecord& paper = SetPaper(73);
    paper.wPaperWidth = 900;
    paper.wPaperHeight = 2050;
    EXPECT_EQ(Measures(73), "SCSZ 3.54,10.43,i;");
    job.dwCustomPaperUnit = 1;
    for (const int code : {71, 73, 74}) EXPECT_EQ(Measures(code), "SCSZ 90.00,265.00,m;") << code;
    for (const int code : {288, 289, 290, 291, 540}) EXPECT_EQ(Measures(code), "SCSZ 90.00,205.00,m;") << code;

    // Scaled, it is measured in the unit of the output size.
    const u32 unscaled = job.dwZoom;
    Scale();
    EXPECT_EQ(Measures(73), "SCSZ 3.54,10.43,i;");
    job.dwCustomOutputUnit = 2;
    EXPECT_EQ(Measures(288), "SCSZ 90.00,205.00,m;");
    job.dwZoom = unscaled;

    // On this model these papers have codes of their own and need no measures. Paper 288 shares
    // code 19 with the custom size and is still measured.
    SetModel(3, 51);
    for (const int code : {71, 73, 74, 287, 292, 540}) EXPECT_EQ(Measures(code), "") << code;
    EXPECT_EQ(Measures(288), "SCSZ 90.00,205.00,m;");
}

TEST_F(PaperCommands, EveryPaperHasItsName) {
    const std::map<int, std::string> listed = {
        {1, "LETTER"},
        {3, "LEDGER"},
        {5, "LEGAL"},
        {6, "STATEMENT"},
        {7, "EXECUTIVE"},
        {8, "A3"},
        {9, "A4"},
        {11, "A5"},
        {12, "B4"},
        {13, "B5"},
        {14, "FOLIO"},
        {19, "ENVELOPE_9"},
        {20, "ENVELOPE_10"},
        {27, "ENVELOPE_DL"},
        {28, "ENVELOPE_C5"},
        {30, "ENVELOPE_C4"},
        {31, "YOUKEI_2"},
        {37, "ENVELOPE_MONARCH"},
        {71, "KAKUGATA_2"},
        {73, "NAGAGATA_3"},
        {74, "NAGAGATA_4"},
        {82, "OUFUKU_HAGAKI"},
        {91, "YOUKEI_4"},
        {257, "A6"},
        {258, "B6"},
        {259, "B5_ISO"},
        {260, "ENVELOPE_6"},
        {266, "STOCK_FORM"},
        {267, "HAGAKI"},
        {268, "OUFUKU_HAGAKI"},
        {279, "YOUKEI_2"},
        {280, "YOUKEI_4"},
        {281, "OFICIO_II"},
        {283, "A3_WIDE"},
        {284, "LEDGER_WIDE"},
        {285, "_12_X_18"},
        {286, "_8K"},
        {287, "_16K"},
        {292, "_8_5_X_13_5"},
        {540, "YOUNAGA_3"},
    };
    const auto comment = [](const std::string& name) { return "!R! CMNT Paper=" + name + "; EXIT;"; };
    // Checked before SetModel: the first model does not know these four, and they are named like
    // any custom paper.
    for (const int paper : {71, 73, 74, 540}) EXPECT_EQ(Name(paper), comment("CUSTOM")) << paper;
    SetModel(3, 51);
    for (int paper = 0; paper <= 542; ++paper) {
        EXPECT_EQ(Name(paper), comment(listed.contains(paper) ? listed.at(paper) : "CUSTOM")) << paper;
    }
    // The variant gives paper 292 another keyword for the same code.
    driver.wPaperKeywordVariant = 1;
    EXPECT_EQ(Name(292), comment("_216_X_340"));
}

TEST_F(PaperCommands, RegistrationOffsetIsInInches) {
    // The arguments are millimetres: -60 divided by 25.4 is -2.36. The lambda is there because
    // Sent passes the device alone.
    EXPECT_EQ(Sent([](CApiHostDevice& device) { CPDLInit::SendVerbalineRGST(device, 0, -60); }), "RGST 0.00,-2.36;");
}

TEST_F(PaperCommands, PictureFrameIsThePrintableAreaInDecipoints) {
    // A4 leaves 4676 by 6815 dots, and 6731 by 4760 in landscape.
    EXPECT_EQ(CPDLInit::GetPictureFrameWidth(host, 600), 5611);
    // A decipoint is 1/720 inch, so 6815 dots at 600 per inch make 6815 * 720 / 600 = 8178.
    EXPECT_EQ(CPDLInit::GetPictureFrameHeight(host, 600), 8178);
    SetLandscape();
    // The number of dots stays the same at another resolution: 4760 * 720 / 300 = 11424.
    EXPECT_EQ(CPDLInit::GetPictureFrameHeight(host, 300), 11424);
    // A quality code of zero or less is not a resolution and counts as 600: 6731 * 720 / 600 gives
    // 8077.
    for (const i32 qualityCode : {0, -4}) EXPECT_EQ(CPDLInit::GetPictureFrameWidth(host, qualityCode), 8077);

    // The job is still in landscape, where the width comes from the paper's height. The result
    // stops at zero instead of going negative.
    SetPaper(9).wPaperHeight = 10;
    EXPECT_EQ(CPDLInit::GetPictureFrameWidth(host, 600), 0) << "narrower than its margins";
}

}  // namespace
}  // namespace pcl5e::test
