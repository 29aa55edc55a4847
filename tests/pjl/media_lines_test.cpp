// Media type, paper, tray and copies as PJL lines, and the decisions that go with them.
#include <map>

#include "tests/pjl/line_rig.h"

namespace pcl5e::test {
namespace {

using Words = std::map<int, std::string>;

// Every code up to 600, so that a stray row fails as a wrong one does.
template <class Writer, class Field>
void ExpectWords(Writer writer, Field DEVMODEW::*field, const char* name, const Words& words, const char* otherwise) {
    // One rig serves the whole sweep, so nothing but the field under test changes from code to
    // code. A code missing from the map must give `otherwise`, and where that is empty LineOf
    // expects no output at all.
    LineRig r;
    for (int code = 0; code <= 600; ++code) {
        r.devMode.*field = code;
        EXPECT_EQ(r.Lines(writer), LineOf(name, words.contains(code) ? words.at(code) : otherwise, "\n")) << code;
    }
}

TEST(MediaLines, EveryMediaTypeHasItsWord) {
    Words words = {{1, "PLAIN"},        {2, "TRANSPARENCY"}, {257, "BOND"},   {258, "RECYCLED"},   {259, "VELLUM"},
                   {260, "ROUGH"},      {261, "LETTERHEAD"}, {262, "COLOR"},  {263, "PREPUNCHED"}, {264, "ENVELOPE"},
                   {265, "CARDSTOCK"},  {274, "INDEXTABS"},  {276, "LABELS"}, {277, "PREPRINTED"}, {286, "COATED"},
                   {287, "SECONDSIDE"}, {288, "THICK"},      {289, "FINE"},   {290, "NONE"}};
    // Codes 266 to 273 become CUSTOM1 to CUSTOM8, which closes the gap in the table between 265
    // and 274.
    for (int i = 1; i <= 8; ++i) words[265 + i] = "CUSTOM" + std::to_string(i);
    ExpectWords(&CPDLInit::SendPJL_SETMEDIATYPE, &DEVMODEW::dmMediaType, "MEDIATYPE", words, "AUTO");

    // Mask(27) turns 275 into NONE, where the sweep above expects AUTO without it; 284 and 285
    // stay AUTO. Without a media list the line is left out altogether.
    ExpectLines(&CPDLInit::SendPJL_SETMEDIATYPE, [](LineRig& r) { r.model.dwModelFlags5 = Mask(27); },
                {
                    {[](auto& r) { r.devMode.dmMediaType = 275; }, "MEDIATYPE=NONE\n"},
                    {[](auto& r) { r.devMode.dmMediaType = 284; }, "MEDIATYPE=AUTO\n"},
                    {[](auto& r) { r.devMode.dmMediaType = 285; }, "MEDIATYPE=AUTO\n"},
                    {[](auto& r) { r.job.dwPageSource2 = 1; }, "MEDIATYPE=AUTO\n"},
                    {[](auto& r) { r.settings.hasMediaList = false; }, ""},
                });
}

TEST(MediaLines, EveryPaperHasItsWord) {
    const Words words = {
        {3, "LEDGER"},    {4, "LEDGER"},    {5, "LEGAL"},      {6, "STATEMENT"},    {7, "EXECUTIVE"},  {8, "A3"},
        {9, "A4"},        {11, "A5"},       {12, "B4"},        {13, "B5"},          {14, "FOLIO"},     {19, "COM9"},
        {20, "COM10"},    {27, "DL"},       {28, "C5"},        {30, "C4"},          {31, "YOUKEI2"},   {37, "MONARCH"},
        {38, "COM6"},     {43, "JPOST"},    {71, "KAKUGATA2"}, {73, "NAGAGATA3"},   {74, "NAGAGATA4"}, {82, "JPOSTD"},
        {91, "YOUKEI4"},  {257, "A6"},      {258, "B6"},       {259, "ISOB5"},      {260, "COM6"},     {267, "JPOST"},
        {268, "JPOSTD"},  {279, "YOUKEI2"}, {280, "YOUKEI4"},  {281, "OFICIO2"},    {283, "A3WIDE"},   {284, "LDWIDE"},
        {285, "FB12X18"}, {286, "ROC8K"},   {287, "ROC16K"},   {292, "FF8.5X13.5"}, {540, "YOUNAGA3"},
    };
    ExpectWords(&CPDLInit::SendPJL_SETPAPER, &DEVMODEW::dmPaperSize, "PAPER", words, "LETTER");

    // At a zoom of 0 the paper comes from wPaperIndex, which counts differently from dmPaperSize:
    // index 3 is A5, but dmPaperSize 3 is LEDGER. An index without a paper falls back to LETTER,
    // and an active page layout chooses by its sizePair.
    ExpectLines(
        &CPDLInit::SendPJL_SETPAPER, [](LineRig& r) { r.job.dwZoom = 0; },
        {
            {[](auto& r) { r.job.wPaperIndex = 3; }, "PAPER=A5\n"},
            {[](auto& r) { r.job.wPaperIndex = 99; }, "PAPER=LETTER\n"},
            {[](auto& r) { r.host.pageLayout.emplace().active = true, r.host.pageLayout->sizePair = 9; }, "PAPER=A3\n"},
        });
}

TEST(MediaLines, EveryPaperSourceHasItsTray) {
    // A row's place is its tray number, counted from 1, so the order of the rows matters: source
    // 264 stands in the fifth row and gives INTRAY5.
    const std::vector<int> sourcesByTray[] = {
        {4, 262},   {1, 14},    {3, 268}, {5, 261}, {2, 263, 264, 269, 273}, {257, 265, 270, 274}, {258, 266, 271},
        {259, 275}, {272, 276}, {279},    {280}};
    Words words;
    for (size_t tray = 1; tray <= std::size(sourcesByTray); ++tray) {
        for (const int source : sourcesByTray[tray - 1]) words[source] = "INTRAY" + std::to_string(tray);
    }
    // A source without a tray gets no line, where media type and paper fall back to a default
    // word.
    ExpectWords(&CPDLInit::SendPJL_SETKINTRAYSELECT, &DEVMODEW::dmDefaultSource, "KINTRAYSELECT", words, "");

    // The remapping alone has no effect. With Mask(8) in the device options entry 7 is used, and
    // its 280 is looked up in turn: eleventh row, INTRAY11.
    ExpectLines(&CPDLInit::SendPJL_SETKINTRAYSELECT, [](LineRig& r) { r.settings.remappedSources[7] = 280; },
                {{nullptr, ""}, {[](auto& r) { r.driver.dwDeviceOptions = Mask(8); }, "KINTRAYSELECT=INTRAY11\n"}});
}

TEST(MediaLines, CopiesAreCollatedByWhoeverCan) {
    const struct {
        u32 jobFlags, deviceOptions, copySource;
        const char* line;
        u16 collatedBySender;
    } cases[] = {
        {0, Mask(12), 0, "COPIES=3\r\n", 1},    {0, Mask(12), 2, "COPIES=4\r\n", 1},
        {Mask(7), 0, 0, "COPIES=3\r\n", 1},     {Mask(7), Mask(12), 0, "QTY=1\r\n", 4},
        {Mask(7), Mask(12), 2, "QTY=4\r\n", 4}, {Mask(7), Mask(12, 21), 0, "QTY=3\r\n", 1},
    };
    for (const auto& c : cases) {
        LineRig r;
        // The two counts differ so that the line shows which one was used. A copySource of 2,
        // shifted to bit 8 of dwJobOptions, chooses the 4 of dmCopies. QTY replaces COPIES only
        // where the job has Mask(7) and the device has Mask(12).
        r.job.wCopies = 3;
        r.devMode.dmCopies = 4;
        r.job.dwJobFlags = c.jobFlags;
        r.driver.dwDeviceOptions = c.deviceOptions;
        r.driver.dwJobOptions = c.copySource << 8;
        EXPECT_EQ(r.Lines(&CPDLInit::SendPJL_SETCOPIES), c.line);
        EXPECT_EQ(CPDLInit::GetCopiesForCollation(r.host), c.collatedBySender) << &c - cases;
    }
}

TEST(MediaLines, OrientationIsReversedByTheRuleThatThePageSetupUses) {
    LineRig r;
    r.SetLandscape(true);
    r.job.wStaple = kStapling | 3;
    EXPECT_FALSE(r.init.IsReverseOrientation(r.host));
    r.settings.newFinisher = true;
    EXPECT_TRUE(r.init.IsReverseOrientation(r.host));
    // The staple and the new finisher stay set, so the orientation alone makes the difference
    // here. Below, Mask(2) in the job flags reverses the page even in portrait.
    r.SetLandscape(false);
    EXPECT_FALSE(r.init.IsReverseOrientation(r.host));
    r.job.dwJobFlags = Mask(2);
    EXPECT_TRUE(r.init.IsReverseOrientation(r.host));
}

TEST(MediaLines, AFinishingEdgeAlongThePapersWayExchangesTheBindings) {
    constexpr u16 kEdge = Mask(9);
    // An exchange swaps modes 2 and 3. With kEdge alone, binding 2 stays 2 on A4 and becomes 3 on
    // A3; a further 2 in the edge's low bits keeps it at 2 on A3.
    const struct {
        u16 binding, edge;
        Paper paper;
        u32 mode;
    } cases[] = {
        {2, 0, Paper::A3, 2},
        {3, 0, Paper::A3, 3},
        {7, kEdge, Paper::A3, 2},
        {2, kEdge, Paper::A4, 2},
        {2, kEdge, Paper::A3, 3},
        {3, kEdge | 1, Paper::A3, 2},
        {2, kEdge | 2, Paper::A3, 2},
        {2, kEdge | 4 | 2U << 12, Paper::A3, 3},
        {3, kEdge | 4 | 2U << 12 | 3U << 14, Paper::A3, 3},
    };
    LineRig r;
    const auto mode = [&] { return static_cast<u32>(CPDLInit::GetDuplexMode(r.host)); };
    r.model.dwModelFlags0 = Mask(16);
    r.model.dwModelFlags5 = Mask(17);
    r.job.wDuplex = Mask(0, 3);
    for (const auto& c : cases) {
        r.job.wBinding = c.binding;
        r.job.wFinishEdge = c.edge;
        r.settings.SelectPaper(c.paper);
        EXPECT_EQ(mode(), c.mode) << &c - cases;
    }

    // This has to follow the loop, because GetDuplexMode also changes the job: without the model's
    // Mask(16) it clears wDuplex. The binding then passes through without its top bits, 0xC007 as
    // 7, although the last row's edge is still set.
    r.model.dwModelFlags0 = 0;
    r.job.wBinding = 0xC007;
    EXPECT_EQ(mode(), 7U);
    EXPECT_EQ(r.job.wDuplex, 0);
    r.settings.missing.driver = true;
    EXPECT_EQ(mode(), 0U);
}

}  // namespace
}  // namespace pcl5e::test
