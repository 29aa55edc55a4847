// The writer's text commands, byte for byte: font selection, characters, labels and soft-font downloads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

#include "pcl/pcl5e_printer.h"
#include "standin/device.h"
#include "tests/harness/readable.h"
#include "tests/harness/stream_reader.h"

namespace pcl5e::test {
namespace {

using standin::FontRequest;
using testing::ElementsAre;
using testing::EndsWith;

// Goes out as 19U, because 629 = 19 * 32 + 21 and U is the 21st letter.
constexpr u16 kLatin1 = 629;

// The device here adds no marks between writes, so labels and binary data can be compared exactly
// as sent.
class TextCommands : public testing::Test {
protected:
    TextCommands() { printer.SetHost(&host); }

    // The reference points into the host's font store. Tests hold one while they create further
    // fonts, and may change its fields between two selections.
    FontInfo& Font(const FontRequest& request) { return host.fonts.Create(request).info; }
    FontInfo& Resident(const char16_t* family, i32 escapement = 0, CharSet charSet = CharSet::Ansi) {
        return Font({.family = family, .escapement = escapement, .resident = true, .charSet = charSet});
    }

    // Both closing calls may add bytes, so the flush comes after them. Ending the HP-GL/2 command
    // is what puts the last semicolon into the expected texts.
    std::string TakeBytes() {
        printer.EndEscape();
        printer.EndGLCommand();
        printer.FlushBuffer();
        return host.TakeOutput();
    }
    std::string Take() { return Readable(TakeBytes()); }

    // The output of the selection is thrown away, so a following Print shows the text alone. The
    // language that the selection left the printer in stays, which decides whether an expected
    // text begins with a switch.
    void Select(const FontInfo& font) {
        printer.SelectDeviceFont(font, {12, kLatin1});
        Take();
    }

    // The characters stand `step` apart, from 100, 200 on.
    std::string Print(std::u16string_view text, Point step = {50, 0}) {
        std::vector<Point> positions;
        for (i32 i = 0; i < static_cast<i32>(text.size()); ++i)
            positions.push_back({100 + i * step.x, 200 + i * step.y});
        printer.OutputTextAt(std::vector<u16>(text.begin(), text.end()), positions);
        return Take();
    }

    standin::Device host;
    CPcl5ePrinter printer;
};

TEST_F(TextCommands, ADeviceFontIsSelectedOnceAndAgainWhenAnyOfItsValuesChanges) {
    FontInfo& font = Resident(u"Arial");
    printer.SelectDeviceFont(font, {12, kLatin1, 1, -3});
    EXPECT_EQ(Take(), "<ESC>(s1p12v1s-3B<ESC>&t0P<ESC>(19U<ESC>(s16602T");

    // False means that the font was already selected and nothing was written.
    EXPECT_FALSE(printer.SelectDeviceFont(font, {12, kLatin1, 1, -3}));
    EXPECT_EQ(Take(), "");

    // Each call from here on differs from the one before it in a single respect: the height, the
    // two optional values, the escapement and at last the family.
    EXPECT_TRUE(printer.SelectDeviceFont(font, {13, kLatin1, 1, -3}));
    EXPECT_TRUE(printer.SelectDeviceFont(font, {13, kLatin1, 0, -3}));
    EXPECT_TRUE(printer.SelectDeviceFont(font, {13, kLatin1, 0, 0}));
    EXPECT_TRUE(printer.SelectDeviceFont(Resident(u"Arial", 10), {13, kLatin1, 0, 0}));
    EXPECT_TRUE(printer.SelectDeviceFont(Resident(u"Courier", 10), {13, kLatin1, 0, 0}));
}

TEST_F(TextCommands, ADeviceFontIsSelectedAgainWhenItsBytesAreToBeReadDifferently) {
    FontInfo& font = Resident(u"Arial");
    Select(font);
    // Only the character set of the same font changes. It decides how the printer splits bytes
    // into characters, so it must be part of the comparison.
    font.bCharSet = CharSet::ShiftJis;
    printer.SelectDeviceFont(font, {12, kLatin1});
    EXPECT_THAT(Take(), testing::HasSubstr("<ESC>&t31P"));
}

TEST_F(TextCommands, AFixedPitchDeviceFontGoesByItsPitchUnlessItIsJapanese) {
    FontInfo& font = Resident(u"Courier");
    // The pitch is 140 divided by the height: 12 gives 11.666667 and 10 gives 14. A height of 0 is
    // treated as 1 and gives 140, which avoids a division by zero.
    font.bSpacingCode = kFixedPitch;
    for (const auto& [points, pitch] :
         {std::pair<u16, std::string>{12, "11.666667"}, {10, "14"}, {1, "140"}, {0, "140"}}) {
        printer.SelectDeviceFont(font, {points, kLatin1});
        EXPECT_EQ(Take(), "<ESC>(s0p" + pitch + "h0s0B<ESC>&t0P<ESC>(19U<ESC>(s4099T");
    }
    // The Japanese font keeps its height, 12v, where Courier had a pitch. Its symbol set 619 is 19
    // * 32 + 11, and K is the 11th letter.
    printer.SelectDeviceFont(Resident(u"Mincho", 900, CharSet::ShiftJis), {12, 619});
    EXPECT_EQ(Take(), "<ESC>(s0p12v0s0B<ESC>&t31P<ESC>(19K<ESC>(s28752T");
    // A soft font scales to any height, and a pitch would select no size for it.
    FontInfo& soft = Font({});
    soft.bSpacingCode = kFixedPitch;
    printer.SelectDeviceFont(soft, {12, 0});
    EXPECT_EQ(Take(), "<ESC>(s0p12v0s0B<ESC>&t38P<ESC>(0@<ESC>(16386X");
}

// Every caller selects a font first; without one there is nothing to print in or to download into.
TEST_F(TextCommands, WithoutAFontToPrintInOrToDownloadIntoNothingIsWritten) {
    EXPECT_EQ(Print(u"ab"), "");
    const u8 block[] = {4, 0, 14, 1};
    printer.DownloadGlyph('a', block, false);
    printer.EndFontDownload();
    EXPECT_EQ(Take(), "");
}

TEST_F(TextCommands, ASoftFontIsSelectedByItsId) {
    // A scalable font is sent with its height, a bitmap font by its id alone. Under
    // SubstituteDeviceFont the Shift-JIS bitmap font gets the height too, but the Arabic one does
    // not. Shift-JIS is character set 128 = 4 * 32 + 0, hence 4@; 255 would leave 31, whose
    // character is the underscore.
    const struct {
        bool bitmap;
        CharSet charSet;
        TrueTypeOption option;
        std::string bytes;
    } cases[] = {
        {false, CharSet::Ansi, TrueTypeOption::Download, "<ESC>(s1p12v0s0B<ESC>&t38P<ESC>(0@<ESC>(16384X"},
        {true, CharSet::ShiftJis, TrueTypeOption::Bitmap, "<ESC>&t38P<ESC>(4@<ESC>(16385X"},
        {true, CharSet::ShiftJis, TrueTypeOption::SubstituteDeviceFont,
         "<ESC>(s0p12v0s0B<ESC>&t38P<ESC>(4@<ESC>(16386X"},
        {true, CharSet::Arabic, TrueTypeOption::SubstituteDeviceFont, "<ESC>&t38P<ESC>(0B<ESC>(16387X"},
        // "7_" would be no command.
        {true, CharSet::Oem, TrueTypeOption::Bitmap, "<ESC>&t38P<ESC>(16388X"},
    };
    u32 variant = 0;
    for (const auto& row : cases) {
        FontInfo& font = Font({.charSet = row.charSet});
        // The second and third rows ask for the same font otherwise. The variant keeps them apart,
        // so each row gets the next id, from 16384 to 16388.
        font.dwFontVariant = ++variant;
        CPcl5ePrinter::SetFontScalingMode(font, row.bitmap);
        host.settings.devMode.dmTTOption = static_cast<i16>(row.option);
        printer.SelectDeviceFont(font, {12, static_cast<u8>(row.charSet)});
        EXPECT_EQ(Take(), row.bytes);
    }
}

// A download selects its own font in the printer, so the font that printed before has to be selected again.
TEST_F(TextCommands, AFontIsSelectedAgainAfterAnotherWasSelectedForItsDownload) {
    FontInfo& printed = Font({});
    CPcl5ePrinter::SetFontScalingMode(printed, true);
    FontInfo& downloaded = Font({.family = u"Liberation Serif"});
    CPcl5ePrinter::SetFontScalingMode(downloaded, false);
    Select(printed);
    // The download names its font both as the current id and as the selected font, so the printer
    // no longer has 16384 selected when the first font is wanted again, although none of its
    // values changed.
    printer.SelectSoftFont(downloaded);
    printer.EndGlyphDownload();
    EXPECT_EQ(Take(), "<ESC>*c16385D<ESC>(16385X");
    printer.SelectDeviceFont(printed, {12, kLatin1});
    EXPECT_EQ(Take(), "<ESC>&t38P<ESC>(19U<ESC>(16384X");
}

TEST_F(TextCommands, ADocumentsTextCannotEjectThePageOrBecomeACommand) {
    Select(Resident(u"Arial"));
    // The literal is split because E is a hex digit and would become part of the escape before it.
    // Form feed and escape are printed as blanks, and every move names only the coordinate that
    // changed once the full position is known.
    EXPECT_EQ(Print(u"\u00E9\f\x1B"
                    "E"),
              "<E9><ESC>*p150x200Y <ESC>*p200X <ESC>*p250XE");
    // Characters that share a place are kept apart too, and each is put back there.
    EXPECT_EQ(Print(u"!R!", {0, 0}), "!<ESC>*p100x200YR<ESC>*p100X!");

    Select(Resident(u"Arial", 0, CharSet::Symbol));
    // A symbol font's characters lie from U+F000 on, so this one stands for byte 0x1B and must be
    // blanked like the plain escape.
    EXPECT_EQ(Print(u"\uF01B"), " ");
    Select(Resident(u"Arial", 450));
    EXPECT_THAT(Print(u"\x1B"), EndsWith("LB <03>;"));
    // Inside a label the form feed is passed on unchanged, unlike the escape byte above.
    EXPECT_EQ(Print(u"\f"), "LB<FORMFEED><03>;");
}

TEST_F(TextCommands, ATurnedDeviceFontPrintsOneLabelForEachCharacter) {
    FontInfo& font = Font({.family = u"Arial", .bold = true, .italic = true, .escapement = 900, .resident = true});
    // The direction is written with the opposite sign, so -0.5 becomes DI0,0.500000. The SD
    // command before it consists of pairs of kind and value, such as 1,629 for the symbol set,
    // 4,12 for the height and 7,16602 for the typeface.
    font.fTransform[1] = -0.5F;
    printer.SelectDeviceFont(font, {12, kLatin1});
    EXPECT_THAT(Take(), EndsWith("<ESC>(s16602T<ESC>%1BSD1,629,2,1,4,12,5,1,6,3,7,16602DI0,0.500000;"));
    EXPECT_EQ(Print(u"ab", {0, -50}), "IW;FT1,0CF2LBa<03>;PA100,150;LBb<03>;");

    host.settings.deviceFonts->fonts.resize(90);
    // With this font number the text is printed by PCL, one character after the other, although
    // the escapement is still 900. The list is lengthened first so that 81 lies within it.
    font.dwDeviceFont = 81;
    Select(font);
    EXPECT_EQ(Print(u"ab", {0, -50}), "<ESC>%1Aa<ESC>*p100x150Yb");
}

TEST_F(TextCommands, ALabelIsFilledWithTheSelectedPattern) {
    const FontInfo& font = Resident(u"Arial", 450);
    // The pattern is set up before Select, whose Take drops those commands, so the result shows
    // only what the label itself adds. The font is selected for the first label only; later ones
    // begin with the switch to HP-GL/2 that the pattern commands made necessary.
    const auto labelWith = [&](PatternType type, u16 id, Transparency transparency = Transparency::Opaque) {
        printer.SetCurrentPattern(id);
        if (type == PatternType::UserDefined) printer.DefinePattern({8, 1, 600, 600}, std::vector<u8>{0xAA});
        printer.SelectPattern(type);
        printer.SetPatternTransparency(transparency);
        Select(font);
        return Print(u"a");
    };
    // The shade's id is its percentage and becomes the second number of FT10.
    EXPECT_EQ(labelWith(PatternType::Shade, 100), "IW;FT10,100CF2LBa<03>;");
    // HP-GL/2 numbers the hatches in another order, and has none for a number beyond them.
    for (const auto& [hatch, fill] :
         {std::pair<u16, char>{0, '1'}, {1, '2'}, {2, '4'}, {3, '3'}, {4, '5'}, {5, '6'}, {6, '0'}}) {
        EXPECT_EQ(labelWith(PatternType::CrossHatch, hatch), "<ESC>%1BFT21," + std::string(1, fill) + "LBa<03>;");
    }
    // The fill names the pattern by the printer's id, 1, and not by 65300. Nothing is said of
    // transparency, because HP-GL/2 starts with it on.
    EXPECT_EQ(labelWith(PatternType::UserDefined, 65300, Transparency::Transparent), "<ESC>%1BFT22,1LBa<03>;");
    // The fill is unchanged and remembered, so only the transparency is written.
    EXPECT_EQ(labelWith(PatternType::UserDefined, 65300), "<ESC>%1BTR0LBa<03>;");
}

// A light colour is a pattern of mostly white dots. Printed across, the text paints them, since its pattern is opaque;
// HP-GL/2 begins with its white transparent, so a turned label on a dark ground would show only its dark dots.
TEST_F(TextCommands, ATurnedLabelInAnOpaquePatternPaintsThePatternsWhiteDots) {
    printer.SetCurrentPattern(65300);
    // One dark dot in eight.
    printer.DefinePattern({8, 1, 600, 600}, std::vector<u8>{0x80});
    printer.SelectPattern(PatternType::UserDefined);
    printer.SetPatternTransparency(Transparency::Opaque);
    Select(Resident(u"Arial", 900));
    EXPECT_EQ(Print(u"a"), "IW;TR0FT22,1CF2LBa<03>;");
}

TEST_F(TextCommands, ALabelEndsWithTheTerminatorThatThePrinterHasInForce) {
    const FontInfo& font = Resident(u"Arial", 450);
    Select(font);
    // The terminator cannot occur in the text it ends. A text that holds <03> therefore switches
    // to the character 0, and the label becomes <03> followed by that 0.
    EXPECT_THAT(Print(u"\x03"), EndsWith("DT0;LB<03>0;"));
    EXPECT_EQ(Print(u"a"), "LBa0;");
    // Each character is a label of its own here, so the terminator changes twice: 0 cannot end the
    // first label, and <03> cannot end the second.
    EXPECT_EQ(Print(u"0\x03"), "DT<03>;LB0<03>;PA150,200;DT0;LB<03>0;");

    // Initialising HP-GL/2 puts the terminator back to <03>, so the writer must forget its 0.
    // Otherwise the label below would end with a character that the printer prints.
    printer.GLInitialize();
    Select(font);
    EXPECT_THAT(Print(u"0"), EndsWith("CF2LB0<03>;"));
}

TEST_F(TextCommands, TextInOnePieceFindsATerminatorThatItDoesNotHold) {
    Select(Resident(u"Arial", 450, CharSet::Symbol));
    const auto print = [&](const std::vector<u16>& codes) {
        printer.OutputText(codes);
        return TakeBytes();
    };
    // 3 and 4 are in the text, so 5 is taken.
    EXPECT_EQ(Readable(print({3, 4, 'a'})), "DT<05>;LB<03><04>a<05>;");
    // This search begins at 3 for every text and returns to it as soon as it is free, whereas text
    // printed at positions keeps the terminator in force.
    EXPECT_EQ(Readable(print({'a'})), "DT<03>;LBa<03>;");
    // The search goes on from 255 to 1.
    std::vector<u16> fromThree(253);
    std::iota(fromThree.begin(), fromThree.end(), 3);
    EXPECT_THAT(Readable(print(fromThree)), testing::StartsWith("DT<01>;LB<03><04>"));

    std::vector<u16> all(255);
    std::iota(all.begin(), all.end(), 1);
    // An escape byte would be replaced by a blank, so the 27 in the list becomes a second 1. Every
    // other code from 1 to 255 is still used.
    all['\x1B' - 1] = 1;
    const Stream stream = ReadFragment(print(all), Language::HpGl2);
    ASSERT_EQ(stream.error, "");
    std::string printed;
    // No one terminator can serve for the whole text, so it may arrive as several labels, and
    // joined together they must give every byte back.
    for (const StreamItem& label : stream.All("LB")) printed += label.text;
    EXPECT_EQ(printed, std::string(all.begin(), all.end()));
}

TEST_F(TextCommands, AJapaneseDeviceFontIsTurnedByThePrintDirection) {
    Select(Resident(u"Mincho", -900, CharSet::ShiftJis));
    // An escapement of -900 is -90 degrees, which is 270 as a print direction. The direction goes
    // back to 0 before each move, because the positions are meant for the unturned page. The first
    // character is two bytes in Shift-JIS.
    EXPECT_EQ(Print(u"\u3042A", {0, 100}), "<ESC>&a270P<82><A0><ESC>&a0P<ESC>*p100x300Y<ESC>&a270PA<ESC>&a0P");
    Select(Resident(u"Mincho", 1800, CharSet::ShiftJis));
    EXPECT_EQ(Print(u"A"), "<ESC>%1A<ESC>&a180PA<ESC>&a0P");
    // 45 degrees is no print direction, so this font falls back to a label, which holds both bytes
    // of the character.
    Select(Resident(u"Mincho", 450, CharSet::ShiftJis));
    EXPECT_THAT(Print(u"\u3042"), EndsWith("LB<82><A0><03>;"));
}

TEST_F(TextCommands, TheVerticalTextPathIsTakenBackForTheNextCharacterThatItWouldTurn) {
    const FontInfo& vertical = Resident(u"@Mincho", 0, CharSet::ShiftJis);
    const FontInfo& horizontal = Resident(u"Mincho", 0, CharSet::ShiftJis);
    Select(vertical);
    EXPECT_EQ(Print(u"AB"), "<ESC>&c-1TA<ESC>*p150x200YB");

    // This resets HP-GL/2 but not PCL's text path, so the writer must still know that the vertical
    // path is in force.
    printer.GLInitialize();
    Select(horizontal);
    // The single-byte A is printed under the vertical path as it stands. Only the first two-byte
    // character, which the path would turn, brings <ESC>&c0T, and the one after it needs nothing.
    EXPECT_EQ(Print(u"A\u3042\u3042"), "A<ESC>*p150x200Y<ESC>&c0T<82><A0><ESC>*p200X<82><A0>");

    Select(vertical);
    EXPECT_EQ(Print(u"A"), "<ESC>&c-1TA");
    // The reset ends the vertical path in the printer as well, so the character below is expected
    // without <ESC>&c0T.
    printer.ResetPrinter();
    Select(horizontal);
    EXPECT_EQ(Print(u"\u3042"), "<82><A0>");
}

TEST_F(TextCommands, AFontIsDownloadedOnceAndEachCharacterUnderItsOwnCode) {
    FontInfo& font = Font({});
    CPcl5ePrinter::SetFontScalingMode(font, true);
    const std::vector<u8> data{'x', 'y'};
    const auto missingOf = [&](const std::vector<u16>& codes) {
        std::vector<size_t> indices;
        for (const MissingGlyph& glyph : printer.GetMissingGlyphsWithIndex(font, codes)) indices.push_back(glyph.index);
        return indices;
    };
    // A missing character is reported once, at its first place: b at 0 and a at 2.
    EXPECT_THAT(missingOf({'b', 'b', 'a', 'b'}), ElementsAre(0, 2));
    // Asking for missing characters does not make the font count as downloaded.
    EXPECT_FALSE(printer.QueryFont(font));

    printer.BeginFontDownload(font, 2);
    printer.SendFontData(data);
    printer.EndFontDownload();
    // The font is known by now, so false tells the caller to send no data again.
    EXPECT_FALSE(printer.BeginFontDownload(font, 2));
    printer.SelectSoftFont(font);
    printer.DownloadGlyph('b', data);
    // A second block for b goes under the same code, 32801. Codes are given in the order of
    // download, so a, which comes later, gets 32802.
    printer.DownloadGlyph('b', data, true);
    printer.DownloadGlyph(kUncodedCharacter, data);
    EXPECT_THAT(missingOf({'a', 'b'}), ElementsAre(0));
    printer.DownloadGlyph('a', data);
    printer.EndGlyphDownload();

    EXPECT_EQ(Take(),
              "<ESC>*c16384D<ESC>)s2Wxy<ESC>*c16384D<ESC>(16384X<ESC>*c32801E<ESC>(s2Wxy<ESC>*c32801E<ESC>(s2Wxy"
              "<ESC>*c65535E<ESC>(s2Wxy<ESC>*c32802E<ESC>(s2Wxy");
    EXPECT_EQ(printer.MemoryUsed(), 8U);
    EXPECT_THAT(missingOf({'a', 'c', 'b'}), ElementsAre(1));
    // A font that is resident in the printer has nothing to download, so no character of it is
    // missing.
    EXPECT_TRUE(printer.GetMissingGlyphsWithIndex(Resident(u"Arial"), std::vector<u16>{'a'}).empty());
}

}  // namespace
}  // namespace pcl5e::test
