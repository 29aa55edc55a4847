// The pattern cache: what is downloaded, under which printer id, and what gives way.
#include "tests/pcl/printer_fixture.h"

namespace pcl5e::test {
namespace {

class PatternCache : public PrinterTest {
protected:
    // One row of 16 dots, which spell `dots`.
    void Define(u16 logicalId, u16 dots, u16 dpi = 600) {
        // The high byte comes first, so 0x4142 reaches the printer as "AB".
        const u8 row[] = {HighByte(dots), LowByte(dots)};
        printer.SetCurrentPattern(logicalId);
        printer.DefinePattern({16, 1, dpi, dpi}, row);
    }
};

TEST_F(PatternCache, ANewPatternIsDownloadedAndLeftSelected) {
    printer.SetCurrentPattern(500);
    printer.DefinePattern({16, 2, 600, 300}, std::vector<u8>{'a', 'b', 'c', 'd'});
    printer.SelectPattern(PatternType::UserDefined);
    printer.EndEscape();
    // 16W counts 12 header bytes and 4 bytes of rows. Height precedes width, and <02>X is 0x0258 =
    // 600, <01>, is 0x012C = 300.
    EXPECT_EQ(Writes(), "<ESC>*c1g16W|<14><00><01><00><00><02><00><10><02>X<01>,|abcd|<ESC>*c1G|<ESC>*v4T|");
    EXPECT_EQ(printer.MemoryUsed(), 14U + 4 + 12);
}

TEST_F(PatternCache, AnEqualPatternTakesOverTheOneInThePrinter) {
    Define(101, 1);
    Define(102, 2);
    Pcl();
    Define(103, 1);
    EXPECT_EQ(Pcl(), "");
    EXPECT_EQ(printer.GetPrinterPatternID(102), 2);
    EXPECT_EQ(printer.GetPrinterPatternID(103), 1);
    // Printer pattern 1 now belongs to 103, so 101 has none and gives 65535. 100, never defined
    // here, comes back unchanged.
    EXPECT_EQ(printer.GetPrinterPatternID(101), 65535);
    EXPECT_EQ(printer.GetPrinterPatternID(100), 100);

    // The resolution is part of the comparison: the same dots at 300 dpi become printer pattern 3.
    Define(104, 1, 300);
    EXPECT_EQ(printer.GetPrinterPatternID(104), 3);
}

TEST_F(PatternCache, ALogicalIdThatIsDefinedAnewMeansTheNewPattern) {
    Define(200, 1);
    Define(200, 2);
    EXPECT_EQ(printer.GetPrinterPatternID(200), 2);
}

TEST_F(PatternCache, The301stPatternRedefinesTheLeastRecentlyUsed) {
    for (u16 i = 0; i < 300; ++i) Define(1000 + i, i);
    // This equal pattern counts as a use of printer pattern 1, which leaves 1001, printer pattern
    // 2, as the oldest.
    Define(1000, 0);
    const u64 used = printer.MemoryUsed();
    Pcl();

    Define(2000, 0x4142);
    EXPECT_EQ(Pcl(), "<ESC>*c2g14W<14><00><01><00><00><01><00><10><02>X<02>XAB<ESC>*c2G<ESC>*v4T");
    EXPECT_EQ(printer.GetPrinterPatternID(1001), 65535);
    EXPECT_EQ(printer.MemoryUsed(), used);

    // 1001 lost its place above, so it is downloaded again and now pushes out 1002, which held 3.
    Define(1001, 1);
    EXPECT_EQ(printer.GetPrinterPatternID(1001), 3);
}

TEST_F(PatternCache, ClearingWritesNothingAndStartsTheIdsAgain) {
    Define(101, 1);
    Define(102, 2);
    Pcl();
    printer.ClearPatternCache();
    EXPECT_EQ(Pcl(), "");
    EXPECT_EQ(printer.MemoryUsed(), 0U);
    EXPECT_EQ(printer.GetPrinterPatternID(102), 65535);

    // 102 was printer pattern 2 before the clearing.
    Define(102, 2);
    EXPECT_EQ(printer.GetPrinterPatternID(102), 1);
}

}  // namespace
}  // namespace pcl5e::test
