// Asks the host for glyphs and applies the page's scale to them.
#include "text/glyphs.h"

#include "host/records.h"
#include "platform/code_pages.h"
#include "support/numbers.h"

namespace pcl5e {
namespace {

constexpr u32 kJapaneseCodePage = 932;

Size AtLeastZero(Size size) {
    return {std::max(size.cx, 0), std::max(size.cy, 0)};
}

}  // namespace

Area ScaledGlyph::AreaAt(Point position) const {
    const i64 left = i64{position.x} + offset.x;
    const i64 top = i64{position.y} + offset.y;
    return {left, top, left + size.cx, top + size.cy};
}

void ScaledGlyph::GetBits(std::vector<u8>& bits) const {
    ScaleBitmap1bpp(pSource->GetBits(rotation), sourceSize, bits, size);
}

bool WantsRotatedGlyphs(CApiHostDevice& device) {
    const GlyphScaleInfo* scale = device.GetGlyphScale();
    return scale && scale->WantsRotatedGlyphs();
}

RunGlyphs::RunGlyphs(CApiHostDevice& device, const FontInfo& font, Use use)
    : m_device(device),
      m_dwFontId(font.dwFontId),
      m_bPassesOverWideSpace(!font.UsesGlyphIndices() && platform::AnsiCodePage() == kJapaneseCodePage) {
    if (const GlyphScaleInfo* scale = device.GetGlyphScale()) m_fScale = scale->Factor();
    if (WantsRotatedGlyphs(device)) {
        const DEVMODEW* devMode = DevModeOf(device);
        const bool backward = use == Use::Print && devMode && devMode->IsPortrait();
        m_rotation = backward ? GlyphRotation::Backward : GlyphRotation::Forward;
    }
}

std::optional<ScaledGlyph> RunGlyphs::Find(u16 code) const {
    CApiHostGlyph* glyph = m_device.GetGlyph(m_dwFontId, code);
    const GlyphBitmapRecord* record = glyph ? glyph->GetBitmap(m_rotation) : nullptr;
    if (!record) return std::nullopt;

    const auto scaled = [&](i32 offset) { return TruncateToI32(static_cast<f32>(offset) * m_fScale); };
    const Size sourceSize = AtLeastZero({record->nWidth, record->nHeight});
    return ScaledGlyph{{scaled(record->nOffsetX), scaled(record->nOffsetY)},
                       AtLeastZero(ScaleSizeByFactor(sourceSize, m_fScale)),
                       glyph,
                       sourceSize,
                       m_rotation};
}

}  // namespace pcl5e
