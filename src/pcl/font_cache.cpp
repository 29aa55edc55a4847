// The font cache: each font is downloaded once, and the least recently used make room for new ones.
#include <algorithm>

#include "pcl/base_printer.h"
#include "pcl/least_recently_used.h"

namespace pcl5e {
namespace {

// FindOrAddFont looks a font up or makes an entry with a free font number, then stamps it as just
// used. Downloads add their bytes to the open font and to m_nMemoryUsed, a total shared with the
// pattern cache, and MakeRoom evicts by stamp until the total fits the budget. Removing an entry
// destroys it, so a reference taken earlier may be dead after a call that can evict.
constexpr size_t kFontsBeforeEviction = 256;
constexpr u64 kMemoryReserve = 20000;

// Each distinct code counts once. Marking 0 as seen beforehand leaves it out when countZero is
// false: of 5, 5, 0 and 9, with 9 downloaded, only 5 counts.
size_t CountMissingGlyphs(const CDownloadFont& entry, std::span<const u16> codes, bool countZero) {
    std::bitset<UINT16_MAX + 1> seen;
    seen[0] = !countZero;
    size_t count = 0;
    for (const u16 code : codes) {
        if (!seen[code] && !entry.IsGlyphDownloaded(code)) ++count;
        seen[code] = true;
    }
    return count;
}

}  // namespace

CDownloadFont& CBasePrinter::FindOrAddFont(const FontInfo& font) {
    const u32 key = GetFontHash(font);
    CDownloadFont* entry = FindFont(key, font);
    if (entry) {
        entry->m_Description.CopyFrom(font);
    } else {
        entry = &AddFont(key, font);
    }
    entry->m_nStamp = m_nFontClock++;
    m_pLastFont = entry;
    return *entry;
}

CDownloadFont* CBasePrinter::FindFont(u32 key, const FontInfo& font) {
    if (m_pLastFont && IsSameFont(*m_pLastFont, key, font)) return m_pLastFont;
    for (const auto& entry : m_Fonts) {
        if (IsSameFont(*entry, key, font)) return entry.get();
    }
    return nullptr;
}

CDownloadFont& CBasePrinter::AddFont(u32 key, const FontInfo& font) {
    // The 257th entry is still added freely. From then on each new font first tries to evict one,
    // and is added even when nothing can go.
    if (m_Fonts.size() > kFontsBeforeEviction) EvictFont();
    // Entries that hold no bytes are not evicted, so in the end they could take every id.
    if (m_Fonts.size() == CDownloadFont::kFontIdCount) {
        RemoveFont(*LeastRecentlyUsed(m_Fonts, [this](const CDownloadFont& f) { return &f != m_pDownloadFont; }));
    }

    FontDescription description;
    description.CopyFrom(font);
    CDownloadFont& entry = m_Fonts.InsertAt();
    entry.m_Description = std::move(description);
    entry.m_dwKey = key;
    entry.m_bInPrinter = font.IsDeviceFont();
    // Numbers are handed out in turn and wrap to 0. The loop ends because the removal above leaves
    // at least one number free.
    do {
        entry.m_nFontNumber = m_nNextFontNumber;
        m_nNextFontNumber = static_cast<u16>((m_nNextFontNumber + 1) % CDownloadFont::kFontIdCount);
    } while (m_FontNumbersTaken[entry.m_nFontNumber]);
    m_FontNumbersTaken[entry.m_nFontNumber] = true;
    return entry;
}

void CBasePrinter::RemoveFont(const CDownloadFont& entry) {
    // DeleteFont and the comparisons below need the entry alive, so Remove, which destroys it,
    // comes last.
    DeleteFont(entry);
    m_nMemoryUsed -= entry.m_nBytes;
    m_FontNumbersTaken[entry.m_nFontNumber] = false;
    if (m_pSelectedFont == &entry) m_pSelectedFont = nullptr;
    if (m_pDownloadFont == &entry) m_pDownloadFont = nullptr;
    m_pLastFont = nullptr;
    m_Fonts.Remove(&entry);
}

bool CBasePrinter::SelectFont(CDownloadFont& entry) {
    entry.m_nStamp = m_nFontClock++;
    return std::exchange(m_pSelectedFont, &entry) == &entry;
}

bool CBasePrinter::EvictFont() {
    const CDownloadFont* victim = LeastRecentlyUsed(m_Fonts, [this](const CDownloadFont& entry) {
        return &entry != m_pSelectedFont && &entry != m_pDownloadFont && entry.m_nBytes > 0 &&
               !entry.m_Description.isDeviceFont;
    });
    // The selected font goes only when no other qualifies, and not while it is being downloaded.
    if (!victim && m_pSelectedFont != m_pDownloadFont) victim = m_pSelectedFont;
    if (!victim) return false;
    RemoveFont(*victim);
    return true;
}

// When nothing more can go, the download goes ahead over the budget.
void CBasePrinter::MakeRoom(u64 bytes) {
    // With a budget of 100000, 70000 in use and 15000 to come, the reserve brings the sum to
    // 105000, so fonts go until at most 65000 are in use.
    while (m_nMemoryUsed + bytes + kMemoryReserve > m_nMemoryBudget) {
        if (!EvictFont()) return;
    }
}

CDownloadFont& CBasePrinter::MakeRoomForCodes(const FontInfo& font, std::span<const u16> codes) {
    CDownloadFont& entry = FindOrAddFont(font);
    const size_t left = entry.CodesLeft();
    // The length of the run is a cheap upper bound, so glyphs are counted only when it exceeds the
    // codes left. After RemoveFont the reference is dead, hence the second lookup.
    if (codes.size() <= left || !entry.m_bInPrinter || CountMissingGlyphs(entry, codes, true) <= left) return entry;
    RemoveFont(entry);
    return FindOrAddFont(font);
}

bool CBasePrinter::AddDownloadedBytes(u32 count) {
    if (!m_pDownloadFont) return false;
    m_pDownloadFont->m_nBytes += count;
    m_nMemoryUsed += count;
    return true;
}

// Character 0 ends a text, but glyph index 0 is a glyph like any other.
size_t CBasePrinter::CountGlyphsToDownload(const FontInfo& font, std::span<const u16> codes) {
    const CDownloadFont& entry = FindOrAddFont(font);
    return CountMissingGlyphs(entry, codes, entry.m_Description.usesGlyphIndices);
}

void CBasePrinter::ClearFontCache(bool deleteInPrinter) {
    for (const auto& entry : m_Fonts) {
        if (deleteInPrinter) DeleteFont(*entry);
        // Subtracting each font's share, instead of zeroing the total, keeps the patterns' bytes
        // counted.
        m_nMemoryUsed -= entry->m_nBytes;
    }
    m_Fonts.RemoveAll();
    m_FontNumbersTaken.reset();
    ForgetCurrentFonts();
}

}  // namespace pcl5e
