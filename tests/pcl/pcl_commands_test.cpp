// PCL escapes: their form, when they reach the host, and what the writer remembers and forgets.
#include <clocale>
#include <functional>
#include <locale>

#include "tests/harness/allocations.h"
#include "tests/harness/stream_reader.h"
#include "tests/pcl/printer_fixture.h"

namespace pcl5e::test {
namespace {

using PclCommands = PrinterTest;

// Inside a group the parameter letters are lower case, and the last one turns into a capital when
// the escape is closed. Three &l setters thus share one prefix, and the move to the *p group is
// what sends them.
TEST_F(PclCommands, EscapesOfOneGroupCombineAndLeaveWhenTheGroupChanges) {
    printer.SetCopies(2);
    printer.SetDuplex(PclDuplex::LongEdge);
    printer.SetOrientation(PclOrientation::Landscape);
    EXPECT_EQ(Writes(), "");
    printer.MoveCursor(100, 200);
    EXPECT_EQ(Writes(), "<ESC>&l2x1s1O|");

    // A flush sends the open escape without its last letter, because that letter's case depends on
    // whether another command of the group follows. The second flush finds nothing new to send.
    printer.FlushBuffer();
    printer.FlushBuffer();
    EXPECT_EQ(Writes(), "<ESC>*p100x200|");
    // The return value tells whether an escape was open. Closing it supplies the held Y and sends
    // it without a further flush.
    EXPECT_TRUE(printer.EndEscape());
    EXPECT_FALSE(printer.EndEscape());
    EXPECT_EQ(Writes(), "Y|");
}

TEST_F(PclCommands, ALongGroupLeavesOnceMoreThan64BytesArePending) {
    std::string expected = "<ESC>*c";
    for (i32 width = 1000; width < 1012; ++width) {
        printer.SetRectWidth(width);
        expected += std::to_string(width) + "a";
    }
    printer.SetRectWidth(7);  // 3 + 12 * 5 + 1 = 64 bytes
    // The length is tested before a command is added. At this call exactly 64 bytes are pending,
    // which is still allowed, and the call raises them to 66.
    printer.SetRectWidth(8);
    EXPECT_EQ(Writes(), "");
    // Now 66 bytes are pending, so they leave first, and the cut falls between the 8 and its
    // letter. The a that belongs to the 8 opens the next write, and the escape goes on without a
    // new prefix.
    printer.SetRectWidth(9);
    EXPECT_EQ(Writes(), expected + "7a8|");
    EXPECT_EQ(Pcl(), "a9A");
}

TEST_F(PclCommands, ASetterWritesOnceUntilItsValueIsForgotten) {
    struct Setter {
        std::string escape;
        std::function<void()> set;
        // True for the settings that outlive InvalidatePageState. In this table they are the
        // copies and the duplex mode.
        bool belongsToJob = false;
    };
    // Many values here are 0, and the copies are 65535, so the writer must not take either for a
    // value that is unknown. The unit, the paper source and the orientation make the writer forget
    // the cursor, so the row that moves it has to come after them.
    const Setter setters[] = {
        {"&l65535X", [&] { printer.SetCopies(65535); }, true},
        {"&l2S", [&] { printer.SetDuplex(PclDuplex::ShortEdge); }, true},
        {"&u600D", [&] { printer.SetUnitOfMeasure(600); }},
        {"&l200H", [&] { printer.SetPaperSource(200); }},
        {"&l0O", [&] { printer.SetOrientation(PclOrientation::Portrait); }},
        {"&a270P", [&] { printer.SetPrintDirection(270); }},
        {"*p0x-5Y", [&] { printer.MoveCursor(0, -5); }},
        {"&c-1T", [&] { printer.SetTextPath(TextPath::Vertical); }},
        {"*t1200R", [&] { printer.SetRasterResolution(1200); }},
        {"*r0F", [&] { printer.SetRasterPresentation(RasterPresentation::FollowsPage); }},
        {"*b0M", [&] { printer.SetCompressionMode(Compression::Unencoded); }},
        {"*r7T", [&] { printer.SetRasterHeight(7); }},
        {"*r8S", [&] { printer.SetRasterWidth(8); }},
        {"*v0N", [&] { printer.SetSourceTransparency(Transparency::Transparent); }},
        {"*v1O", [&] { printer.SetPatternTransparency(Transparency::Opaque); }},
        {"*l204O", [&] { printer.SetLogicalOperation(Rop3::SourceCopy); }},
        {"*l1R", [&] { printer.SetPixelPlacement(PixelPlacement::GridCentred); }},
        {"*c300A", [&] { printer.SetRectWidth(300); }},
        {"*c200B", [&] { printer.SetRectHeight(200); }},
        {"*p0R", [&] { printer.SetPatternReference(PatternReference::FollowsPrintDirection); }},
        {"*c5760X", [&] { printer.SetPictureFrameWidth(5760); }},
        {"*c7680Y", [&] { printer.SetPictureFrameHeight(7680); }},
    };
    for (const Setter& setter : setters) {
        const std::string escape = "<ESC>" + setter.escape;
        // The second call must add nothing. Pcl() then closes the escape, so each row is compared
        // as a command of its own and does not merge with the next one of its group.
        setter.set();
        setter.set();
        EXPECT_EQ(Pcl(), escape);
    }
    // Values of the page are forgotten here, so the same calls write once more, while those of the
    // job are still known and stay silent.
    printer.InvalidatePageState();
    for (const Setter& setter : setters) {
        setter.set();
        EXPECT_EQ(Pcl(), setter.belongsToJob ? "" : "<ESC>" + setter.escape);
    }
}

TEST_F(PclCommands, TheUnsetValueForgetsWithoutWriting) {
    printer.SetRectWidth(300);
    // Without this call the second 300 would equal the remembered width and be dropped. The unset
    // value itself leaves no trace in the output.
    printer.SetRectWidth(kUnset);
    printer.SetRectWidth(300);
    EXPECT_EQ(Pcl(), "<ESC>*c300a300A");
}

TEST_F(PclCommands, AResetClosesTheOpenCommandAndForgetsTheJob) {
    printer.LastPageSetup().paper = 9;
    // The writer is told what the printer already has, which is why the SetDuplex call below
    // writes nothing before the reset.
    printer.RememberDuplex(PclDuplex::LongEdge);
    printer.SetDuplex(PclDuplex::LongEdge);
    printer.SetCopies(3);
    printer.ResetPrinter();
    EXPECT_EQ(Writes(), "<ESC>&l3X|<ESC>E|");
    EXPECT_FALSE(printer.LastPageSetup().paper);

    // A reset from within HP-GL/2 ends the open SP command with a semicolon and sends <ESC>E
    // straight away, with no switch back to PCL in between.
    printer.GLSelectPen(GLPen::Black);
    printer.ResetPrinter();
    // Nothing is written for this call: after a reset the writer takes 300 to be the printer's
    // unit. Copies and duplex are written again, although both have the values they had before the
    // first reset.
    printer.SetUnitOfMeasure(300);
    printer.SetCopies(3);
    printer.SetDuplex(PclDuplex::LongEdge);
    EXPECT_EQ(Pcl(), "<ESC>%1BSP1;<ESC>E<ESC>&l3x1S");
}

// MoveCursor leaves out a coordinate that has not changed. After these commands the remembered
// position no longer holds, so a move to the very same place must name both x and y.
TEST_F(PclCommands, CommandsThatMoveThePrintersCursorMakeTheNextMoveComplete) {
    const std::function<void()> commands[] = {
        [&] { printer.SetUnitOfMeasure(600); },
        [&] { printer.SetPaperSource(1); },
        [&] { printer.SetOrientation(PclOrientation::Landscape); },
        [&] { printer.EndPage(); },
        [&] { printer.EndBlankPage(); },
        [&] { printer.MarkBlankPage(false); },
    };
    printer.MoveCursor(1, 2);
    for (const auto& command : commands) {
        command();
        Pcl();
        printer.MoveCursor(1, 2);
        EXPECT_EQ(Pcl(), "<ESC>*p1x2Y");
    }
}

// The *b group carries both the compression mode and the row's byte count, so they share an
// escape. The row follows as a write of its own, and the 3 in 3W must equal its length.
TEST_F(PclCommands, RowsBypassTheBufferAndARasterMovesTheCursorDown) {
    const u8 row[] = {'a', 'b', 'c'};
    printer.MoveCursor(10, 500);
    printer.SetRasterHeight(1);
    printer.StartRaster(RasterStart::AtCursor);
    printer.SetCompressionMode(Compression::PackBits);
    printer.TransferRasterRow(row);
    EXPECT_EQ(Writes(), "<ESC>*p10x500Y|<ESC>*r1t1A|<ESC>*b2m3W|abc|");

    // Ending the raster adds its height to the remembered row, 500 + 1 = 501, so the move below is
    // dropped. It also leaves the compression mode known as unencoded, so that call is dropped as
    // well, and only the new height joins the C of the end command.
    printer.EndRaster();
    printer.MoveCursor(10, 501);
    printer.SetCompressionMode(Compression::Unencoded);
    printer.SetRasterHeight(100);
    EXPECT_EQ(Pcl(), "<ESC>*rc100T");
}

// A cursor this far down is off every sheet; it stays the largest, and never wraps to the value that means unknown.
TEST_F(PclCommands, ARasterTakesTheCursorNoFurtherThanTheLargestPosition) {
    printer.MoveCursor(0, INT32_MAX - 10);
    printer.SetRasterHeight(100);
    printer.EndRaster();
    Pcl();
    // The plain sum would be 90 beyond INT32_MAX. This move is silent only if the remembered row
    // is exactly the largest position.
    printer.MoveCursor(0, INT32_MAX);
    EXPECT_EQ(Pcl(), "");
}

// SetCurrentPattern only notes the id. Black and white are fills that need none, so 100g appears
// just before the first shade, and the second shade relies on it.
TEST_F(PclCommands, AFillNamesItsPatternOnlyWhenItNeedsANewOne) {
    printer.SetCurrentPattern(100);
    printer.FillRectangle(PatternType::Black);
    printer.FillRectangle(PatternType::White);
    printer.FillRectangle(PatternType::Shade);
    printer.FillRectangle(PatternType::Shade);
    EXPECT_EQ(Pcl(), "<ESC>*c0p1p100g2p2P");
}

// A selection is two escapes, the id and then the type. An equal one is dropped until the page
// ends or HP-GL/2 is entered, since the writer then no longer counts on what the printer has
// selected.
TEST_F(PclCommands, APatternIsSelectedAgainAfterAPageEndAndAfterHpGl2) {
    const std::string selection = "<ESC>*c100G<ESC>*v2T";
    printer.SetCurrentPattern(100);
    printer.SelectPattern(PatternType::Shade);
    printer.SelectPattern(PatternType::Shade);
    printer.EndPage();
    printer.SelectPattern(PatternType::Shade);
    printer.EnterGLMode();
    printer.SelectPattern(PatternType::Shade);
    EXPECT_EQ(Pcl(), selection + "<FORMFEED>" + selection + "<ESC>%1B<ESC>%1A" + selection);
}

TEST_F(PclCommands, TheLogicalPatternSurvivesTheSwitchFromHpGl2) {
    printer.GLEdgePolygon();
    // Noting an id writes nothing, so it does not leave HP-GL/2. The switch comes with the width
    // below, and there the writer must forget the printer's pattern but keep the logical 100 for
    // the fill.
    printer.SetCurrentPattern(100);
    printer.SetRectWidth(5);
    printer.FillRectangle(PatternType::Shade);
    EXPECT_EQ(Pcl(), "<ESC>%1BEP;<ESC>%1A<ESC>*c5a100g2P");
}

// The number packs two parts: 629 = 19 * 32 + 21, and the 21st letter is U; 277 = 8 * 32 + 21
// gives 8U. The escape cannot be combined with others, so whatever is open is closed first and the
// selection is sent without waiting.
TEST_F(PclCommands, ASymbolSetStandsAloneAndLeavesAtOnce) {
    printer.SetCopies(1);
    printer.SelectSymbolSet(629);
    printer.GLEdgePolygon();
    printer.SelectSymbolSet(277);
    EXPECT_EQ(Writes(), "<ESC>&l1X|<ESC>(19U|<ESC>%1BEP;|<ESC>%1A<ESC>(8U|");
}

// The character set matters only for a device font that is given characters. A soft font, or any
// font given glyph indices, gets 38 in these cases, even with Shift-JIS.
TEST_F(PclCommands, TextIsParsedByTheFontsKindAndCharacterSet) {
    const struct {
        bool isDeviceFont;
        bool usesGlyphIndices;
        CharSet charSet;
        std::string method;
    } cases[] = {
        {false, false, CharSet::ShiftJis, "38"}, {true, true, CharSet::Ansi, "38"},
        {true, false, CharSet::ShiftJis, "31"},  {true, false, CharSet::Hangul, "21"},
        {true, false, CharSet::Gb2312, "21"},    {true, false, CharSet::Big5, "38"},
        {true, false, CharSet::Johab, "0"},
    };
    // Neighbouring rows share a method, as Hangul and GB2312 do with 21, and each is still
    // expected in the output. This setter therefore does not compare with its last value, unlike
    // those that write once.
    for (const auto& c : cases) {
        FontInfo font{};
        font.Set(FontFlag::DeviceFont, c.isDeviceFont);
        font.Set(FontFlag::GlyphIndices, c.usesGlyphIndices);
        font.bCharSet = c.charSet;
        printer.SetTextParsingMethod(font);
        EXPECT_EQ(Pcl(), "<ESC>&t" + c.method + "P");
    }
}

TEST_F(PclCommands, PageCommentsGoOutOneByOneBeforeTheFormFeed) {
    printer.GLEdgePolygon();
    printer.EndPage(PageComments{true, 3, "A4"});
    EXPECT_EQ(Writes(), "<ESC>%1BEP;|<ESC>%1A|!R! CMNT PaperSize=A4; EXIT;|!R! CMNT Page=1,3; EXIT;|<FORMFEED>|");

    // A paper name with a semicolon would end the comment early and let the rest be read as a
    // command, so the whole name is left out. The flag and the number become Page=0,1.
    printer.EndBlankPage(PageComments{false, 1, "A4; RES"});
    EXPECT_EQ(Writes(),
              "<ESC>*r1s1T<ESC>*r0A<ESC>*b1W<00><ESC>*rC|"
              "!R! CMNT PaperSize=; EXIT;|!R! CMNT Page=0,1; EXIT;|<FORMFEED>|");
}

TEST_F(PclCommands, ABlankSideOfManualDuplexGetsOneWhiteDot) {
    printer.SetRasterWidth(8);
    // With false nothing is printed, but the raster width is still forgotten, so the same 8 is
    // written a second time. With true one dot goes out at 500, 500, as a raster one wide and one
    // high.
    printer.MarkBlankPage(false);
    printer.SetRasterWidth(8);
    printer.MarkBlankPage(true);
    EXPECT_EQ(Writes(), "<ESC>*r8S|<ESC>*r8S|<ESC>*p500x500Y<ESC>*r1s1T<ESC>*r1A<ESC>*b1W<00><ESC>*rC|");
}

// A German host process, as far as this machine has one: a comma before the decimals and dots between thousands.
class CommaLocale {
public:
    // The locale takes ownership of the facet, so nothing here deletes it. A locale built this way
    // has no name, and making it global leaves the C library's locale alone, which is why the loop
    // below sets that one separately.
    CommaLocale() : m_previous(std::locale::global(std::locale(std::locale::classic(), new Punctuation))) {
        // The first locale that is installed wins. If none is, the C library keeps its decimal
        // point, and the test then covers the C++ streams alone.
        for (const char* name : {"de_DE.UTF-8", "de_DE", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
            if (std::setlocale(LC_ALL, name)) break;
        }
    }
    // Restoring a named C++ locale also sets the C library's, so the call that names "C" has to
    // come last.
    ~CommaLocale() {
        std::locale::global(m_previous);
        std::setlocale(LC_ALL, "C");
    }
    // The destructor restores process-wide state, which must happen once, so there can be no
    // second owner.
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

private:
    struct Punctuation : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The string holds group sizes as character values, so this is the value 3 and not the
        // digit.
        std::string do_grouping() const override { return "\3"; }
    };
    std::locale m_previous;
};

TEST_F(PclCommands, NumbersAreThePrintersWhateverTheHostsLocale) {
    // It lives until the test ends, so the locale is put back even when an expectation fails.
    const CommaLocale german;
    printer.SetRectWidth(1234567);
    printer.SetRectHeight(-7654321);
    printer.GLPenWidth(GLPen::Black, 0.25F);
    // The values are large enough to be grouped and have a fraction, so a number formatted through
    // either locale would show dots or a comma. Floats keep six decimals.
    printer.GLArcAbsolute({1000, 2000}, 1234567.5F);
    EXPECT_EQ(Pcl(), "<ESC>*c1234567a-7654321B<ESC>%1BPW0.250000,1AA1000,2000,1234567.500000");
}

// The reader that judges the other tests must take each command as the printer does, one item for each.
TEST_F(PclCommands, TheStreamReaderTakesEveryCommandAsItsOwn) {
    const u8 row[] = {0xFF, 0x00};
    standin::Device device;
    // A plain device is used because the bars that the fixture's host puts after each write would
    // be foreign bytes in the stream.
    printer.SetHost(&device);
    printer.ResetPrinter();
    printer.SetCopies(2);
    printer.SetDuplex(PclDuplex::ShortEdge);
    printer.SetUnitOfMeasure(600);
    printer.SetPaperSource(1);
    printer.SetOrientation(PclOrientation::ReverseLandscape);
    printer.SetPrintDirection(90);
    printer.SetPictureFrameAnchor();
    printer.SetPictureFrameWidth(5760);
    printer.SetPictureFrameHeight(7920);
    printer.MoveCursor(10, 20);
    printer.SetTextPath(TextPath::Vertical);
    printer.SelectSymbolSet(629);
    printer.SetRasterResolution(600);
    printer.SetRasterPresentation(RasterPresentation::FollowsPage);
    printer.SetRasterHeight(1);
    printer.SetRasterWidth(16);
    printer.StartRaster(RasterStart::AtCursor);
    printer.SetCompressionMode(Compression::DeltaRow);
    printer.TransferRasterRow(row);
    printer.EndRaster();
    printer.SetSourceTransparency(Transparency::Transparent);
    printer.SetPatternTransparency(Transparency::Opaque);
    printer.SetLogicalOperation(Rop3::SourceCopy);
    printer.SetPixelPlacement(PixelPlacement::GridCentred);
    printer.SetPatternReference(PatternReference::FollowsPrintDirection);
    // The id has to be set before the definition, which is stored under the current one.
    // Definition and selection each name the printer's pattern, hence *cG on both sides of *cW.
    printer.SetCurrentPattern(101);
    printer.DefinePattern({16, 1, 600, 600}, row);
    printer.SelectPattern(PatternType::UserDefined);
    printer.SetRectWidth(30);
    printer.SetRectHeight(40);
    printer.FillRectangle(PatternType::UserDefined);
    printer.GLInitialize();
    printer.GLSelectPen(GLPen::Black);
    printer.GLScaleToDots(600);
    printer.GLInputRelativeP1P2(0, 100, 0, 100);
    printer.GLAnchorCorner(0, 0);
    printer.GLInputWindow({0, 0, 99, 99});
    printer.GLPenWidthUnit(PenWidthUnit::Relative);
    printer.GLPenWidth(GLPen::Black, 0.5F);
    printer.GLLineAttributes(GLLineEnd::Round, GLLineJoin::Beveled, 3);
    printer.GLLineType(2, LineTypeMode::Absolute, 1.5F);
    const f32 gaps[] = {0.5F, 0.25F};
    printer.GLUserLineType(1, gaps);
    printer.GLFillType(FillType::Crossed, 10, 45);
    printer.GLScreenedVectors(ScreenType::UserPattern, 101);
    printer.GLMergeControl(Rop3::PatternCopy);
    printer.GLTransparencyMode(GLTransparency::Transparent);
    printer.GLCharacterFill(CharacterFill::Edged, GLPen::Black);
    printer.GLPolygonMode(PolygonMode::Begin);
    const Point points[] = {{10, 10}, {20, 10}, {20, 20}};
    // The calls from here to GLPenUp appear in the list as the single name PE, whereas a GLPenDown
    // without points below gives a PD.
    printer.GLPlotAbsolute(points);
    printer.GLPenDown(points);
    printer.GLPenUp();
    printer.GLPolygonMode(PolygonMode::NextSubpolygon);
    printer.GLPenDown();
    printer.GLBezierAbsolute(std::vector<Point>{{1, 2}, {3, 4}, {5, 6}});
    printer.GLPolygonMode(PolygonMode::End);
    printer.GLFillPolygon(FillMethod::NonZeroWinding);
    printer.GLEdgePolygon();
    printer.GLCircle(50);
    printer.GLFillWedge(50, 0, 90.5F);
    printer.GLEdgeWedge(50, 90, -45);
    printer.GLArcAbsolute({100, 100}, 180);
    printer.GLFillRectRelative(10, 20);
    // While HP-GL/2 is active a move is written as PA and does not switch the language. The switch
    // back, %A, comes only with the blank page.
    printer.MoveCursor(30, 40);
    printer.GLResetInputWindow();
    printer.GLScale(ScaleType::PointFactor, 0, 1.5F, 0, -1.5F);
    printer.EndBlankPage(PageComments{true, 2, "A4"});
    printer.MarkBlankPage(true);
    printer.EndPage(PageComments{false, 1, "LETTER"});
    printer.FlushBuffer();

    const Stream stream = ReadJob(device.output);
    EXPECT_EQ(stream.error, "");
    const std::vector<std::string> names = {
        "E",   "&lX", "&lS", "&uD", "&lH",  "&lO",  "&aP", "*cT",  "*cX",  "*cY", "*pX", "*pY", "&cT", "(",
        "*tR", "*rF", "*rT", "*rS", "*rA",  "*bM",  "*bW", "*rC",  "*vN",  "*vO", "*lO", "*lR", "*pR", "*cG",
        "*cW", "*cG", "*vT", "*cA", "*cB",  "*cP",  "%B",  "IN",   "SP",   "SC",  "IR",  "AC",  "IW",  "WU",
        "PW",  "LA",  "LT",  "UL",  "FT",   "SV",   "MC",  "TR",   "CF",   "PM",  "PE",  "PM",  "PD",  "BZ",
        "PM",  "FP",  "EP",  "CI",  "WG",   "EW",   "AA",  "RR",   "PA",   "IW",  "SC",  "%A",  "*rS", "*rT",
        "*rA", "*bW", "*rC", "!R!", "CMNT", "EXIT", "!R!", "CMNT", "EXIT", "FF",  "*pX", "*pY", "*rS", "*rT",
        "*rA", "*bW", "*rC", "!R!", "CMNT", "EXIT", "!R!", "CMNT", "EXIT", "FF",
    };
    // Commands that were combined into one escape must come back as separate names: the copies and
    // the duplex mode share a prefix in the stream but are listed as &lX and &lS.
    EXPECT_EQ(stream.Names(), names);
}

TEST_F(PclCommands, WithoutAHostEverythingIsDropped) {
    printer.SetHost(nullptr);
    // What is written without a host is not kept for later either: after the host returns, only
    // the form feed of the second page arrives.
    printer.EndBlankPage(PageComments{});
    printer.SetHost(&host);
    printer.EndPage();
    EXPECT_EQ(Writes(), "<FORMFEED>|");
}

TEST_F(PclCommands, WritingAllocatesNothing) {
    const Point points[] = {{1, 2}, {3000, 4000}, {5, 6}};
    const u8 row[40]{};
    // The host's own string must not grow during the measurement, since its allocations would be
    // counted as the writer's.
    host.output.reserve(1000);
    // This shows that the counter works; without it a count of zero below would prove nothing.
    EXPECT_GT(AllocationsOf([] { std::vector<u8> proof(100); }), 0U);
    EXPECT_EQ(AllocationsOf([&] {
                  printer.ResetPrinter();
                  printer.MoveCursor(INT32_MAX, INT32_MAX);
                  printer.TransferRasterRow(row);
                  // 3e38 has 39 digits before the point in fixed notation, which makes it a hard
                  // case for a buffer of fixed size.
                  printer.GLScale(ScaleType::PointFactor, 0, 3e38F, 0, -1.5F);
                  printer.GLPenDown(points);
                  printer.SelectSymbolSet(629);
                  printer.EndPage();
              }),
              0U);
}

}  // namespace
}  // namespace pcl5e::test
