// The printer reset, the ends of a page, and what each makes the writer forget.
#include "pcl/pcl5e_printer.h"
#include "pcl/verbaline.h"
#include "support/numbers.h"

namespace pcl5e {

void CPcl5ePrinter::ResetPrinter() {
    EndGLCommand();
    EndEscape();
    PutByte('\x1B');
    PutByte('E');
    FlushBuffer();
    InvalidateState();
    m_bGLMode = false;
}

void CPcl5ePrinter::InvalidateState() {
    InvalidateJobState();
    InvalidatePageState();
}

void CPcl5ePrinter::InvalidateJobState() {
    m_Job = {};
}

void CPcl5ePrinter::InvalidatePageState() {
    m_Page = {};
    m_GL = {};
    m_LastPageSetup = {};
    ForgetCurrentFonts();
}

void CPcl5ePrinter::EndPage(const std::optional<PageComments>& comments) {
    EnterPCLMode();
    EndEscape();
    EjectSheet(comments);
}

void CPcl5ePrinter::EndBlankPage(const std::optional<PageComments>& comments) {
    EnterPCLMode();
    EndEscape();
    PutWhiteDot("\x1B*r0A");
    m_Page.nRasterHeight = m_Page.nRasterWidth = kUnset;
    EjectSheet(comments);
}

// A blank side that the printer skipped would put every later side of a manual-duplex job on the wrong sheet.
void CPcl5ePrinter::MarkBlankPage(bool manualDuplex) {
    EnterPCLMode();
    EndEscape();
    if (manualDuplex) {
        PutString("\x1B*p500x500Y");
        PutWhiteDot("\x1B*r1A");
    }
    ForgetCursor();
    m_Page.nRasterHeight = m_Page.nRasterWidth = kUnset;
}

// A raster of one dot without ink, which makes the page count as printed on.
void CPcl5ePrinter::PutWhiteDot(std::string_view startRaster) {
    PutString("\x1B*r1s1T");
    PutString(startRaster);
    PutString("\x1B*b1W");
    PutByte(0);
    PutString("\x1B*rC");
    FlushBuffer();
}

void CPcl5ePrinter::EjectSheet(const std::optional<PageComments>& comments) {
    if (comments) {
        FlushBuffer();
        WriteDirect(VerbalineComment({"PaperSize=", comments->paperName}));
        WriteDirect(VerbalineComment({"Page=", Decimal(comments->color), ",", Decimal(comments->copies)}));
    }
    PutByte('\f');
    FlushBuffer();
    ForgetCursor();
    ForgetPrinterPatternIds();
}

}  // namespace pcl5e
