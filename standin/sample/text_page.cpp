// The sample's text page: one row for each way in which the module prints text.
#include <cmath>
#include <numbers>

#include "standin/clip.h"
#include "standin/figure_painter.h"
#include "standin/sample/captions.h"
#include "standin/sample/sample.h"
#include "standin/text_run.h"
#include "support/scoped_value.h"

namespace pcl5e::standin {
namespace {

// Prints the rows of kRows one below the other. DrawTextPage writes a row's heading and notes at
// the left margin, then calls its draw function with the first baseline, and that function places
// its samples from kSampleLeft on. Plain lines go through Line or DrawString; where brushes,
// background or clip must differ, a TextRun is built and its params are changed before Draw. Three
// of the rows also change the host's settings, which the module reads through the same device.
constexpr i32 kSampleLeft = kLeftMargin + 1200;
constexpr i32 kLineHeight = 135;
constexpr ColorRef kGray = 0x808080;

constexpr std::u16string_view kPangram = u"The quick brown fox jumps over the lazy dog. 0123456789";
constexpr std::u16string_view kFrench =
    u"Voix ambigu\u00EB d'un c\u00E2ble, \u00E0 No\u00EBl, o\u00F9 \u00E7a g\u00E8le d\u00E9j\u00E0.";
constexpr std::u16string_view kGerman = u"Zw\u00F6lf Boxk\u00E4mpfer jagen \u00FCber den gro\u00DFen Deich.";
constexpr std::u16string_view kAccents =
    u"\u00C0\u00C9\u00CE\u00D5\u00DC \u00E0\u00E9\u00EE\u00F5\u00FC \u00C7\u00E7 \u00D1\u00F1 \u00C5\u00E5 "
    u"\u00D8\u00F8";
constexpr std::u16string_view kCzech =
    u"P\u0159\u00EDli\u0161 \u017Elu\u0165ou\u010Dk\u00FD k\u016F\u0148 \u00FAp\u011Bl \u010F\u00E1belsk\u00E9 "
    u"\u00F3dy.";

// Writes one line on the baseline `y`, and answers the next baseline.
i32 Line(Job& job, i32 y, const FontRequest& font, std::u16string_view text) {
    DrawString(job, job.device.fonts.Create(font), {kSampleLeft, y}, text);
    return y + kLineHeight;
}

// The result has to be kept in a named variable for as long as the row's lines are drawn; as a
// discarded temporary it would be gone before the first of them.
ScopedValue<i16> WithOption(Job& job, TrueTypeOption option) {
    return {job.device.settings.devMode.dmTTOption, static_cast<i16>(option)};
}

void DrawDeviceFonts(Job& job, i32 y) {
    y = Line(job, y, {.family = u"Arial", .resident = true}, kPangram);
    y = Line(job, y, {.family = u"Times New Roman", .italic = true, .resident = true}, kFrench);
    y = Line(job, y, {.family = u"Arial", .bold = true, .resident = true}, kGerman);
    Line(job, y, {.family = u"Courier", .points = 10, .resident = true}, kAccents);
}

// Sets six labels, from 15 to 165 degrees, in a fan around a centre 640 dots below the first
// baseline.
void DrawLabels(Job& job, i32 y) {
    const Point centre{kSampleLeft + 1100, y + 640};
    constexpr f64 kInnerRadius = 220;
    for (i32 degrees = 15; degrees < 180; degrees += 30) {
        const f64 angle = degrees * std::numbers::pi / 180;
        // The sine is subtracted because y grows down the page. At 45 degrees the label starts 155
        // dots right of the centre and 155 above it. The font takes the same angle in tenths of a
        // degree, 450.
        const Point origin{centre.x + static_cast<i32>(kInnerRadius * std::cos(angle)),
                           centre.y - static_cast<i32>(kInnerRadius * std::sin(angle))};
        Font& font =
            job.device.fonts.Create({.family = u"Arial", .points = 11, .escapement = degrees * 10, .resident = true});
        DrawString(job, font, origin, u"Caf\u00E9 " + WidenBytes(std::to_string(degrees)) + u"\u00B0");
    }
}

void DrawBitmapFonts(Job& job, i32 y) {
    y = Line(job, y, {.family = u"Liberation Serif"}, kPangram);
    y = Line(job, y, {.family = u"Liberation Serif", .italic = true}, kCzech);
    // The extra 70 dots make room for the 20-point line that follows.
    y = Line(job, y, {.points = 5}, kPangram) + 70;

    TextRun reversed(job.device.fonts.Create({.points = 20, .bold = true}), {kSampleLeft, y}, u"  R\u00E9serv\u00E9 ");
    Brush white(kWhite);
    reversed.params.pBrush = &white;
    // Turns the colours round: the run's own brush fills the background, and white draws the
    // letters. These pointers lead into the run itself and to a local brush, so both must stay in
    // place until Draw has returned.
    reversed.params.pOpaqueBrush = &reversed.brush;
    reversed.params.prcOpaque = &reversed.params.rcText;
    reversed.Draw(job);
    DrawString(job, reversed.font, {reversed.end.x + 150, y}, u"Gris \u00E0 moiti\u00E9", kGray);
}

void DrawGraphics(Job& job, i32 y) {
    const i32 baseline = y + 900;
    const Point end = DrawString(job, job.device.fonts.Create({.family = u"Liberation Serif", .points = 125}),
                                 {kSampleLeft, baseline}, u"\u00C5");

    // Set after the large letter has gone out, so that it concerns the clipped word alone.
    const ScopedValue clipsText(job.device.settings.job.wClipFlags, 1);
    TextRun cut(job.device.fonts.Create({.points = 66, .bold = true}), {end.x + 250, baseline - 150}, u"Coup\u00E9");
    // The run knows its end before it is drawn, so the window can be set from it. It opens 100
    // dots after the word's start, closes 90 before its end and stops 50 below its baseline, which
    // cuts the word on both sides.
    Clip window{{end.x + 350, baseline - 520, cut.end.x - 90, baseline - 100}};
    const Rect background = window.Bounds();
    Brush light(0xE0E0E0);
    cut.params.pClip = &window;
    cut.params.prcOpaque = &background;
    cut.params.pOpaqueBrush = &light;
    cut.Draw(job);
}

void DrawTrueType(Job& job, i32 y) {
    const auto option = WithOption(job, TrueTypeOption::DownloadOutline);
    y = Line(job, y, {.family = u"Liberation Serif"}, kPangram);
    y = Line(job, y, {.family = u"Liberation Serif"}, kCzech);
    // The same family at another size, to show that the outlines serve both.
    Line(job, y + 100, {.family = u"Liberation Serif", .points = 24}, kAccents);
}

// A record of the substitution list: two names of 32 wide characters.
void Pair(Settings& settings, std::u16string_view trueTypeFace, std::u16string_view deviceFace) {
    // Zeroed so that the rest of each name is filled with zeros: the record goes out whole, always
    // 2 * 32 * 2 = 128 bytes.
    char16_t names[2][32]{};
    StoreText(names[0], trueTypeFace);
    StoreText(names[1], deviceFace);
    const auto* bytes = reinterpret_cast<const u8*>(names);
    std::vector<u8>& list = settings.printerData["WlFontSubW"];
    list.insert(list.end(), bytes, bytes + sizeof names);
}

void DrawSubstitution(Job& job, i32 y) {
    // Pair appends, so without this a second printing would find the pairs twice. It drops all
    // printer data and not the list alone, and the new list stays in the settings after the row.
    job.device.settings.printerData.clear();
    Pair(job.device.settings, u"Liberation Serif", u"Times New Roman");
    Pair(job.device.settings, u"Liberation Sans", u"Arial");
    const auto option = WithOption(job, TrueTypeOption::SubstituteDeviceFont);
    y = Line(job, y, {.family = u"Liberation Serif"}, u"Liberation Serif, printed in the resident Times New Roman.");
    y = Line(job, y, {.bold = true, .italic = true}, u"Liberation Sans Bold Italic, printed in Arial.");
    Line(job, y, {.family = u"Liberation Serif", .bold = true}, kAccents);
}

void DrawCommandText(Job& job, i32 y) {
    // Sent twice: once in the command face and once in an ordinary one, so that the page shows in
    // print what the other line carried.
    constexpr std::u16string_view kCommands = u"!R! CMNT Typed into the document; EXIT;";
    y = Line(job, y, {.points = 10}, u"This comment was sent to the printer here, and is repeated in plain text:");
    Line(job, y, {.family = std::u16string(kCommandFaceName), .resident = true}, kCommands);
    Line(job, y, {.family = u"Liberation Mono", .points = 10}, kCommands);
}

// The height runs from the top of one row to the top of the next and includes the 180 dots above
// the first baseline. The heights add up to 5480, so from 660 the last row ends at 6140; a new or
// taller row has to fit into what an A4 page leaves below that.
struct Row {
    void (*draw)(Job&, i32 firstBaseline);
    i32 height;
    std::u16string_view heading;
    std::u16string_view notes[2];
};

constexpr Row kRows[] = {
    {DrawDeviceFonts, 720, u"Device fonts", {u"Resident in the printer.", u"Only the codes are sent."}},
    {DrawLabels, 940, u"Rotated labels", {u"A device font at any angle,", u"as HP-GL/2 labels."}},
    {DrawBitmapFonts, 830, u"Bitmap soft fonts", {u"Each glyph is downloaded", u"once for each size."}},
    {DrawGraphics, 1200, u"Text as graphics", {u"A glyph too large for a font,", u"and a word that a clip cuts."}},
    {DrawTrueType, 700, u"TrueType download", {u"One set of outlines for every", u"size, accents as composites."}},
    {DrawSubstitution, 590, u"Font substitution", {u"The printer's fonts stand in", u"for those of the document."}},
    {DrawCommandText, 500, u"Command text", {u"Text in the face VERBALINE is", u"obeyed, and leaves no mark."}},
};

}  // namespace

void DrawTextPage(Job& job) {
    Captions captions(job);
    captions.Title(
        u"Text", u"Every way in which text reaches the printer. Each row should be sharp, evenly spaced and complete.");
    // This reference is held while the rows create further fonts, so Create must not move the
    // fonts that it has already given out.
    Font& noteFont = job.device.fonts.Create({.family = u"Arial", .points = 8, .resident = true});
    Brush black;
    i32 top = 660;
    for (const Row& row : kRows) {
        const i32 baseline = top + 180;
        captions.Heading(baseline, row.heading);
        DrawString(job, noteFont, {kLeftMargin, baseline + 110}, row.notes[0]);
        DrawString(job, noteFont, {kLeftMargin, baseline + 200}, row.notes[1]);
        row.draw(job, baseline);
        // Advanced before the rule is drawn, so the rule closes the row. For the first one the
        // baseline is 840, the notes stand at 950 and 1040, and the rule is at 660 + 720 = 1380.
        top += row.height;
        FigurePainter(job).FillRect(&black, {kLeftMargin, top, kLeftMargin + kContentWidth - 1, top + 2});
    }
}

}  // namespace pcl5e::standin
