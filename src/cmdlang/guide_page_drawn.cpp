// The manual-duplex guide page as a bitmap, which can show every script that the system has fonts for.
#include <algorithm>
#include <functional>

#include "cmdlang/guide_page.h"
#include "host/engine.h"
#include "host/job_rules.h"
#include "host/surface.h"
#include "module/pdl_init.h"
#include "platform/canvas.h"
#include "support/lookup.h"
#include "support/numbers.h"

namespace pcl5e {
namespace {

using platform::Canvas;
using platform::CharSet;
using enum Language;

// The defaults serve a language that has no entry in the table. The face is a view that owns no
// text, so it has to point at something that outlives the sheet, as the literals here do.
struct Typography {
    std::string_view face = "Arial";
    CharSet charSet = CharSet::Ansi;
    GuidePoints points = {};
};

// Sizes are in the order of GuidePoints: title, headline, note, instructions. An entry without
// sizes keeps the defaults 30, 45, 20 and 24, as Japanese does.
constexpr Entry<Language, Typography> kTypographies[] = {
    {Bulgarian, {"Arial", CharSet::Ansi, {25, 30, 20, 20}}},
    {Danish, {"Arial", CharSet::Ansi, {30, 40, 20, 24}}},
    {German, {"Arial", CharSet::Ansi, {20, 45, 20, 20}}},
    {Greek, {"Arial", CharSet::Greek, {25, 30, 20, 18}}},
    {Spanish, {"Arial", CharSet::Ansi, {24, 27, 20, 22}}},
    {French, {"Arial", CharSet::Ansi, {28, 40, 20, 18}}},
    {Italian, {"Arial", CharSet::Ansi, {28, 40, 20, 18}}},
    {Japanese, {"MS PGothic", CharSet::ShiftJis}},
    {Korean, {"Gulim", CharSet::Hangul}},
    {Dutch, {"Arial", CharSet::Ansi, {26, 35, 20, 21}}},
    {Polish, {"Arial", CharSet::Ansi, {22, 35, 20, 24}}},
    {Portuguese, {"Arial", CharSet::Ansi, {25, 35, 20, 18}}},
    {Russian, {"Arial", CharSet::Ansi, {25, 30, 20, 18}}},
    {Thai, {"Microsoft Sans Serif", CharSet::Thai}},
    {Lithuanian, {"Arial", CharSet::Ansi, {25, 45, 20, 24}}},
    {SimplifiedChinese, {"SimSun", CharSet::Gb2312}},
    {TraditionalChinese, {"MingLiU", CharSet::Big5}},
};

// Right-to-left languages are answered before the table is read, so an entry for one of them there
// would have no effect. They keep the default sizes.
Typography TypographyOf(Language language, PlatformKind platformKind) {
    if (IsRightToLeft(language)) {
        return {platformKind == PlatformKind::Ansi ? "Ms Sans Serif" : "Microsoft Sans Serif", CharSet::Arabic};
    }
    return Lookup(kTypographies, language).value_or(Typography{});
}

// The sheet is designed in inches on Letter paper, and stretched to the real page.
class GuideSheet {
public:
    using TextSource = std::function<Canvas::Text(GuideString)>;

    // Expects the page upright, its sides already exchanged for landscape. Width and height are
    // scaled apart: 5100 by 6600 pixels gives 600 to the inch both ways, while a longer page
    // stretches the design downwards only.
    GuideSheet(Canvas& canvas, Size page, Typography typography, TextSource textOf)
        : m_canvas(canvas),
          m_width(page.cx),
          m_sx(static_cast<f32>(static_cast<f32>(page.cx) / 8.5)),
          m_sy(static_cast<f32>(static_cast<f32>(page.cy) / 11.0)),
          m_typography(typography),
          m_textOf(std::move(textOf)) {}

    // Positions are inches of the Letter design. What is drawn later lies over what came before,
    // so each box has to precede the texts inside it.
    void Draw(bool shortEdge, bool rightToLeft) {
        const GuidePoints& points = m_typography.points;
        DrawCentred(GuideString::Title, Bold(points.title), 1.25);
        m_canvas.FillBlack(Band(kMargin, kMargin, Y(1.5), 0.1875));

        DrawShadowedBox(2.0, 2.05, 1.5);
        DrawCentred(shortEdge ? GuideString::ShortEdgeHeadline : GuideString::LongEdgeHeadline, Bold(points.headline),
                    2.5);
        DrawCentred(GuideString::LongEdgeNote, Normal(points.note), 3.125);  // for either binding

        // Rows of one, two and three arrows. x counts from the middle of the page, y from its top.
        // The rows are 1.25 inches apart, the height of an arrow, so each row starts where the one
        // above ends; the last ends at 7.75, clear of the box at 8.0.
        constexpr Offset kPyramid[] = {{0, 4.0}, {-1.25, 5.25}, {1.25, 5.25}, {-2.5, 6.5}, {0, 6.5}, {2.5, 6.5}};
        for (const Offset& arrow : kPyramid) DrawGuideArrow({Across(m_width / 2, arrow.x), Y(arrow.y)}, shortEdge);

        DrawShadowedBox(8.0, 8.05, 1.875);
        DrawInstructions(Normal(points.instructions), rightToLeft);
    }

private:
    // In inches of the design, not pixels.
    struct Offset {
        f64 x;
        f64 y;
    };

    static constexpr f64 kMargin = 0.625;

    // From a pixel, by inches of the design.
    i32 Across(i32 x, f64 inches) const { return TruncateToI32(x + inches * m_sx); }
    // Truncates to a whole pixel, so a distance added to a pixel already found may differ by one
    // from the same distance measured from the top of the page.
    i32 Down(i32 y, f64 inches) const { return TruncateToI32(y + inches * m_sy); }
    i32 Y(f64 inches) const { return Down(0, inches); }

    // Both margins are given as positive inches, the right one measured back from the right edge.
    // With 5100 pixels of width, margins of 0.625 span pixels 375 to 4725.
    Canvas::Area Band(f64 leftMargin, f64 rightMargin, i32 top, f64 height) const {
        return {Across(0, leftMargin), top, Across(m_width, -rightMargin), Down(top, height)};
    }

    // A point is 1/72 inch, so 30 points at 600 pixels to the inch make a height of 250. Only the
    // vertical scale counts, so a wider page does not enlarge the text.
    Canvas::Font Normal(i32 points) const {
        return {m_typography.face, m_typography.charSet, TruncateToI32(static_cast<f32>(points) * m_sy / 72.0F), false};
    }

    Canvas::Font Bold(i32 points) const {
        Canvas::Font font = Normal(points);
        font.bold = true;
        return font;
    }

    // The area is the full page width and two font heights tall, around `middle`: a font of 250
    // pixels centred on pixel 750 gets 500 to 1000.
    void DrawCentred(GuideString id, const Canvas::Font& font, f64 middle) {
        m_canvas.DrawCentredText(m_textOf(id), font, {0, Y(middle) - font.height, m_width, Y(middle) + font.height});
    }

    // The shadow is the box moved 0.05 inches right, and down by the gap between the two tops. It
    // has to be drawn first, or it would cover the box.
    void DrawShadowedBox(f64 top, f64 shadowTop, f64 height) {
        // In pixels, so the outline does not grow with the page.
        constexpr i32 kOutlinePixels = 3;
        m_canvas.FillBlack(Band(0.675, 0.575, Y(shadowTop), height));
        m_canvas.DrawBox(Band(kMargin, kMargin, Y(top), height), kOutlinePixels);
    }

    // `top` is the middle of the arrow's upper edge, whichever way it points.
    void DrawGuideArrow(Canvas::Position top, bool pointsUp) {
        constexpr f64 kHeight = 1.25;
        // Listed from the tip around the outline, with y going down from the upper edge. For an
        // arrow that points down, y is taken from kHeight: the tip moves from 0 to 1.25 and the
        // arrow keeps the same upper edge.
        constexpr Offset kPointingUp[] = {{0, 0},           {0.5, 0.5},   {0.25, 0.5}, {0.25, kHeight},
                                          {-0.25, kHeight}, {-0.25, 0.5}, {-0.5, 0.5}};
        constexpr u8 kGray = 105;

        std::array<Canvas::Position, std::size(kPointingUp)> corners{};
        std::transform(std::begin(kPointingUp), std::end(kPointingUp), corners.begin(), [&](const Offset& corner) {
            return Canvas::Position{Across(top.x, corner.x), Down(top.y, pointsUp ? corner.y : kHeight - corner.y)};
        });
        m_canvas.FillPolygon(corners, kGray);
    }

    void DrawInstructions(const Canvas::Font& font, bool rightToLeft) {
        // Starts 0.125 inches inside the box that Draw puts at 8.0. Steps of 0.375 place the four
        // lines at 8.125, 8.5, 8.875 and 9.25, within the box's end at 9.875.
        i32 top = Y(8.125);
        for (const GuideString id : kGuideInstructions) {
            // Right-to-left text gets a whole band, whose right edge lies 1.125 inches in from the
            // page's; other text needs just its starting point, 1 inch from the left.
            if (rightToLeft) {
                m_canvas.DrawRightToLeftText(m_textOf(id), font, Band(kMargin, 1.125, top, 0.1875));
            } else {
                m_canvas.DrawTextAt(m_textOf(id), font, {Across(0, 1.0), top});
            }
            top = Down(top, 0.375);
        }
    }

    // Held by reference, so the canvas has to outlive the sheet.
    Canvas& m_canvas;
    const i32 m_width;
    // Pixels to the inch of the design.
    const f32 m_sx;
    const f32 m_sy;
    const Typography m_typography;
    const TextSource m_textOf;
};

// Gives the guide the page's format and colours. False when the page has no format to give.
bool CopyFormat(CApiHostSurface& page, CApiHostSurface& guide, BITMAPINFOHEADER& header) {
    const BITMAPINFOHEADER* pageHeader = page.GetBitmapInfo();
    if (!pageHeader || !guide.GetBitmapInfo()) return false;
    // A working copy: the guide's own header stays as it was until SetUprightFormat has checked
    // the result.
    header = *pageHeader;
    // The table of a page cannot hold more colours than its depth has.
    header.biClrUsed = std::min(header.biClrUsed, u32{1} << std::min<u16>(header.biBitCount, 8));

    // A missing colour table on either side is no failure; the copy is then skipped.
    const RGBQUAD* pageColors = page.GetColorTable();
    RGBQUAD* guideColors = guide.GetColorTable();
    if (pageColors && guideColors) std::copy_n(pageColors, header.biClrUsed, guideColors);
    return true;
}

// Sets the guide's header, upright. False when its sides make no bitmap.
bool SetUprightFormat(CApiHostSurface& guide, BITMAPINFOHEADER header, bool landscape) {
    // A page that lies top-down gets a guide that lies bottom-up, the order in which the blit reads every bitmap.
    if (header.biHeight < 0) header.biHeight = ClampToI32(-i64{header.biHeight});
    // Has to follow the change of sign above. Exchanged first, a negative height would become the
    // width, and the test below would refuse the page.
    if (landscape) std::swap(header.biWidth, header.biHeight);
    if (header.biWidth <= 0 || header.biHeight <= 0) return false;
    // Rows are padded, so the size does not survive the exchange of the sides.
    const u64 size = static_cast<u64>(PaddedRowBytes(header.biWidth, header.biBitCount)) * header.biHeight;
    // The product is taken in 64 bits because the header's field has 32; a larger image is refused
    // rather than cut short.
    if (size > UINT32_MAX) return false;
    // At 1 bit a pixel, 4960 by 7016 has rows of 620 bytes, 4,349,920 in all. Turned, its rows of
    // 877 bytes are padded to 880, which makes 4,364,800.
    header.biSizeImage = static_cast<u32>(size);
    *guide.GetBitmapInfo() = header;
    return true;
}

}  // namespace

// The format has to be settled before the bitmap is requested, and the bitmap filled before the
// sheet is drawn on it. False means that nothing was drawn, though the surface may by then have
// the page's colours and a new header.
bool CPDLInit::DrawDuplexGuidePage(CApiHostDevice& device, CApiHostSurface& surface) const {
    const bool ansi = device.GetPlatformKind() == PlatformKind::Ansi;
    CApiHostSettings* settings = device.GetSettings();
    if (!settings) return false;
    const DriverSettings* driver = settings->GetDriverSettings();
    const bool shortEdge = IsBoundOnShortEdge(settings->GetCurrentJobSettings());

    CApiHostSurface* page = device.GetPageSurface();
    BITMAPINFOHEADER header;
    if (!page || !CopyFormat(*page, surface, header)) return false;

    Size pageSize;
    settings->GetPageSize(&pageSize);
    const bool landscape = IsLandscapePage(device);
    // Exchanged under the same condition as the header's sides, so that the design is scaled to
    // the bitmap's upright shape.
    if (landscape) std::swap(pageSize.cx, pageSize.cy);
    if (!SetUprightFormat(surface, header, landscape)) return false;

    CApiHostEngine* engine = device.GetEngine();
    if (!engine) return false;
    engine->SyncEngine();

    // The host makes the bitmap from the header as it stands now.
    void* bitmap = surface.GetBitmapHandle();
    u8* bits = bitmap ? surface.GetBits() : nullptr;
    if (!bits) return false;
    constexpr u8 kWhiteBits = 0xFF;
    // The length is the size that SetUprightFormat worked out, padding included, so the header
    // must not change between there and here.
    std::fill_n(bits, surface.GetBitmapInfo()->biSizeImage, kWhiteBits);

    GuideTexts texts(device);
    // Canvas::Text takes either kind of string: an Ansi platform gets the result of CopyString,
    // others the UTF-16 text. The lambda refers to locals of this method, which is enough because
    // the sheet does not outlive the statement that draws it.
    const auto textOf = [&](GuideString id) -> Canvas::Text {
        std::u16string text = texts.Load(static_cast<u32>(id));
        if (ansi) return CopyString(text);
        return text;
    };
    const Language language = JobLanguage(*settings, driver);
    const std::unique_ptr<Canvas> canvas = Canvas::OnBitmap(bitmap);
    GuideSheet(*canvas, pageSize, TypographyOf(language, settings->GetPlatformKind()), textOf)
        .Draw(shortEdge, IsRightToLeft(language));
    return true;
}

}  // namespace pcl5e
