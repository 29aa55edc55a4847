// Prints a run in one of the printer's own fonts.
#include <cmath>
#include <vector>

#include "host/device_fonts.h"
#include "module/pdl_pcl5e.h"
#include "pcl/pcl5e_printer.h"
#include "support/numbers.h"
#include "text/font_metrics.h"
#include "text/font_style.h"
#include "text/run_codes.h"
#include "text/text_clip.h"

namespace pcl5e {
namespace {

constexpr f64 kRadiansPerTenthDegree = 3.14159265 / 1800;

// A device font has no bitmaps to cut, so a glyph is printed whole when the centre of its cell is in the clip.
class CellFilter {
public:
    CellFilter(const FontInfo& font, i32 resolution, const Rect& clip) : m_clip(clip) {
        const f64 halfWidth = font.CellWidth() / 2.0;
        const f64 halfHeight = EmHeightDots(font, resolution) / 2.0;
        const f64 angle = font.nEscapement * kRadiansPerTenthDegree;
        m_centreX = halfWidth * std::cos(angle) - halfHeight * std::sin(angle);
        m_centreY = -halfWidth * std::sin(angle) - halfHeight * std::cos(angle);
    }

    bool Keeps(Point position) const {
        const i64 x = TruncateToI32(position.x + m_centreX);
        const i64 y = TruncateToI32(position.y + m_centreY);
        return position.x >= 0 && x + 1 >= m_clip.left && x - 1 <= m_clip.right && y + 1 >= m_clip.top &&
               y - 1 <= m_clip.bottom;
    }

private:
    Rect m_clip;
    f64 m_centreX;
    f64 m_centreY;
};

void PrintAt(CPcl5ePrinter& printer, std::span<const u16> codes, std::span<const Point> positions) {
    if (codes.empty()) return;
    printer.MoveCursor(positions.front().x, positions.front().y);
    printer.OutputTextAt(codes, positions);
}

void SendDeviceGlyphString(CApiHostDevice& device, CPcl5ePrinter& printer, const TextOutParams& run) {
    const std::optional<Rect> clip = GetTextClipRect(device, run);
    if (!clip) return PrintAt(printer, run.Codes(), run.Positions());

    const CellFilter filter(run.Font(), TextResolution(device), *clip);
    std::vector<u16> codes;
    std::vector<Point> positions;
    codes.reserve(run.Codes().size());
    positions.reserve(run.Codes().size());
    for (size_t i = 0; i < run.Codes().size(); ++i) {
        if (!filter.Keeps(run.Positions()[i])) continue;
        codes.push_back(run.Codes()[i]);
        positions.push_back(run.Positions()[i]);
    }
    PrintAt(printer, codes, positions);
}

}  // namespace

bool CPdlPcl5e::TextOutDeviceFont(const TextOutParams& run) {
    // The driver core is asked for the font's file once a device-font run; the resident font needs nothing of it.
    run.pFont->GetFontFile();
    FontInfo& font = run.Font();
    const std::optional<DeviceFontEntry> deviceFont = DeviceFontOf(*m_pHost, font.dwDeviceFont);
    if (!deviceFont) return false;

    FillOpaqueRect(run);
    if (StartsWithEnd(run)) return true;
    // The substitution list may make a face stand for the command font.
    if (IsCommandFont(*m_pHost, font)) {
        m_pPrinter->OutputText(run.Codes());
        return true;
    }

    font.bSpacingCode = deviceFont->spacing;
    BeginTextPaint(run);
    m_pPrinter->SelectDeviceFont(font, SelectionOf(*m_pHost, font, deviceFont->symbolSet));
    SendDeviceGlyphString(*m_pHost, *m_pPrinter, run);
    EndTextPaint(run);
    return true;
}

}  // namespace pcl5e
