// Prints a run with its TrueType outlines, each downloaded once into a soft font that serves every size.
#include "host/text_params.h"
#include "module/pdl_pcl5e.h"
#include "pcl/pcl5e_printer.h"
#include "text/truetype_characters.h"
#include "text/truetype_header.h"

namespace pcl5e {
namespace {

// What the printer lacks for a run.
struct TrueTypeDownload {
    bool sendsHeader;
    std::vector<SentTrueTypeTable> tables;  // of the header, when it is sent
    TrueTypeCharacters characters;

    u64 HeaderSize() const { return sendsHeader ? CPdlPcl5e::GetTrueTypeHeaderSize(tables) : 0; }
};

// Nothing when the printer cannot take all of it.
std::optional<TrueTypeDownload> PrepareDownload(CPcl5ePrinter& printer, const TextOutParams& run,
                                                CApiHostGlyphSet& glyphSet) {
    const FontInfo& font = run.Font();
    TrueTypeDownload download{false, {}, {glyphSet, run.pFont->GetFontFile()}};
    const std::vector<MissingGlyph> missing = printer.GetMissingGlyphsWithIndex(font, run.Codes());
    // Without glyph ids, only a font that the printer holds whole can print the run.
    if (!missing.empty() && !run.pwGlyphIds) return std::nullopt;
    for (const MissingGlyph& glyph : missing) {
        if (!download.characters.Add(glyph.code, run.GlyphIds()[glyph.index])) return std::nullopt;
    }
    download.sendsHeader = !printer.QueryFont(font);
    if (download.sendsHeader) download.tables = FindSentTables(glyphSet);
    return download;
}

// Only for glyphs still to be sent, each reckoned at the size of the run's largest. Character 0, which ends a text,
// does not count, so a run that lacks only that asks for no room and the fonts in the printer stay.
void ReserveMemory(CPcl5ePrinter& printer, const TextOutParams& run, CApiHostGlyphSet& glyphSet, u64 headerSize) {
    const u64 count = printer.CountGlyphsToDownload(run.Font(), run.Codes());
    if (count == 0) return;
    printer.ReserveFontMemory(headerSize + count * glyphSet.GetMaxGlyphSize(run.pwGlyphIds, run.nCount));
}

// Room may be made by deleting this very font. The run then needs more than was prepared, and may turn out too much.
bool MakeRoomAndSend(CPcl5ePrinter& printer, const TextOutParams& run, CApiHostGlyphSet& glyphSet,
                     TrueTypeDownload download) {
    const FontInfo& font = run.Font();
    ReserveMemory(printer, run, glyphSet, download.HeaderSize());
    if (!download.sendsHeader && !printer.QueryFont(font)) {
        std::optional<TrueTypeDownload> whole = PrepareDownload(printer, run, glyphSet);
        if (!whole) return false;
        download = std::move(*whole);
    }

    if (download.sendsHeader) {
        printer.BeginFontDownload(font, static_cast<u32>(download.HeaderSize()));
        SendTrueTypeHeader(printer, font, run.pFont->GetFontFile(), glyphSet.GetSfntVersion(), download.tables);
    }
    if (download.characters.IsEmpty()) return true;
    printer.SelectSoftFont(font);
    download.characters.Download(printer);
    printer.EndGlyphDownload();
    return true;
}

}  // namespace

bool CPdlPcl5e::TextOutTrueTypeFont(const TextOutParams& run) {
    CApiHostGlyphSet* glyphSet = run.pFont->GetGlyphSet();
    if (!glyphSet) return true;
    // Character 0 ends a text, but glyph index 0 is a glyph like any other. A run of no glyph indices at all still
    // gets its font's header.
    if (run.IsEmpty() && !run.Font().UsesGlyphIndices()) {
        FillOpaqueRect(run);
        return true;
    }

    CPcl5ePrinter::SetFontScalingMode(run.Font(), false);
    std::optional<TrueTypeDownload> download = PrepareDownload(*m_pPrinter, run, *glyphSet);
    if (!download) return false;
    FillOpaqueRect(run);
    if (!MakeRoomAndSend(*m_pPrinter, run, *glyphSet, std::move(*download))) {
        // The background is down already, and a second coat would undo one that inverts.
        TextOutParams withoutBackground = run;
        withoutBackground.prcOpaque = nullptr;
        TextOutBitmapFont(withoutBackground);
        return true;
    }
    PrintWithSoftFont(run);
    return true;
}

}  // namespace pcl5e
