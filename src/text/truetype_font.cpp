// Prints a run with its TrueType outlines, each downloaded once into a soft font that serves every size.
#include "host/text_params.h"
#include "module/pdl_pcl5e.h"
#include "pcl/pcl5e_printer.h"
#include "text/run_codes.h"
#include "text/truetype_characters.h"
#include "text/truetype_header.h"

namespace pcl5e {
namespace {

// What the printer lacks for a run.
struct TrueTypeDownload {
    bool sendsHeader;
    // A run of no glyph indices stands for glyph index 0 while the printer lacks that glyph. The host gives it no id,
    // so no character goes, but the font is selected as for one and its header is then known to be in the printer.
    bool standsForGlyphZero;
    std::vector<SentTrueTypeTable> tables;  // of the header, when it is sent
    TrueTypeCharacters characters;
};

// Only for glyphs still to be sent, each reckoned at the size of the run's largest, and the header of a font that the
// printer lacks. Character 0, which ends a text, does not count, so a run that lacks only that asks for no room and
// the fonts in the printer stay. A run without glyph ids that lacks a glyph goes as bitmaps, which make their own room.
void ReserveMemory(CPcl5ePrinter& printer, const TextOutParams& run, CApiHostGlyphSet& glyphSet) {
    const FontInfo& font = run.Font();
    const u64 count = printer.CountGlyphsToDownload(font, run.Codes());
    if (count == 0 || !run.pwGlyphIds) return;
    const u64 headerSize = printer.QueryFont(font) ? 0 : CPdlPcl5e::GetTrueTypeHeaderSize(FindSentTables(glyphSet));
    printer.ReserveFontMemory(headerSize + count * glyphSet.GetMaxGlyphSize(run.pwGlyphIds, run.nCount));
}

// Nothing when the printer cannot take all of it.
std::optional<TrueTypeDownload> PrepareDownload(CPcl5ePrinter& printer, const TextOutParams& run,
                                                CApiHostGlyphSet& glyphSet, CApiHostFontFile* file) {
    const FontInfo& font = run.Font();
    TrueTypeDownload download{false, false, {}, {glyphSet, file}};
    const std::vector<MissingGlyph> missing = printer.GetMissingGlyphsWithIndex(font, run.Codes());
    // Without glyph ids, only a font that the printer holds whole can print the run.
    if (!missing.empty() && !run.pwGlyphIds) return std::nullopt;
    for (const MissingGlyph& glyph : missing) {
        if (!download.characters.Add(glyph.code, run.GlyphIds()[glyph.index])) return std::nullopt;
    }
    constexpr u16 kGlyphIndexZero[] = {0};
    download.standsForGlyphZero =
        run.Codes().empty() && font.UsesGlyphIndices() && printer.CountGlyphsToDownload(font, kGlyphIndexZero) != 0;
    download.sendsHeader = !printer.QueryFont(font);
    if (download.sendsHeader) download.tables = FindSentTables(glyphSet);
    return download;
}

void Send(CPcl5ePrinter& printer, const TextOutParams& run, CApiHostGlyphSet& glyphSet, CApiHostFontFile* file,
          const TrueTypeDownload& download) {
    const FontInfo& font = run.Font();
    if (download.sendsHeader) {
        printer.BeginFontDownload(font, static_cast<u32>(CPdlPcl5e::GetTrueTypeHeaderSize(download.tables)));
        SendTrueTypeHeader(printer, font, file, glyphSet.GetSfntVersion(), download.tables);
    }
    if (download.characters.IsEmpty() && !download.standsForGlyphZero) return;
    printer.SelectSoftFont(font);
    download.characters.Download(printer);
    printer.EndGlyphDownload();
}

}  // namespace

void CPdlPcl5e::TextOutTrueTypeFont(const TextOutParams& run) {
    CApiHostGlyphSet* glyphSet = run.pFont->GetGlyphSet();
    if (!glyphSet) return;
    FillOpaqueRect(run);
    // Character 0 ends a text, but glyph index 0 is a glyph like any other. A run of no glyph indices at all still
    // gets its font's header, once.
    if (run.IsEmpty() && !run.Font().UsesGlyphIndices()) return;

    CApiHostFontFile* file = run.pFont->GetFontFile();
    CPcl5ePrinter::SetFontScalingMode(run.Font(), false);
    ReserveMemory(*m_pPrinter, run, *glyphSet);
    // The background is down already, and a second coat would undo one that inverts.
    TextOutParams withoutBackground = run;
    withoutBackground.prcOpaque = nullptr;
    PrintInPiecesThatFitAFont(withoutBackground, [&](const TextOutParams& piece, bool continuesRun) {
        const std::optional<TrueTypeDownload> download = PrepareDownload(*m_pPrinter, piece, *glyphSet, file);
        if (!download) return TextOutBitmapFont(piece, continuesRun);
        Send(*m_pPrinter, piece, *glyphSet, file, *download);
        PrintWithSoftFont(piece, continuesRun);
    });
}

}  // namespace pcl5e
