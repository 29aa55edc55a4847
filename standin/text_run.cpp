// Places each glyph by the advances of those before it, along the font's escapement.
#include "standin/text_run.h"

#include <cmath>

#include "host/raster_ops.h"
#include "support/scoped_value.h"

namespace pcl5e::standin {
namespace {

// Turns text into codes, glyph ids and device positions, and hands them to the module as one text
// call. The constructor adds up advances in design units, and PointAt() alone turns them into
// dots. The parameters point into the run's own vectors and brush, so the run has to outlive the
// call and its vectors must not grow after construction.
std::vector<u16> CodesOf(const Font& font, std::u16string_view text) {
    std::vector<u16> codes;
    for (const char16_t character : text) codes.push_back(font.CodeOf(character));
    return codes;
}

// The device point at a distance along and below the baseline, given in design units.
Point PointAt(const Font& font, Point origin, f64 along, f64 below) {
    const GlyphTransform& transform = font.Transform();
    return {origin.x + static_cast<i32>(std::lround(transform.m11 * along + transform.m21 * below)),
            origin.y + static_cast<i32>(std::lround(transform.m12 * along + transform.m22 * below))};
}

Rect BoxOf(const Font& font, Point origin, f64 length) {
    // The box starts at the origin and grows over four corners, since turned text may reach left
    // of it or above. Right and bottom are exclusive: corners from x 100 to 160 give 100 and 161.
    Rect box{origin.x, origin.y, origin.x, origin.y};
    for (const f64 along : {0.0, length}) {
        for (const i32 below : {-font.typeface.Ascent(), font.typeface.Descent()}) {
            const Point corner = PointAt(font, origin, along, below);
            box = {std::min(box.left, corner.x), std::min(box.top, corner.y), std::max(box.right, corner.x + 1),
                   std::max(box.bottom, corner.y + 1)};
        }
    }
    return box;
}

}  // namespace

TextRun::TextRun(Font& runFont, Point origin, std::u16string_view text)
    : TextRun(runFont, origin, CodesOf(runFont, text)) {}

TextRun::TextRun(Font& runFont, Point origin, std::vector<u16> runCodes) : font(runFont), codes(std::move(runCodes)) {
    f64 length = 0;
    for (const u16 code : codes) {
        glyphIds.push_back(font.GlyphIdOf(code));
        // Rounding the sum keeps errors from piling up. At 0.25 dots per unit, advances of 6 put
        // glyphs at 0, 2 and 3; rounded one by one they would reach 4.
        positions.push_back(PointAt(font, origin, length, 0));
        length += font.typeface.Advance(glyphIds.back());
    }
    end = PointAt(font, origin, length, 0);

    // The box takes in the whole cell of the last glyph, however narrow that glyph is.
    const f64 cellWidth = font.typeface.Advance(font.typeface.GlyphId(kCellCharacter));
    // With advances of 500, 500 and 250 and a cell of 600, the last glyph starts at 1000 and the
    // box runs to 1600, not 1250. Empty text gets a box one cell long.
    const f64 lastStart = codes.empty() ? 0 : length - font.typeface.Advance(glyphIds.back());
    params.rcText = BoxOf(font, origin, std::max(length, lastStart + cellWidth));
    params.pFont = &font;
    params.pBrush = &brush;
    params.pwCodes = codes.data();
    params.nCount = static_cast<i32>(codes.size());
    params.pPositions = positions.data();
    params.dwRop = Rop4Of(Rop3::PatternWhereSourceIsBlack);
    params.dwMix = MixOf(Rop2::CopyPen);
    params.pwGlyphIds = glyphIds.data();
}

FontInfo TextRun::Draw(Job& job) {
    const ScopedValue fresh(font.info, font.info);
    params.pTarget = &job.device.pageSurface;
    job.pdl.EmitTextOut(kHostArg, &params);
    // The answer is copied before `fresh` is destroyed, so it keeps what the module wrote during
    // the call.
    return font.info;
}

Point DrawString(Job& job, Font& font, Point origin, std::u16string_view text, ColorRef color) {
    TextRun run(font, origin, text);
    Brush brush(color);
    run.params.pBrush = &brush;
    run.Draw(job);
    return run.end;
}

i32 TextWidth(const Font& font, std::u16string_view text) {
    f64 length = 0;
    for (const char16_t character : text) length += font.typeface.Advance(font.typeface.GlyphId(character));
    // The hypotenuse is the baseline's scale at whatever angle: 0.3 and 0.4 make 0.5 dots per
    // unit.
    return static_cast<i32>(std::lround(length * std::hypot(font.Transform().m11, font.Transform().m12)));
}

}  // namespace pcl5e::standin
