// The host's description of one run of text: one font, a list of codes and a position for each.
#pragma once

#include <span>

#include "host/font.h"
#include "host/geometry.h"

namespace pcl5e {

class CApiHostBrush;
class CApiHostClip;
class CApiHostSurface;

// The ternary raster operation "(source or pattern) and destination", the only one that text treats apart.
constexpr u32 kMaskedTextRop = 0x00A803A9;

struct TextOutParams {
    CApiHostSurface* pTarget;
    CApiHostFont* pFont;
    CApiHostClip* pClip;
    CApiHostBrush* pBrush;
    CApiHostBrush* pOpaqueBrush;
    Rect rcText;  // right and bottom excluded
    const u16* pwCodes;
    i32 nCount;
    const Point* pPositions;
    u8 unread80[24];
    const Rect* prcOpaque;
    u8 unread112[4];
    u32 dwRop;
    u32 dwMix;
    const u16* pwGlyphIds;

    // For a run that is known to have a font with a description.
    FontInfo& Font() const { return *pFont->GetFontInfo(); }
    bool IsMasked() const { return dwRop == kMaskedTextRop; }

    // Each is empty when the host gives no array or no positive count.
    std::span<const u16> Codes() const { return Counted(pwCodes); }
    std::span<const Point> Positions() const { return Counted(pPositions); }
    std::span<const u16> GlyphIds() const { return Counted(pwGlyphIds); }

    // The host also marks an empty run with a first code of 0.
    bool IsEmpty() const { return Codes().empty() || pwCodes[0] == 0; }

    template <class Item>
    std::span<const Item> Counted(const Item* items) const {
        return {items, items && nCount > 0 ? static_cast<size_t>(nCount) : 0};
    }
};
HOST_OFFSET(TextOutParams, pTarget, 0);
HOST_OFFSET(TextOutParams, pFont, 8);
HOST_OFFSET(TextOutParams, pClip, 16);
HOST_OFFSET(TextOutParams, pBrush, 24);
HOST_OFFSET(TextOutParams, pOpaqueBrush, 32);
HOST_OFFSET(TextOutParams, rcText, 40);
HOST_OFFSET(TextOutParams, pwCodes, 56);
HOST_OFFSET(TextOutParams, nCount, 64);
HOST_OFFSET(TextOutParams, pPositions, 72);
HOST_OFFSET(TextOutParams, prcOpaque, 104);
HOST_OFFSET(TextOutParams, dwRop, 116);
HOST_OFFSET(TextOutParams, dwMix, 120);
HOST_OFFSET(TextOutParams, pwGlyphIds, 128);

}  // namespace pcl5e
