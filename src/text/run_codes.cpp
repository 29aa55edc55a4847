// Cuts a run that no one soft font could print into pieces that each can.
#include "text/run_codes.h"

#include <algorithm>
#include <bitset>

#include "pcl/download_font.h"

namespace pcl5e {

bool NeedsMoreCodesThanAFontHolds(const TextOutParams& run) {
    const std::span<const u16> codes = run.Codes();
    const size_t capacity = CDownloadFont::CodeCapacity(run.Font().UsesGlyphIndices());
    if (codes.size() <= capacity) return false;

    std::bitset<UINT16_MAX + 1> seen;
    size_t distinct = 0;
    for (const u16 code : codes) {
        if (seen[code]) continue;
        seen[code] = true;
        if (++distinct > capacity) return true;
    }
    return false;
}

TextOutParams PieceOf(const TextOutParams& run, size_t first) {
    TextOutParams piece = run;
    piece.nCount = static_cast<i32>(std::min(run.Codes().size() - first, kCodesPerPiece));
    if (first == 0) return piece;
    piece.pwCodes += first;
    piece.pPositions += first;
    if (piece.pwGlyphIds) piece.pwGlyphIds += first;
    piece.prcOpaque = nullptr;
    return piece;
}

}  // namespace pcl5e
