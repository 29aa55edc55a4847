// Media type and paper source.
#include <map>

#include "tests/cmdlang/printer.h"

namespace pcl5e::test {
namespace {

// Checks the commands that name the media type and the paper source, over whole ranges of device
// mode values as well as for single models. Type() and Source() each store one value in the device
// mode and return the command sent for it. The model, driver and settings data that a test has set
// stay in force for its later calls, so several tests build one case on the one before.
struct MediaCommands : PrinterTest {
    std::string Type(u32 media) {
        devMode.dmMediaType = media;
        return Sent(&CPDLInit::SendVerbalineMTYP);
    }
    std::string Source(int source) {
        devMode.dmDefaultSource = source;
        return Sent(&CPDLInit::SendVerbalinePSRC);
    }
};

TEST_F(MediaCommands, EveryMediaTypeHasItsCodeAndItsName) {
    const std::map<u32, std::pair<int, std::string>> listed = {
        {1, {1, "PLAIN"}},          {2, {2, "TRANSPARENCY"}}, {257, {5, "BOND"}},       {258, {6, "RECYCLE"}},
        {259, {7, "VELLUM"}},       {260, {8, "ROUGH"}},      {261, {9, "LETTERHEAD"}}, {262, {10, "COLOR"}},
        {263, {11, "PREPUNCHED"}},  {264, {12, "ENVELOPE"}},  {265, {13, "CARDSTOCK"}}, {266, {21, "CUSTOM1"}},
        {267, {22, "CUSTOM2"}},     {268, {23, "CUSTOM3"}},   {269, {24, "CUSTOM4"}},   {270, {25, "CUSTOM5"}},
        {271, {26, "CUSTOM6"}},     {272, {27, "CUSTOM7"}},   {273, {28, "CUSTOM8"}},   {274, {18, "INDEXTABS"}},
        {276, {4, "LABELS"}},       {277, {3, "PREPRINTED"}}, {284, {0, "AUTO"}},       {285, {0, "AUTO"}},
        {286, {14, "COATED"}},      {287, {15, "_2ND_SIDE"}}, {288, {16, "THICK"}},     {289, {17, "HIGH_QUALITY"}},
        {290, {99, "UNSPECIFIED"}},
    };
    driver.bPrintManager = driver.bPrintManagerLogin = 1;
    for (const bool unspecified : {false, true}) {
        model.dwModelFlags5 = unspecified ? Mask(27) : 0;
        for (u32 media = 0; media < 300; ++media) {
            // A number without an entry, such as 275, counts as 290 on models with bit 27 and as
            // 284 on others: MTYP99 or MTYP0.
            const auto& [code, name] = listed.at(listed.contains(media) ? media : unspecified ? 290 : 284);
            EXPECT_EQ(Type(media), "MTYP" + std::to_string(code) + ";") << media;
            EXPECT_EQ(Sent(&CPDLInit::SendVerbalineMediaTypeComment), "!R! CMNT MediaType=" + name + "; EXIT;")
                << media;
        }
    }
}

TEST_F(MediaCommands, CommentNamesTheMediaByItsLowHalfAndTheCommandByTheWhole) {
    driver.bPrintManager = driver.bPrintManagerLogin = 1;
    model.dwModelFlags5 = Mask(27);
    // The whole value 65793 is unlisted and gives 99; its low 16 bits are 257, bond.
    EXPECT_EQ(Type(0x10000 | 257), "MTYP99;");
    EXPECT_EQ(Sent(&CPDLInit::SendVerbalineMediaTypeComment), "!R! CMNT MediaType=BOND; EXIT;");
}

TEST_F(MediaCommands, PagesWithASourceOfTheirOwnLeaveTheTypeToThePrinter) {
    // Each round leaves its field at 2, so only one field is 1 at a time. At the end all three are
    // 2, and bond's own code returns: the value 1 counts, not just any value but zero.
    for (u32* source : {&job.dwPageSource1, &job.dwPageSource2, &job.dwPageSource3}) {
        *source = 1;
        EXPECT_EQ(Type(257), "MTYP0;");
        *source = 2;
    }
    EXPECT_EQ(Type(257), "MTYP5;");
}

TEST_F(MediaCommands, TypeIsLeftOutWhereItIsNotWanted) {
    // This bit drops only the automatic type; without a media list even plain paper is left out.
    driver.dwMediaFlags = Mask(2);
    EXPECT_EQ(Type(284), "");
    EXPECT_EQ(Type(1), "MTYP1;");
    settings.hasMediaList = false;
    EXPECT_EQ(Type(1), "");
}

TEST_F(MediaCommands, EverySourceHasItsNumber) {
    const std::map<int, int> listed = {
        {1, 1},    {2, 3},   {3, 2},   {4, 0},   {5, 99},  {11, 5},  {14, 1},  {257, 4},  {258, 5},  {259, 6},
        {260, 99}, {261, 6}, {262, 0}, {263, 3}, {264, 3}, {265, 4}, {266, 5}, {267, 6},  {268, 2},  {269, 3},
        {270, 4},  {271, 5}, {272, 7}, {273, 3}, {274, 4}, {275, 6}, {276, 7}, {279, 12}, {280, 13},
    };
    // The range takes in negative numbers, zero and gaps such as 277, which all give 100.
    for (int source = -1; source < 300; ++source) {
        EXPECT_EQ(Source(source), "PSRC" + std::to_string(listed.contains(source) ? listed.at(source) : 100) + ";")
            << source;
    }
}

TEST_F(MediaCommands, SomeModelsNumberTheirFeedersOtherwise) {
    // With 12 in this field the sources 258 and 259 share number 4 instead of having 5 and 6.
    model.dwModelFlags3 = 12 << 7;
    EXPECT_EQ(Source(258), "PSRC4;");
    EXPECT_EQ(Source(259), "PSRC4;");

    // Collects the series for which both 261 and 267 give 5 instead of 6. A bar opens each model
    // class, so the expected text reads: none in class 0, 46 in class 1, two longer lists for 2
    // and 3, none in class 4.
    std::string fifth;
    for (u32 modelClass = 0; modelClass <= 4; ++modelClass) {
        fifth += "|";
        for (u16 series = 0; series < 128; ++series) {
            SetModel(modelClass, series);
            if (Source(261) == "PSRC5;" && Source(267) == "PSRC5;") fifth += " " + std::to_string(series);
        }
    }
    EXPECT_EQ(fifth, "|| 46| 39 42 43 44 53 54 55 56 92 93 94 95| 34 51 52 58 59 61 62 63 64 65|");
}

TEST_F(MediaCommands, CassetteFormHasNoAutomaticSourceAndNoEnvelopeFeeder) {
    // Bit 17 selects the CASS form, which has its own numbers: source 5 is 4 here but 99 in PSRC.
    model.dwModelFlags2 = Mask(17);
    const std::pair<int, const char*> cases[] = {{7, "CASS1;"}, {5, "CASS4;"}, {4, "CASS0;"}, {2, "CASS3;"}};
    for (const auto& [source, command] : cases) EXPECT_EQ(Source(source), command);
}

// Source 2 is normally 3 and source 3 is 2. The remapping to 3 counts only with option bit 8, and
// then gives the standard 2, not the override 33, because overrides are looked up by the source
// asked for. Hence 22 wins once source 2 has one, and a PCL override for it suppresses the
// command.
TEST_F(MediaCommands, ModelsOwnCodesComeBeforeTheRemappedSource) {
    settings.remappedSources[2] = 3;
    settings.codeOverrides[{CodeKind::Verbaline, 3}] = 33;
    EXPECT_EQ(Source(2), "PSRC3;");
    driver.dwDeviceOptions = Mask(8);
    EXPECT_EQ(Source(2), "PSRC2;");
    settings.codeOverrides[{CodeKind::Verbaline, 2}] = 22;
    EXPECT_EQ(Source(2), "PSRC22;");
    settings.codeOverrides[{CodeKind::Pcl, 2}] = 8;
    EXPECT_EQ(Source(2), "");
}

}  // namespace
}  // namespace pcl5e::test
