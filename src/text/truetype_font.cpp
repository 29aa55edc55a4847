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

void Send(CPcl5ePrinter& printer, const FontInfo& font, const TrueTypeDownload& download) {
    if (!download.header.empty()) {
        printer.BeginFontDownload(font, static_cast<u32>(download.header.size()));
        printer.SendFontData(download.header);
    }
    printer.SelectSoftFont(font);
    download.characters.Download(printer);
    printer.EndGlyphDownload();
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

    FontInfo& font = run.Font();
    const u32 hostFlags = font.dwFontFlags;
    CPcl5ePrinter::SetFontScalingMode(font, false);
    std::optional<TrueTypeDownload> download = PrepareDownload(*m_pPrinter, run, *glyphSet);
    if (download) FillOpaqueRect(run);
    if (download && !download->characters.IsEmpty()) {
        m_pPrinter->ReserveFontMemory(download->header.size() + EstimateMemory(*m_pPrinter, run, *glyphSet));
        // The room may have been made by deleting this very font.
        if (download->header.empty() && !m_pPrinter->QueryFont(font)) {
            download = PrepareDownload(*m_pPrinter, run, *glyphSet);
        }
        if (download) Send(*m_pPrinter, font, *download);
    }
    if (!download) {
        font.dwFontFlags = hostFlags;
        return false;
    }
    PrintWithSoftFont(run);
    return true;
}

}  // namespace pcl5e
