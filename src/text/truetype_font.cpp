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
    std::vector<u8> header;  // empty when the printer has it
    TrueTypeCharacters characters;
};

// Nothing when the printer cannot take all of it.
std::optional<TrueTypeDownload> PrepareDownload(CPcl5ePrinter& printer, const TextOutParams& run,
                                                CApiHostGlyphSet& glyphSet) {
    CApiHostFontFile* file = run.pFont->GetFontFile();
    const FontInfo& font = run.Font();
    TrueTypeDownload download{{}, {glyphSet, file}};
    for (const MissingGlyph& glyph : printer.GetMissingGlyphsWithIndex(font, run.Codes())) {
        if (!download.characters.Add(glyph.code, run.GlyphIds()[glyph.index])) return std::nullopt;
    }
    if (printer.QueryFont(font)) return download;

    std::optional<std::vector<u8>> header = BuildTrueTypeHeader(font, glyphSet, file);
    if (!header) return std::nullopt;
    download.header = std::move(*header);
    return download;
}

// Every missing glyph is reckoned at the size of the run's largest.
u64 EstimateMemory(CPcl5ePrinter& printer, const TextOutParams& run, CApiHostGlyphSet& glyphSet) {
    const u64 count = printer.CountGlyphsToDownload(run.Font(), run.Codes());
    return count * glyphSet.GetMaxGlyphSize(run.pwGlyphIds, run.nCount);
}

// Room may be made by deleting this very font. The run then needs more than was prepared, and may turn out too much.
bool MakeRoomAndSend(CPcl5ePrinter& printer, const TextOutParams& run, CApiHostGlyphSet& glyphSet,
                     TrueTypeDownload download) {
    const FontInfo& font = run.Font();
    printer.ReserveFontMemory(download.header.size() + EstimateMemory(printer, run, glyphSet));
    if (download.header.empty() && !printer.QueryFont(font)) {
        std::optional<TrueTypeDownload> whole = PrepareDownload(printer, run, glyphSet);
        if (!whole) return false;
        download = std::move(*whole);
    }

    if (!download.header.empty()) {
        printer.BeginFontDownload(font, static_cast<u32>(download.header.size()));
        printer.SendFontData(download.header);
    }
    printer.SelectSoftFont(font);
    download.characters.Download(printer);
    printer.EndGlyphDownload();
    return true;
}

}  // namespace

bool CPdlPcl5e::TextOutTrueTypeFont(const TextOutParams& run) {
    // Character 0 ends a text, but glyph index 0 is a glyph like any other.
    const bool isEmpty = run.Font().UsesGlyphIndices() ? run.Codes().empty() : run.IsEmpty();
    if (!isEmpty && !run.pwGlyphIds) return false;
    CApiHostGlyphSet* glyphSet = run.pFont->GetGlyphSet();
    if (!glyphSet) return true;
    if (isEmpty) {
        FillOpaqueRect(run);
        return true;
    }

    CPcl5ePrinter::SetFontScalingMode(run.Font(), false);
    std::optional<TrueTypeDownload> download = PrepareDownload(*m_pPrinter, run, *glyphSet);
    if (!download) return false;
    FillOpaqueRect(run);
    if (!download->characters.IsEmpty() && !MakeRoomAndSend(*m_pPrinter, run, *glyphSet, std::move(*download))) {
        return false;
    }
    PrintWithSoftFont(run);
    return true;
}

}  // namespace pcl5e
