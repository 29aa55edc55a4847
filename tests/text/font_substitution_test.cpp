// Which device font stands in for a TrueType face.
#include "text/font_substitution.h"

#include <gmock/gmock.h>

#include "standin/text_run.h"
#include "tests/harness/page_renderer.h"
#include "tests/harness/test_job.h"

namespace pcl5e::test {
namespace {

using Bytes = std::vector<u8>;
using standin::FontRequest;

// The numbers of the stand-in's device fonts.
constexpr u32 kAlbertusExtraBold = 1;
constexpr u32 kArial = 3;
constexpr u32 kTimes = 7;
constexpr u32 kVerticalMincho = 16;
constexpr u32 kCommandFont = 17;

Bytes operator+(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Bytes Name(std::u16string_view name) {
    Bytes field;
    for (const char16_t character : name) field = field + Bytes{LowByte(character), HighByte(character)};
    field.resize(64);
    return field;
}

Bytes Pair(std::u16string_view face, std::u16string_view deviceFace) {
    return Name(face) + Name(deviceFace);
}

Bytes OlderPair(std::u16string_view face, u32 number) {
    return Name(face) + Bytes{LowByte(number), HighByte(number)};
}

struct FontSubstitution : testing::Test {
    void Store(Bytes list) { job.settings.printerData["WlFontSubW"] = std::move(list); }

    FontInfo Substituted(FontInfo font) {
        SubstituteDeviceFont(job.host, font);
        EXPECT_EQ(font.IsDeviceFont(), font.dwDeviceFont != 0);
        return font;
    }
    FontInfo Described(const FontRequest& request) { return job.host.fonts.Create(request).info; }
    u32 NumberFor(const FontRequest& request = {.family = u"Swiss"}) {
        return Substituted(Described(request)).dwDeviceFont;
    }

    // In front of the command font.
    u32 AddDeviceFont(const std::u16string& face, const std::u16string& style) {
        std::vector<standin::DeviceFont>& fonts = job.settings.deviceFonts->fonts;
        fonts.insert(fonts.end() - 1, {face, style})->record.wStyleFlag = style != u"Regular";
        return static_cast<u32>(fonts.size() - 1);
    }

    TestJob job;
};

TEST_F(FontSubstitution, TakesTheFirstUsableRecordOfEitherStoredForm) {
    Bytes bothSizes = Pair(u"Swiss", u"Arial");
    bothSizes.resize(33 * 128);
    const std::u16string unterminated(32, u'S');
    const struct {
        const char* what;
        Bytes list;
        u32 number;
    } cases[] = {
        {"current form", Pair(u"Roman", u"Times New Roman") + Pair(u"Swiss", u"Arial"), kArial},
        {"older form", OlderPair(u"Roman", kTimes) + OlderPair(u"Swiss", kArial), kArial},
        {"a size that fits both forms", bothSizes, kArial},
        {"a size that fits neither", Pair(u"Swiss", u"Arial") + Bytes{0}, 0},
        {"an empty value", {}, 0},
        {"the first of two", Pair(u"Swiss", u"Times New Roman") + Pair(u"Swiss", u"Arial"), kTimes},
        {"an unknown device face", Pair(u"Swiss", u"arial") + Pair(u"Swiss", u"Times New Roman"), kTimes},
        {"a member's name", Pair(u"Swiss", u"Arial Bold"), 0},
        {"other faces", Pair(u"swiss", u"Arial") + Pair(u"Swiss Narrow", u"Arial") + Pair(u"Swis", u"Arial"), 0},
        {"the command face", Pair(u"Swiss", u"VERBALINE"), 0},
        {"the command font's number", OlderPair(u"Swiss", kCommandFont), kCommandFont},
        {"a number beyond the table", OlderPair(u"Swiss", kCommandFont + 1) + OlderPair(u"Swiss", kTimes), kTimes},
        {"names without a terminator", Pair(unterminated, unterminated), 0},
    };
    for (const auto& [what, list, number] : cases) {
        Store(list);
        EXPECT_EQ(NumberFor(), number) << what;
    }
}

TEST_F(FontSubstitution, ReadsAListOfAnyLengthWhole) {
    // More than 4 MiB in either form; the record that counts comes last.
    const auto list = [](const Bytes& record, size_t count, const Bytes& last) {
        Bytes bytes;
        for (size_t i = 0; i < count; ++i) bytes.insert(bytes.end(), record.begin(), record.end());
        return bytes + last;
    };
    Store(list(Pair(u"Roman", u"Times New Roman"), 32768, Pair(u"Swiss", u"Arial")));
    EXPECT_EQ(NumberFor(), kArial);
    Store(list(OlderPair(u"Roman", kTimes), 65536, OlderPair(u"Swiss", kArial)));
    EXPECT_EQ(NumberFor(), kArial);
}

TEST_F(FontSubstitution, AsksTheAlternateStoreOnlyForAValueThatTheMainOneLacks) {
    job.settings.printerDataAlt["WlFontSubW"] = Pair(u"Swiss", u"Arial");
    EXPECT_EQ(NumberFor(), kArial);
    Store(Pair(u"Swiss", u"Times New Roman"));
    EXPECT_EQ(NumberFor(), kTimes);
}

TEST_F(FontSubstitution, LooksAFaceUpWithoutItsStyle) {
    Store(Pair(u"Swiss", u"Arial") + Pair(u"Swiss Bold", u"Times New Roman") + Pair(u"Courier", u"Arial"));
    EXPECT_EQ(NumberFor({.family = u"Swiss", .bold = true}), kArial + 1);
    EXPECT_EQ(NumberFor({.family = u"Swiss Bold"}), kTimes);
    EXPECT_EQ(NumberFor({.family = u"Courier", .italic = true, .resident = true}), kArial + 2);
    // In Shift-JIS the name stays whole, and the style does not count.
    EXPECT_EQ(NumberFor({.family = u"Swiss", .bold = true, .charSet = CharSet::ShiftJis}), kTimes);

    FontInfo styleless = Described({.family = u"Swiss"});
    styleless.pwszStyleName = nullptr;
    EXPECT_EQ(Substituted(styleless).dwDeviceFont, kArial);
    FontInfo nameless = Described({.family = u"Swiss"});
    nameless.pwszFaceName = nullptr;
    EXPECT_EQ(Substituted(nameless).dwDeviceFont, 0U);

    job.settings.platformKind = PlatformKind::Ansi;
    EXPECT_EQ(NumberFor({.family = u"Swiss", .bold = true}), kTimes + 1);
}

TEST_F(FontSubstitution, StepsToTheFamilysMemberOrSimulatesTheStyle) {
    const u32 italic = 1 << 6;
    const u32 emboldened = 1 << 9;
    const u32 slanted = 1 << 10;
    const struct {
        u32 listed;
        i32 weight;
        u32 flags;
        u32 number;
        u32 flagsAfter;
    } cases[] = {
        {kArial, 400, 0, kArial, 0},
        {kArial, 401, 0, kArial + 1, 0},
        {kArial, 400, emboldened, kArial + 1, emboldened},
        {kArial, 400, slanted, kArial + 2, italic | slanted},
        {kArial, 700, italic, kArial + 3, italic},
        {kAlbertusExtraBold, 700, 0, kAlbertusExtraBold, emboldened},
        {kAlbertusExtraBold, 700, italic, kAlbertusExtraBold, emboldened | slanted},
        {kVerticalMincho, 700, italic, kVerticalMincho, italic},  // the command font would be next
    };
    for (const auto& [listed, weight, flags, number, flagsAfter] : cases) {
        SCOPED_TRACE(testing::Message() << "font " << listed << ", weight " << weight << ", flags " << flags);
        Store(OlderPair(u"Swiss", listed));
        FontInfo font = Described({.family = u"Swiss"});
        font.nWeight = weight;
        font.dwFontFlags |= flags;
        font = Substituted(font);
        EXPECT_EQ(font.dwDeviceFont, number);
        EXPECT_EQ(font.dwFontFlags & (italic | emboldened | slanted), flagsAfter);
    }
}

TEST_F(FontSubstitution, ABitmapFontModelListsOnlyTwoOfItsStyledFaces) {
    const u32 script = AddDeviceFont(u"Script Italic", u"Italic");
    const u32 chancery = AddDeviceFont(u"ITC Zapf Chancery SWA", u"Italic");
    Store(Pair(u"Swiss", u"Script") + Pair(u"Swiss", u"ITC Zapf Chancery SWA"));
    EXPECT_EQ(NumberFor(), script);
    FontFileRecord& record = job.settings.fontFile.emplace();
    StoreText(record.wszFontFile, u"ZvBitPS.fdf");
    EXPECT_EQ(NumberFor(), chancery);
    // Without the model's data, the record has no other form to be read in.
    job.settings.missing.model = true;
    EXPECT_EQ(NumberFor(), chancery);
    job.settings.missing.model = false;

    // The record's other form: two names, at offsets that may be odd.
    const auto storeAt = [&](u8 offset, std::u16string_view name) {
        std::ranges::copy(Name(name), reinterpret_cast<u8*>(&record) + offset);
    };
    job.settings.model.dwModelInfo |= 1U << 20;
    record.bFontFileOffset = 41;
    record.wszFontFile[1] = 200;
    storeAt(41, u"ZvBitPCL.fdf");
    storeAt(200, u"ZvAgf14.FDF");
    EXPECT_EQ(NumberFor(), script);
    job.settings.languageId = 0x0411;
    EXPECT_EQ(NumberFor(), chancery);
    job.settings.languageId = 0x0409;
    storeAt(200, u"ZvAgf14.x.fdf");
    EXPECT_EQ(NumberFor(), chancery);

    // Where the name lies is told by the current model data, whatever the model list's first entry says.
    job.settings.languageId = 0x0411;
    job.settings.modelListEntry = job.settings.model;
    job.settings.modelListEntry->dwModelInfo &= ~(1U << 20);
    EXPECT_EQ(NumberFor(), chancery);
    std::swap(job.settings.model, *job.settings.modelListEntry);
    EXPECT_EQ(NumberFor(), script);
}

TEST_F(FontSubstitution, CopesWithAnyNumberAndLengthOfDeviceFaces) {
    for (char16_t i = 0; i < 400; ++i) AddDeviceFont({u'F', static_cast<char16_t>(0x100 + i)}, u"Regular");
    const u32 longName = AddDeviceFont(std::u16string(500, u'L'), std::u16string(100, u'S'));
    const u32 styleFirst = AddDeviceFont(u"Bold Face", u"Bold");
    const u32 nameless = AddDeviceFont(u"", u"Regular");
    Store(Pair(u"Swiss", std::u16string(31, u'L')) + Pair(u"Roman", u"Bold Face") + Pair(u"Courier", u"") +
          Pair(u"", u""));
    EXPECT_EQ(NumberFor(), longName);
    EXPECT_EQ(NumberFor({.family = u"Roman"}), styleFirst);
    // A face without a name is listed like any other.
    EXPECT_EQ(NumberFor({.family = u"Courier"}), nameless);

    // A device font that the table lacks has no face to look up, not an empty one.
    FontInfo unlisted = Described({});
    unlisted.UseDeviceFont(9999);
    EXPECT_EQ(Substituted(unlisted).dwDeviceFont, 9999U);
    job.settings.deviceFonts.reset();
    EXPECT_EQ(NumberFor(), 0U);
}

TEST_F(FontSubstitution, PrintsCharactersInTheDeviceFontAndGlyphIndicesAsOutlines) {
    Store(Pair(u"Swiss", u"Times New Roman"));
    job.settings.devMode.dmTTOption = static_cast<i16>(TrueTypeOption::SubstituteDeviceFont);
    job.StartDoc();
    job.StartPage();
    DrawString(job, job.host.fonts.Create({.family = u"Swiss", .bold = true}), {100, 100}, u"A");
    DrawString(job, job.host.fonts.Create({.family = u"Swiss", .glyphIndices = true}), {200, 100}, u"A");
    job.EndPage();
    job.EndDoc();

    const Printout printout = PrintJob(job.host.output, {1, 1});
    ASSERT_EQ(printout.error, "");
    ASSERT_EQ(printout.characters.size(), 2U);
    EXPECT_EQ(printout.characters[0].font, nullptr);
    EXPECT_EQ(printout.characters[0].attributes.typeface, 16901);
    ASSERT_NE(printout.characters[1].font, nullptr);
    EXPECT_TRUE(printout.characters[1].font->isTrueType);
}

TEST_F(FontSubstitution, AFaceThatIsPairedWithTheCommandFontCarriesCommands) {
    Store(OlderPair(u"Swiss", kCommandFont));
    job.settings.devMode.dmTTOption = static_cast<i16>(TrueTypeOption::SubstituteDeviceFont);
    job.StartDoc();
    job.StartPage();
    DrawString(job, job.host.fonts.Create({.family = u"Swiss", .bold = true}), {100, 100}, u"!R! EXIT;\x1B&l1H");
    EXPECT_THAT(job.TakeReadable(), testing::EndsWith("!R! EXIT;<ESC>&l1H"));
}

}  // namespace
}  // namespace pcl5e::test
