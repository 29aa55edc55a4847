// Prints a run with the host's glyph bitmaps, each downloaded once into a soft font of that one size.
#include "module/pdl_pcl5e.h"
#include "pcl/pcl5e_printer.h"
#include "text/bitmap_font_format.h"
#include "text/font_metrics.h"
#include "text/glyphs.h"
#include "text/run_codes.h"
#include "text/soft_font_format.h"
#include "text/text_clip.h"

namespace pcl5e {
namespace {

// Its x and y resolution follow the segment's head.
constexpr size_t kResolutionSegmentSize = kSegmentHeadSize + 2 * sizeof(u16);

struct RunSize {
    u64 bytes = 0;  // of every glyph, uncompressed
    bool fitsSoftFont = true;
};

// A glyph that the host lacks, or gives without a record of its bitmap, has no size to count. It is passed over here
// as it is when the characters are made, so that the rest of the run still prints.
RunSize MeasureRun(CApiHostDevice& device, const TextOutParams& run) {
    const RunGlyphs glyphs(device, run.Font(), RunGlyphs::Use::Measure);
    RunSize size;
    for (const u16 code : run.Codes()) {
        const std::optional<ScaledGlyph> glyph = glyphs.Find(code);
        if (!glyph) continue;
        size.bytes += GetBitmapBufferSize(glyph->size) + kBitmapDescriptorSize;
        size.fitsSoftFont = size.fitsSoftFont && FitsBitmapCharacter(glyph->offset, glyph->size);
    }
    return size;
}

// Asked of the font as the host gives it, before the download marks it for bitmaps: room is made for the whole run,
// and for a header unless that font is in the printer.
void ReserveMemory(CPcl5ePrinter& printer, const TextOutParams& run, u64 glyphBytes) {
    if (printer.CountGlyphsToDownload(run.Font(), run.Codes()) == 0) return;
    const u64 headerBytes = printer.QueryFont(run.Font()) ? 0 : kBitmapFontHeaderSize;
    printer.ReserveFontMemory(headerBytes + glyphBytes);
}

// The descriptor, the resolution segment and the null segment, each in a write of its own.
void DownloadHeader(CApiHostDevice& device, CPcl5ePrinter& printer, const FontInfo& font) {
    const std::vector<u8> header = BuildBitmapFontHeader(font, static_cast<u16>(TextResolution(device)));
    const std::span<const u8> bytes = header;
    printer.BeginFontDownload(font, kBitmapFontHeaderSize);
    printer.SendFontData(bytes.first(kFontDescriptorSize));
    printer.SendFontData(bytes.subspan(kFontDescriptorSize, kResolutionSegmentSize));
    printer.SendFontData(bytes.subspan(kFontDescriptorSize + kResolutionSegmentSize));
    printer.EndFontDownload();
}

void DownloadCharacters(CApiHostDevice& device, CPcl5ePrinter& printer, const FontInfo& font,
                        std::span<const MissingGlyph> missing) {
    const RunGlyphs glyphs(device, font, RunGlyphs::Use::Print);
    std::vector<u8> bits;
    std::vector<u8> character;
    printer.SelectSoftFont(font);
    for (const MissingGlyph& wanted : missing) {
        // The run may have been measured with its glyphs turned the other way, and the host may draw this turn larger.
        const std::optional<ScaledGlyph> glyph = glyphs.Find(wanted.code);
        if (!glyph || !FitsBitmapCharacter(glyph->offset, glyph->size)) continue;
        glyph->GetBits(bits);
        BuildBitmapCharacter(glyph->offset, glyph->size, bits, character);
        DownloadBitmapCharacter(printer, wanted.code, character);
    }
    printer.EndGlyphDownload();
}

}  // namespace

void CPdlPcl5e::TextOutBitmapFont(const TextOutParams& run, bool continuesRun) {
    if (!continuesRun && StartsWithEnd(run) && !run.Font().UsesGlyphIndices()) return;
    if (ClipsText(*m_pHost) && ClassifyGlyphRunClip(*m_pHost, run) == RunClip::Partly) return TextOutAsGraphics(run);

    const RunSize size = MeasureRun(*m_pHost, run);
    if (!size.fitsSoftFont) return TextOutAsGraphics(run);
    ReserveMemory(*m_pPrinter, run, size.bytes);
    PrintInPiecesThatFitAFont(run, [this, continuesRun](const TextOutParams& piece, bool laterPiece) {
        DownloadBitmapFontAndPrint(piece, continuesRun || laterPiece);
    });
}

void CPdlPcl5e::DownloadBitmapFontAndPrint(const TextOutParams& run, bool continuesRun) {
    FillOpaqueRect(run);
    FontInfo& font = run.Font();
    CPcl5ePrinter::SetFontScalingMode(font, true);
    const std::vector<MissingGlyph> missing = m_pPrinter->GetMissingGlyphsWithIndex(font, run.Codes());
    if (!missing.empty()) {
        if (!m_pPrinter->QueryFont(font)) DownloadHeader(*m_pHost, *m_pPrinter, font);
        DownloadCharacters(*m_pHost, *m_pPrinter, font, missing);
    }
    PrintWithSoftFont(run, continuesRun);
}

}  // namespace pcl5e
