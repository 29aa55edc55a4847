// The font cache: which fonts are the same, which give way, and the ids and codes that it hands out.
#include <cmath>
#include <functional>
#include <set>

#include "tests/pcl/printer_fixture.h"

namespace pcl5e::test {
namespace {

// The cache alone, on a printer that notes the fonts it is told to delete. A font is known by its variant.
class Cache : public CBasePrinter {
public:
    // Everything but the variant stays zero, and the overrides below make the variant the key.
    // Asking again for a known variant therefore finds the entry and also marks it as recently
    // used.
    CDownloadFont& Font(u32 variant) {
        FontInfo font{};
        font.dwFontVariant = variant;
        return FindOrAddFont(font);
    }

    // AddDownloadedBytes charges the font in m_pDownloadFont, so that is set first. It is cleared
    // again on return, since a font that is in download is kept from eviction.
    CDownloadFont& Download(u32 variant, u32 bytes) {
        m_pDownloadFont = &Font(variant);
        AddDownloadedBytes(bytes);
        return *std::exchange(m_pDownloadFont, nullptr);
    }

    using CBasePrinter::m_pDownloadFont;
    // Keys in the order of deletion, which is how the tests see the order of eviction.
    std::vector<u32> deleted;

private:
    u32 GetFontHash(const FontInfo& font) const override { return font.dwFontVariant; }
    bool IsSameFont(const CDownloadFont& entry, u32 key, const FontInfo&) const override {
        return entry.m_dwKey == key;
    }
    void DeleteFont(const CDownloadFont& entry) override { deleted.push_back(entry.m_dwKey); }
    bool IsSamePattern(const CDownloadPattern&, const CDownloadPattern&) const override { return false; }
    u32 GetPatternHash(const CDownloadPattern&) const override { return 0; }
    void DownloadPattern(const CDownloadPattern&) override {}
};

using Variants = std::vector<u32>;

// Variants 0 to 256 make 257 entries. When the next one comes, 0 is the oldest but was never
// downloaded, 1 is selected, 2 is in download and 3 has just been used again, which leaves 4.
TEST(FontEviction, The258thFontEvictsTheLeastRecentlyUsedDownload) {
    Cache cache;
    cache.Font(0);
    cache.SelectFont(cache.Download(1, 100));
    CDownloadFont& inDownload = cache.Download(2, 100);
    for (u32 variant = 3; variant < 257; ++variant) cache.Download(variant, 100);
    cache.m_pDownloadFont = &inDownload;
    cache.Font(3);
    EXPECT_EQ(cache.deleted, Variants{});

    cache.Font(257);
    EXPECT_EQ(cache.deleted, Variants{4});
}

TEST(FontEviction, RoomIsMadeOnlyBeyondTheBudgetAndTheSelectedFontGoesLast) {
    Cache cache;
    cache.SelectFont(cache.Download(1, 970'000));
    cache.Download(2, 500'000);
    cache.Download(3, 500'000);
    // 1,970,000 bytes are in use, so this request comes to exactly 1,980,000 and still fits. One
    // byte more evicts font 2, the oldest that is not selected.
    cache.MakeRoom(10'000);
    EXPECT_EQ(cache.deleted, Variants{});
    cache.MakeRoom(10'001);
    EXPECT_EQ(cache.deleted, Variants{2});
    EXPECT_EQ(cache.MemoryUsed(), 1'470'000U);

    cache.m_pDownloadFont = &cache.Font(1);
    // In 32 bits, 1,470,000 + UINT32_MAX would wrap round to 1,469,999 and seem to fit, so this
    // also checks that the sum does not overflow.
    cache.MakeRoom(UINT32_MAX);
    EXPECT_EQ(cache.deleted, (Variants{2, 3}));

    cache.m_pDownloadFont = nullptr;
    cache.MakeRoom(UINT32_MAX);
    EXPECT_EQ(cache.deleted, (Variants{2, 3, 1}));
    EXPECT_EQ(cache.MemoryUsed(), 0U);
    // Evicting font 1 also dropped it as the selected font, so the first call returns false and
    // only the second finds it selected.
    EXPECT_FALSE(cache.SelectFont(cache.Font(1)));
    EXPECT_TRUE(cache.SelectFont(cache.Font(1)));
}

TEST(FontIds, StartAgainAfter32767AndPassOverFontsThatThePrinterStillHolds) {
    Cache cache;
    // Selected so that EvictFont in the loop takes the font just downloaded and leaves this one,
    // with id 16384, in place.
    cache.SelectFont(cache.Download(0, 100));
    for (u32 variant = 1; variant < 16384; ++variant) {
        ASSERT_EQ(CPcl5ePrinter::GetSoftFontID(cache.Download(variant, 100)), 16384 + variant);
        cache.EvictFont();
    }
    EXPECT_EQ(CPcl5ePrinter::GetSoftFontID(cache.Font(0)), 16384);
    // The ids have started again, but 16384 still belongs to font 0, so 16385 is the first that is
    // free.
    EXPECT_EQ(CPcl5ePrinter::GetSoftFontID(cache.Font(20000)), 16385);
}

// The ids 16384 to 32767 are 16384 in number. Using font 0 again makes font 1 the oldest, and its
// id 16385 passes to the new font. No font here has downloaded bytes, so the mere number of
// entries evicts none of them before that.
TEST(FontIds, WithEveryIdTakenTheOldestEntryGivesUpItsOwn) {
    Cache cache;
    for (u32 variant = 0; variant < 16384; ++variant) cache.Font(variant);
    cache.Font(0);
    EXPECT_EQ(CPcl5ePrinter::GetSoftFontID(cache.Font(20000)), 16385);
    EXPECT_EQ(cache.deleted, Variants{1});
}

FontInfo SoftFont(FontFlag kind) {
    FontInfo font{};
    font.pwszFamilyName = u"Family";
    font.pwszStyleName = u"Regular";
    font.fHeight = 12;
    font.Set(kind);
    return font;
}

FontInfo GlyphIndexFont() {
    FontInfo font = SoftFont(FontFlag::OutlineDownload);
    font.Set(FontFlag::GlyphIndices);
    return font;
}

using FontCache = PrinterTest;

// Each row changes one property and says whether the plain font then still finds the changed
// font's entry, first for bitmaps and then for outlines. Names, variant and the glyph index flag
// separate both kinds; size, transform and style separate bitmaps only.
TEST_F(FontCache, BitmapsAreBoundToTheirSizeAndLookButOutlinesAreNot) {
    const struct {
        const char* change;
        std::function<void(FontInfo&)> apply;
        bool sameBitmaps;
        bool sameOutlines;
    } cases[] = {
        {"the middle of the family", [](FontInfo& f) { f.pwszFamilyName = u"FaXYly"; }, false, false},
        {"the end of the style", [](FontInfo& f) { f.pwszStyleName = u"Regulate"; }, false, false},
        {"no names", [](FontInfo& f) { f.pwszFamilyName = f.pwszStyleName = nullptr; }, false, false},
        {"variant", [](FontInfo& f) { f.dwFontVariant = 1; }, false, false},
        {"glyph indices", [](FontInfo& f) { f.Set(FontFlag::GlyphIndices); }, false, false},
        {"height", [](FontInfo& f) { f.fHeight = 12.0001F; }, false, true},
        {"no real height", [](FontInfo& f) { f.fHeight = NAN; }, false, true},
        {"transform", [](FontInfo& f) { f.fTransform[5] = 1; }, false, true},
        {"emboldened", [](FontInfo& f) { f.Set(FontFlag::Emboldened); }, false, true},
        {"slanted", [](FontInfo& f) { f.Set(FontFlag::Slanted); }, false, true},
        {"key variant", [](FontInfo& f) { f.Set(FontFlag::KeyVariant); }, false, true},
        {"escapement", [](FontInfo& f) { f.nEscapement = 900; }, true, true},
        {"a device number without the flag", [](FontInfo& f) { f.dwDeviceFont = 3; }, true, true},
    };
    for (const auto& c : cases) {
        for (const FontFlag kind : {FontFlag::BitmapDownload, FontFlag::OutlineDownload}) {
            SCOPED_TRACE(c.change);
            // Empties the cache between rows without sending anything. The ids do not start again,
            // so an id from an earlier row cannot make two fonts look the same.
            printer.ClearFontCache(false);
            FontInfo changed = SoftFont(kind);
            c.apply(changed);
            const u16 id = CPcl5ePrinter::GetSoftFontID(printer.FindOrAddFont(changed));
            const bool same = CPcl5ePrinter::GetSoftFontID(printer.FindOrAddFont(SoftFont(kind))) == id;
            EXPECT_EQ(same, kind == FontFlag::BitmapDownload ? c.sameBitmaps : c.sameOutlines);
            // The changed font must find its own entry again. NaN is unequal to itself, so
            // comparing heights with == would add a new entry at each lookup.
            EXPECT_EQ(CPcl5ePrinter::GetSoftFontID(printer.FindOrAddFont(changed)), id);
        }
    }
}

// Height plays no part in the key. The entry counts as present in the printer from the start, so
// there are no glyphs to send.
TEST_F(FontCache, ADeviceFontIsKnownByNumberAndEscapementAndNeedsNoDownload) {
    FontInfo font{};
    font.UseDeviceFont(5);
    const CDownloadFont* upright = &printer.FindOrAddFont(font);
    font.fHeight = 30;
    EXPECT_EQ(&printer.FindOrAddFont(font), upright);
    font.nEscapement = 900;
    EXPECT_NE(&printer.FindOrAddFont(font), upright);
    EXPECT_TRUE(upright->m_bInPrinter);
    EXPECT_EQ(printer.CountGlyphsToDownload(font, std::vector<u16>{'a', 'b'}), 0U);
}

TEST_F(FontCache, ClearingDeletesInThePrinterOnlyWhenAskedAndGoesOnWithNewIds) {
    printer.FindOrAddFont(SoftFont(FontFlag::BitmapDownload));
    printer.ClearFontCache(false);
    printer.FindOrAddFont(SoftFont(FontFlag::BitmapDownload));
    printer.FindOrAddFont(SoftFont(FontFlag::OutlineDownload));
    printer.ClearFontCache(true);
    // The first font had 16384 and was dropped silently. The two deletions share one escape
    // sequence, in which a lower-case letter continues and the capital F ends it.
    EXPECT_EQ(Pcl(), "<ESC>*c16385d2f16386d2F");
}

// The run holds four different values. Read as characters three of them count, read as glyph
// indices all four do, and a glyph with a code counts no more.
TEST_F(FontCache, AGlyphIsCountedOnceUntilItHasACode) {
    const std::vector<u16> run = {'a', 0, 'b', 'a', 0xFFFF, 0};
    const FontInfo font = SoftFont(FontFlag::BitmapDownload);
    EXPECT_EQ(printer.CountGlyphsToDownload(font, run), 3U);
    printer.FindOrAddFont(font).AssignNextCode('a', 10);
    EXPECT_EQ(printer.CountGlyphsToDownload(font, run), 2U);
    EXPECT_EQ(printer.CountGlyphsToDownload(GlyphIndexFont(), run), 4U);
}

using Bytes = std::vector<int>;

Bytes BytesOf(const CDownloadFont* entry, u16 glyph) {
    const GlyphCodeBytes code = CBasePrinter::GetGlyphCodeBytes(entry, glyph);
    Bytes bytes;
    // Goes through u8 because char may be signed, and 0x80 would then read as -128.
    for (const char byte : code.View()) bytes.push_back(static_cast<u8>(byte));
    return bytes;
}

// A code is (first - 128) * 224 + (second - 32). Character 254 * 256 has 224 + 31 = 255; the next
// would be 256, {129, 64}, and gets 257 instead. A character without a code gives code 0. Further
// bytes for the current code add to the size, 256 * 10 + 5, but take no new code.
TEST_F(FontCache, CharactersGetCodesInTurnAndNeverAMultipleOf256) {
    CDownloadFont& entry = printer.FindOrAddFont(SoftFont(FontFlag::BitmapDownload));
    for (u16 i = 0; i < 256; ++i) entry.AssignNextCode(i * 256, 10);
    entry.AssignCurrentCode(255 * 256, 5);
    EXPECT_EQ(BytesOf(&entry, 0), (Bytes{128, 33}));
    EXPECT_EQ(BytesOf(&entry, 254 * 256), (Bytes{129, 63}));
    EXPECT_EQ(BytesOf(&entry, 255 * 256), (Bytes{129, 65}));
    EXPECT_EQ(BytesOf(&entry, 1), (Bytes{128, 32}));
    EXPECT_EQ(entry.m_nBytes, 2565U);
}

TEST_F(FontCache, AGlyphIndexIsItsOwnCodeUnlessAnotherHasIt) {
    CDownloadFont& entry = printer.FindOrAddFont(GlyphIndexFont());
    for (const u16 glyph : {0, 225, 28672}) entry.AssignNextCode(glyph, 1);
    EXPECT_EQ(BytesOf(&entry, 0), (Bytes{128, 32}));
    EXPECT_EQ(BytesOf(&entry, 225), (Bytes{129, 33}));
    EXPECT_EQ(BytesOf(&entry, 28672), (Bytes{144, 32}));
    // Two bytes reach only 128 * 224 codes, 0 to 28671, so glyph 28672 was given code 16 * 224 =
    // 3584. Glyph 3584 itself has no code yet and must not print as the other one.
    EXPECT_NE(BytesOf(&entry, 16 * 224), (Bytes{144, 32}));
}

// Of 128 * 224 = 28672 codes {255, 255} is left out, which gives 28671. Characters also lose the
// 112 multiples of 256 from 0 to 28416, which gives 28559.
TEST_F(FontCache, NoTwoGlyphsShareACodeAndAFullFontIsBegunAnew) {
    const std::pair<FontInfo, size_t> cases[] = {{SoftFont(FontFlag::BitmapDownload), 28559},
                                                 {GlyphIndexFont(), 28671}};
    for (const auto& [font, capacity] : cases) {
        CDownloadFont& entry = printer.FindOrAddFont(font);
        entry.m_bInPrinter = true;
        std::set<Bytes> codes;
        u16 glyph = 1;
        // Only odd glyphs are used, so that an even one is still without a code below. After n
        // successes glyph is 2n + 1, and halving it gives the count.
        for (; entry.AssignNextCode(glyph, 1); glyph += 2) codes.insert(BytesOf(&entry, glyph));
        EXPECT_EQ(glyph / 2, capacity);
        EXPECT_EQ(codes.size(), capacity);
        EXPECT_GE(codes.begin()->front(), 128);
        EXPECT_FALSE(codes.contains({255, 255}));
        EXPECT_FALSE(codes.contains(BytesOf(&entry, glyph)));

        const u16 id = CPcl5ePrinter::GetSoftFontID(entry);
        // Glyphs 1 and 3 have codes, so the full font stays as it is. Glyph 2 needs one, and only
        // then is the font deleted in the printer and begun with its full capacity.
        EXPECT_EQ(CPcl5ePrinter::GetSoftFontID(printer.MakeRoomForCodes(font, std::vector<u16>{1, 3})), id);
        EXPECT_EQ(printer.MakeRoomForCodes(font, std::vector<u16>{1, 2}).CodesLeft(), capacity);
        EXPECT_EQ(Pcl(), "<ESC>*c" + std::to_string(id) + "d2F");
    }
}

// The Russian byte is that of code page 866; in 1251 the letter would be 0xC6. Symbol characters
// keep their low byte, and 0xF000 must give one zero byte, not an empty string. Without an entry
// the character goes out as a single byte.
TEST_F(FontCache, ADeviceFontPrintsInTheCodePageOfItsCharacterSet) {
    const struct {
        CharSet charSet;
        u16 character;
        Bytes bytes;
    } cases[] = {
        {CharSet::Ansi, u'€', {0x80}},  {CharSet::Symbol, 0xF041, {0x41}},   {CharSet::Russian, u'Ж', {0x86}},
        {CharSet::Greek, u'Ω', {'?'}},  {CharSet::EastEurope, u'ř', {0xF8}}, {CharSet::ShiftJis, u'あ', {0x82, 0xA0}},
        {CharSet::Symbol, 0xF000, {0}},
    };
    for (const auto& c : cases) {
        FontInfo font{};
        font.UseDeviceFont(1);
        font.bCharSet = c.charSet;
        EXPECT_EQ(BytesOf(&printer.FindOrAddFont(font), c.character), c.bytes);
    }
    EXPECT_EQ(BytesOf(nullptr, u'é'), Bytes{0xE9});
}

}  // namespace
}  // namespace pcl5e::test
