// What a printer holds of our downloads: the font cache, the pattern cache and the memory budget that they share.
#pragma once

#include <array>
#include <bitset>
#include <span>
#include <string>
#include <string_view>

#include "pcl/download_font.h"
#include "pcl/download_pattern.h"
#include "pcl/obj_ptr_array.h"

namespace pcl5e {

class CApiHostDevice;

// The none, one or two bytes that print a character.
struct GlyphCodeBytes {
    std::array<char, 2> bytes{};
    size_t count = 0;

    std::string_view View() const { return {bytes.data(), count}; }
    // The character code that the printer makes of them.
    std::optional<u32> AsNumber() const {
        if (count == 0) return std::nullopt;
        const u32 first = static_cast<u8>(bytes[0]);
        return count == 1 ? first : first << 8 | static_cast<u8>(bytes[1]);
    }
};

class CBasePrinter {
public:
    CBasePrinter() = default;
    virtual ~CBasePrinter() = default;
    CBasePrinter(const CBasePrinter&) = delete;
    CBasePrinter& operator=(const CBasePrinter&) = delete;

    // Without a host, whatever is written is dropped.
    void SetHost(CApiHostDevice* host) { m_pHost = host; }
    u64 MemoryUsed() const { return m_nMemoryUsed; }

    // font_cache.cpp. Adding a font and making room may destroy any entry but the one being downloaded.
    CDownloadFont& FindOrAddFont(const FontInfo& font);
    // True when the entry was the selected one already.
    bool SelectFont(CDownloadFont& entry);
    void MakeRoom(u64 bytes);
    // The font's entry with codes left for `codes`. One that has too few is deleted from the printer and begun anew.
    // Only a run with more distinct glyphs than an empty font has codes can still find none.
    CDownloadFont& MakeRoomForCodes(const FontInfo& font, std::span<const u16> codes);
    bool EvictFont();
    // False when no font is being downloaded.
    bool AddDownloadedBytes(u32 count);
    size_t CountGlyphsToDownload(const FontInfo& font, std::span<const u16> codes);
    void ClearFontCache(bool deleteInPrinter);

    // font_codes.cpp
    static constexpr u32 kSymbolCodePage = 42;
    static GlyphCodeBytes GetGlyphCodeBytes(const CDownloadFont* entry, u16 glyph);
    static u32 CharsetToCodePage(CharSet charSet);
    static u32 GetEntryCodePage(const CDownloadFont* entry);
    static u32 GetFontCodePage(const FontInfo* font);
    // Empty when the conversion fails.
    static std::string WideToMultiByte(u32 codePage, std::u16string_view text);

    // pattern_cache.cpp
    static constexpr u16 kUnknownPatternId = 65535;
    u16 GetPatternPrinterId(u16 logicalId);
    void ClearPatternCache();

protected:
    virtual bool IsSamePattern(const CDownloadPattern& a, const CDownloadPattern& b) const = 0;
    virtual bool IsSameFont(const CDownloadFont& entry, u32 key, const FontInfo& font) const = 0;
    virtual void DeleteFont(const CDownloadFont& entry) = 0;
    virtual u32 GetFontHash(const FontInfo& font) const = 0;
    virtual u32 GetPatternHash(const CDownloadPattern& entry) const = 0;
    virtual void DownloadPattern(const CDownloadPattern& entry) = 0;

    // pattern_cache.cpp
    void BeginPattern(const PatternHeader& header);
    void AddPatternChunk(std::span<const u8> rows);
    // Downloads the pattern, unless the printer holds an equal one, which then answers to the new logical id.
    void EndPattern();

    void ForgetCurrentFonts() { m_pSelectedFont = m_pDownloadFont = m_pLastFont = nullptr; }

    CApiHostDevice* m_pHost = nullptr;
    u64 m_nMemoryUsed = 0;
    CDownloadFont* m_pSelectedFont = nullptr;
    CDownloadFont* m_pDownloadFont = nullptr;

private:
    // font_cache.cpp
    CDownloadFont* FindFont(u32 key, const FontInfo& font);
    CDownloadFont& AddFont(u32 key, const FontInfo& font);
    void RemoveFont(const CDownloadFont& entry);

    // pattern_cache.cpp
    CDownloadPattern& PickPatternToEvict();

    u64 m_nMemoryBudget = 2000000;

    CObjPtrArray<CDownloadFont> m_Fonts;
    CDownloadFont* m_pLastFont = nullptr;
    u64 m_nFontClock = 0;
    u16 m_nNextFontNumber = 0;
    std::bitset<CDownloadFont::kFontIdCount> m_FontNumbersTaken;

    CObjPtrArray<CDownloadPattern> m_Patterns;
    CDownloadPattern m_NewPattern;  // used again and again, so that a pattern that is cached costs no allocation
    CDownloadPattern* m_pLastPattern = nullptr;
    u64 m_nPatternClock = 0;
};

}  // namespace pcl5e
