// The stand-in host's brushes and pens.
#pragma once

#include <functional>
#include <vector>

#include "host/brush.h"
#include "host/pen.h"
#include "standin/surface.h"

namespace pcl5e::standin {

class Brush : public CApiHostBrush {
public:
    explicit Brush(ColorRef color = kBlack);
    explicit Brush(Hatch hatch, ColorRef color = kBlack);
    // The bitmap has to outlive the brush.
    explicit Brush(Surface& bitmap);

    BrushInfo info{};
    bool hasRealization = true;
    bool allowsDeviceHatch = false;
    bool isDevicePattern = false;
    bool canRenderHatch = true;
    bool givesRenderedHatch = true;  // false: it says that it can render its hatch, then gives none

private:
    static const Operation* Table();
    const BITMAPINFOHEADER* OnRenderHatch(u32, u32, i32 width, i32 height, uptr);
    bool OnRenderHatchEx(i32 width, i32 height, uptr, u32, u32) const;

    Surface m_hatch;
    Surface* m_pPattern = &m_hatch;
};

class Pen : public CApiHostPen {
public:
    explicit Pen(ColorRef penColor = kBlack, u32 penWidth = 1, PenStyle penStyle = {});

    ColorRef color;
    u32 width;
    PenStyle style;
    std::vector<u32> dashes;      // of the user style, in dots
    bool lacksDashArray = false;  // counts its dashes, but gives none
    Brush* brush = nullptr;       // the pen's own, if it has one
    bool hasSolidColor = true;
    bool isAdjusted = false;
    // What the module asked for; 0 until it does. The scale lengthens the dashes.
    f32 adjustWidth = 0;
    f32 adjustScale = 0;
    // What the module's Destroy does: set by whoever created the pen for it.
    std::function<void()> onDestroy;

private:
    static const Operation* Table();
    void* OnDestroy(u32 flags);
    void OnSetAdjustScale(f32 factor);
    CApiHostBrush* OnGetBrush(PenBrush which);

    Brush m_colorBrush;
};

}  // namespace pcl5e::standin
