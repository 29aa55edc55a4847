// Prints character codes in the selected font, as PCL text.
#include <cstdlib>

#include "host/device_fonts.h"
#include "pcl/pcl5e_printer.h"
#include "platform/code_pages.h"
#include "support/bits.h"

namespace pcl5e {
namespace {

// The one device font that is never turned.
constexpr u32 kUprightDeviceFont = 81;

bool IsTurnedDeviceFont(const FontDescription& font) {
    return font.isDeviceFont && font.deviceFont != 0 && font.deviceFont != kUprightDeviceFont && font.escapement != 0;
}

// The print direction that turns a Japanese device font, which labels cannot print; 0 for any other angle.
u16 PrintDirectionOf(i32 escapement) {
    switch (escapement / 10) {
        case 90: return 90;
        case -90: return 270;
        case 180:
        case -180: return 180;
        default: return 0;
    }
}

bool IsVerticalDeviceFont(CApiHostDevice* device, u32 number) {
    const std::optional<DeviceFontEntry> font = device ? DeviceFontOf(*device, number) : std::nullopt;
    return font && IsVerticalFace(font->faceName);
}

// A document's text must not begin a command, nor in PCL eject the page; inside a label a form feed ejects nothing.
GlyphCodeBytes PrintableBytes(const CDownloadFont& font, u16 code, bool asLabel) {
    GlyphCodeBytes bytes = CBasePrinter::GetGlyphCodeBytes(&font, code);
    const bool ejects = !asLabel && !font.m_Description.usesGlyphIndices && bytes.bytes[0] == '\f';
    if (ejects || bytes.bytes[0] == '\x1B') bytes.bytes[0] = ' ';
    return bytes;
}

}  // namespace

void CPcl5ePrinter::OutputTextAt(std::span<const u16> codes, std::span<const Point> positions) {
    if (!m_pSelectedFont) return;
    const FontDescription& font = m_pSelectedFont->m_Description;

    TextLayout layout;
    if (font.isDeviceFont && font.charSet == CharSet::ShiftJis) {
        layout = {IsVerticalDeviceFont(m_pHost, font.deviceFont), PrintDirectionOf(font.escapement),
                  font.escapement != 0};
    }
    const bool asLabels = IsTurnedDeviceFont(font) && !layout.vertical && layout.direction == 0;
    if (asLabels) {
        GLResetInputWindow();
        GLSelectFillFromPattern();
    }

    for (size_t i = 0; i < codes.size(); ++i) {
        const GlyphCodeBytes bytes = PrintableBytes(*m_pSelectedFont, codes[i], asLabels);
        if (asLabels) {
            if (i > 0) GLMoveToLabel(positions[i]);
            GLCharacterLabel(bytes.View());
        } else {
            if (i > 0) MoveCursor(positions[i].x, positions[i].y);
            PutCharacter(bytes.View(), layout);
            // A character of a bitmap font has no width. Any other moves the cursor along the print direction, so
            // that the next one needs that coordinate even when it is the same.
            i32& advanced = layout.direction % 180 == 0 ? m_Page.cursor.x : m_Page.cursor.y;
            if (!font.isBitmapDownload) advanced = kUnset;
        }
    }
    ForgetCursor();
}

void CPcl5ePrinter::PutCharacter(std::string_view bytes, const TextLayout& layout) {
    // The vertical text path stays in force, and would turn the two-byte characters of every later font as well.
    if (layout.vertical || (m_Job.bVerticalText && bytes.size() == 2)) {
        SetTextPath(layout.vertical ? TextPath::Vertical : TextPath::Horizontal);
        m_Job.bVerticalText = layout.vertical;
    }
    if (layout.direction != 0) SetPrintDirection(layout.direction);
    PutText(bytes);
    // Positions are given in the page's own direction.
    if (layout.turned) SetPrintDirection(0);
}

void CPcl5ePrinter::PutText(std::string_view bytes) {
    PrepareForBulkData();
    if (!bytes.empty()) WriteDirect(bytes);
}

void CPcl5ePrinter::OutputText(std::span<const u16> codes) {
    std::string text;
    for (const u16 code : codes) {
        const GlyphCodeBytes bytes = GetGlyphCodeBytes(m_pSelectedFont, code);
        text += bytes.View();
        if (bytes.count == 0) text += {static_cast<char>(HighByte(code)), static_cast<char>(LowByte(code))};
    }
    if (m_pSelectedFont && IsTurnedDeviceFont(m_pSelectedFont->m_Description)) {
        GLTextLabel(text);
    } else {
        PutText(text);
    }
    ForgetCursor();
}

void CPcl5ePrinter::OutputWideText(std::span<const u16> codes) {
    PutText(platform::ToMultiByte(std::u16string(codes.begin(), codes.end()), platform::kOemCodePage));
    ForgetCursor();
}

}  // namespace pcl5e
