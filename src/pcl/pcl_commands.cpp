// The PCL 5e commands for the page, text, raster and fills.
#include "pcl/pcl5e_printer.h"
#include "support/numbers.h"

namespace pcl5e {

void CPcl5ePrinter::SetCopies(u16 copies) {
    PutEscapeIfChanged(m_Job.nCopies, "&l#X", copies);
}

void CPcl5ePrinter::SetDuplex(PclDuplex mode) {
    PutEscapeIfChanged(m_Job.nDuplex, "&l#S", mode);
}

void CPcl5ePrinter::RememberDuplex(PclDuplex mode) {
    Update(m_Job.nDuplex, mode);
}

void CPcl5ePrinter::SetUnitOfMeasure(u16 unitsPerInch) {
    if (PutEscapeIfChanged(m_Page.nUnit, "&u#D", unitsPerInch)) ForgetCursor();
}

void CPcl5ePrinter::SetPaperSource(u8 source) {
    if (PutEscapeIfChanged(m_Page.nPaperSource, "&l#H", source)) ForgetCursor();
}

void CPcl5ePrinter::SetOrientation(PclOrientation orientation) {
    if (PutEscapeIfChanged(m_Page.nOrientation, "&l#O", orientation)) ForgetCursor();
}

void CPcl5ePrinter::SetPrintDirection(u16 degrees) {
    PutEscapeIfChanged(m_Page.nPrintDirection, "&a#P", degrees);
}

void CPcl5ePrinter::SetPictureFrameAnchor() {
    PutEscape("*c#T", 0);
}

void CPcl5ePrinter::SetPictureFrameWidth(i32 decipoints) {
    PutEscapeIfChanged(m_Page.nFrameWidth, "*c#X", decipoints);
}

void CPcl5ePrinter::SetPictureFrameHeight(i32 decipoints) {
    PutEscapeIfChanged(m_Page.nFrameHeight, "*c#Y", decipoints);
}

void CPcl5ePrinter::MoveCursor(i32 x, i32 y) {
    if (m_Page.bCursorStretched) ForgetCursor();
    if (!m_bGLMode) {
        PutEscapeIfChanged(m_Page.cursor.x, "*p#X", x);
        PutEscapeIfChanged(m_Page.cursor.y, "*p#Y", y);
        return;
    }
    const bool newX = Update(m_Page.cursor.x, x) && x != kUnset;
    const bool newY = Update(m_Page.cursor.y, y) && y != kUnset;
    if (newX || newY) GLCommand("PA", x, y);
}

void CPcl5ePrinter::SetTextPath(TextPath path) {
    PutEscapeIfChanged(m_Page.nTextPath, "&c#T", path);
}

// The value packs the symbol set's id as number * 32 + letter - 64. It never joins a group.
void CPcl5ePrinter::SelectSymbolSet(u16 value) {
    // A soft font's character set stands in for the value, and that of OEM fonts gives a letter that ends no escape.
    const auto letter = static_cast<char>(value % 32 + 64);
    if (letter == '_') return;
    EndEscape();
    EnterPCLMode();
    PutEscPrefix('(');
    PutNumber(value / 32);
    PutByte(letter);
    FlushBuffer();
}

void CPcl5ePrinter::SetRasterResolution(u16 dpi) {
    PutEscapeIfChanged(m_Page.nRasterRes, "*t#R", dpi);
}

void CPcl5ePrinter::SetRasterPresentation(RasterPresentation presentation) {
    PutEscapeIfChanged(m_Page.nRasterPresentation, "*r#F", presentation);
}

void CPcl5ePrinter::SetRasterHeight(i32 rows) {
    PutEscapeIfChanged(m_Page.nRasterHeight, "*r#T", rows);
}

void CPcl5ePrinter::SetRasterWidth(i32 dots) {
    PutEscapeIfChanged(m_Page.nRasterWidth, "*r#S", dots);
}

void CPcl5ePrinter::StartRaster(RasterStart start) {
    PutEscape("*r#A", start);
}

void CPcl5ePrinter::SetCompressionMode(Compression mode) {
    PutEscapeIfChanged(m_Page.nCompression, "*b#M", mode);
}

void CPcl5ePrinter::TransferRasterRow(std::span<const u8> data) {
    PutEscape("*b#W", data.size());
    EndEscape();
    WriteDirect(data);
}

// ESC*rC also resets the printer's compression mode, and leaves its cursor below the raster.
void CPcl5ePrinter::EndRaster() {
    PutEscape("*rC");
    Update(m_Page.nCompression, Compression::Unencoded);
    if (m_Page.nRasterHeight != kUnset && m_Page.cursor.y != kUnset) {
        m_Page.cursor.y = ClampToI32(i64{m_Page.cursor.y} + static_cast<i16>(m_Page.nRasterHeight));
    }
}

void CPcl5ePrinter::SetSourceTransparency(Transparency mode) {
    PutEscapeIfChanged(m_Page.nSrcTransparency, "*v#N", mode);
}

void CPcl5ePrinter::SetPatternTransparency(Transparency mode) {
    PutEscapeIfChanged(m_Page.nPatTransparency, "*v#O", mode);
}

void CPcl5ePrinter::SetLogicalOperation(Rop3 rop) {
    PutEscapeIfChanged(m_Page.nRop, "*l#O", rop);
}

void CPcl5ePrinter::SetPixelPlacement(PixelPlacement placement) {
    PutEscapeIfChanged(m_Page.nPixelPlacement, "*l#R", placement);
}

void CPcl5ePrinter::SetPatternReference(PatternReference reference) {
    PutEscapeIfChanged(m_Page.nPatternRef, "*p#R", reference);
}

void CPcl5ePrinter::SetRectWidth(i32 dots) {
    PutEscapeIfChanged(m_Page.nRectWidth, "*c#A", dots);
}

void CPcl5ePrinter::SetRectHeight(i32 dots) {
    PutEscapeIfChanged(m_Page.nRectHeight, "*c#B", dots);
}

void CPcl5ePrinter::FillRectangle(PatternType type) {
    if (type != PatternType::Black && type != PatternType::White) {
        PutEscapeIfChanged(m_Page.nAreaFillId, "*c#G", GetPrinterPatternID(m_Page.nCurPattern));
    }
    PutEscape("*c#P", type);
}

void CPcl5ePrinter::SelectPattern(PatternType type) {
    const u16 id = GetPrinterPatternID(m_Page.nCurPattern);
    m_Page.nSelPatternPrinterId = id;
    const bool newType = Update(m_Page.nPatternType, type);
    const bool newId = Update(m_Page.nSelPatternId, id);
    if (!newType && !newId && m_Page.nAreaFillId != kUnset) return;
    m_Page.nAreaFillId = id;
    PutEscape("*c#G", id);
    PutEscape("*v#T", type);
}

void CPcl5ePrinter::DefinePattern(const PatternFormat& format, std::span<const u8> rows) {
    BeginPattern({m_Page.nCurPattern, format});
    AddPatternChunk(rows);
    EndPattern();
}

u16 CPcl5ePrinter::GetPrinterPatternID(u16 logicalId) {
    return logicalId < kFirstUserPatternId ? logicalId : GetPatternPrinterId(logicalId);
}

}  // namespace pcl5e
