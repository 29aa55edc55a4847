// The stand-in host's brushes and pens.
#include "standin/brush.h"

#include <utility>

#include "standin/function_table.h"
#include "support/numbers.h"

namespace pcl5e::standin {
namespace {

// Answers the module's calls on brushes and pens through tables that tie an operation's number to
// a lambda or a method. A brush describes itself in `info`, while its pattern entries read
// whatever `m_pPattern` points to: its own `m_hatch`, or the bitmap it was made from. A hatch
// therefore has to be rendered before entries 16 and 17 can give its colors and bits. A pen hands
// out its own brush or one made from its current color.
constexpr i32 kHatchCells = 8;
constexpr i32 kLargestHatch = 256;

// A hatch's lines are one cell thick in a tile of eight by eight.
bool IsOnHatchLine(Hatch hatch, i32 column, i32 row) {
    // Row and column count from 0 to 7. Column 2 in row 5 lies on the rising diagonal, because 2 +
    // 5 = 7.
    const bool horizontal = row == 3;
    const bool vertical = column == 4;
    const bool falling = column == row;
    const bool rising = column + row == kHatchCells - 1;
    switch (hatch) {
        case Hatch::Horizontal: return horizontal;
        case Hatch::Vertical: return vertical;
        case Hatch::ForwardDiagonal: return falling;
        case Hatch::BackwardDiagonal: return rising;
        case Hatch::Cross: return horizontal || vertical;
        case Hatch::DiagonalCross: return falling || rising;
    }
    return false;
}

}  // namespace

const HostObject::Operation* Brush::Table() {
    static const FunctionTable table{
        Bind(2, [](Brush& self) { return self.hasRealization ? &self.info : nullptr; }),
        Bind(9, [](Brush& self) { return self.allowsDeviceHatch; }),
        Bind(16, [](Brush& self) -> const RGBQUAD* { return self.m_pPattern->GetColorTable(); }),
        Bind(17, [](Brush& self) -> const u8* { return self.m_pPattern->GetBits(); }),
        Bind<&Brush::OnRenderHatch>(23),
        Bind<&Brush::OnRenderHatchEx>(24),
        Bind(28, [](Brush& self) { return self.isDevicePattern; }),
    };
    return table.Operations();
}

Brush::Brush(ColorRef color) : CApiHostBrush(Table()) {
    info.color = color;
}

Brush::Brush(Hatch hatch, ColorRef color) : Brush(color) {
    info.type = BrushType::Hatch;
    info.hatch = static_cast<u16>(hatch);
}

Brush::Brush(Surface& bitmap) : CApiHostBrush(Table()), m_pPattern(&bitmap) {
    info.type = BrushType::Bitmap;
    info.pBitmap = &bitmap.header;
}

// The smaller side rules out zero and negative sizes, the larger one caps the size: 256 by 1
// passes, 257 by 1 does not.
bool Brush::OnRenderHatchEx(i32 width, i32 height, uptr, u32, u32) const {
    return canRenderHatch && std::min(width, height) > 0 && std::max(width, height) <= kLargestHatch;
}

const BITMAPINFOHEADER* Brush::OnRenderHatch(u32, u32, i32 width, i32 height, uptr) {
    // The last three arguments are fillers for parameters that the check ignores.
    if (!givesRenderedHatch || !OnRenderHatchEx(width, height, 0, 1, 1)) return nullptr;
    m_pPattern = &m_hatch;
    m_hatch.Reset({width, height});
    // A ColorRef keeps red in its lowest byte, but an RGBQUAD starts with blue, so the bytes go in
    // reverse: 0x00332211 becomes {0x33, 0x22, 0x11, 0}.
    m_hatch.colors[0] = {LowByte(info.color >> 16), HighByte(info.color), LowByte(info.color), 0};
    for (i32 y = 0; y < height; ++y) {
        for (i32 x = 0; x < width; ++x) {
            // One tile is stretched over the whole bitmap instead of being repeated. At a width of
            // 16, x = 8 and x = 9 both fall in column 4.
            const bool onLine = IsOnHatchLine(Hatch{info.hatch}, x * kHatchCells / width, y * kHatchCells / height);
            if (onLine) m_hatch.SetPixel(x, y, kBlack);
        }
    }
    return &m_hatch.header;
}

const HostObject::Operation* Pen::Table() {
    static const FunctionTable table{
        Bind<&Pen::OnDestroy>(0),
        Bind(5, [](Pen& self) { return self.width; }),
        Bind(6, [](Pen& self) { return self.style.bits; }),
        Bind(8, [](Pen& self) { return static_cast<u16>(self.dashes.size()); }),
        Bind(9, [](Pen& self) -> const u32* { return self.lacksDashArray ? nullptr : self.dashes.data(); }),
        Bind(11, [](Pen& self, u32 dots) { self.width = dots; }),
        Bind(14, [](Pen& self, f32 factor) { self.adjustWidth = factor; }),
        Bind<&Pen::OnSetAdjustScale>(15),
        Bind(18, [](Pen& self, ColorRef paint, CApiHostSurface*) { self.color = paint; }),
        Bind(19, [](Pen& self) { return self.color; }),
        Bind(20, [](Pen& self) { return self.hasSolidColor; }),
        Bind<&Pen::OnGetBrush>(26),
        Bind(27, [](Pen& self) { return self.isAdjusted; }),
    };
    return table.Operations();
}

Pen::Pen(ColorRef penColor, u32 penWidth, PenStyle penStyle)
    : CApiHostPen(Table()), color(penColor), width(penWidth), style(penStyle) {}

void* Pen::OnDestroy(u32 flags) {
    void* const address = this;
    if (flags != kFreeObject || !onDestroy) Fail("The module destroyed a pen that is not its own.");
    // The callback is moved out of the pen before it runs, because it may erase the pen from its
    // list and would otherwise destroy itself while running. After this call no member may be
    // touched, which is why the address was taken first.
    std::exchange(onDestroy, nullptr)();
    return address;
}

void Pen::OnSetAdjustScale(f32 factor) {
    adjustScale = factor;
    isAdjusted = true;
    // Adding 0.5 rounds to the nearest dot: 5 dots at a factor of 1.5 give 7.5, stored as 8. The
    // lengths change in place, so a second call scales what the first one left.
    for (u32& dash : dashes) dash = static_cast<u32>(TruncateToI32(dash * f64{factor} + 0.5));
}

CApiHostBrush* Pen::OnGetBrush(PenBrush which) {
    if (brush || which == PenBrush::IfAny) return brush;
    // The color is copied at each request, so that a color set through entry 18 in the meantime
    // shows. Brushes handed out earlier change with it, being the same object.
    m_colorBrush.info.color = color;
    return &m_colorBrush;
}

}  // namespace pcl5e::standin
