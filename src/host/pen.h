// The host's pens and their style word.
#pragma once

#include "host/brush.h"
#include "host/color.h"
#include "host/host_object.h"
#include "support/bits.h"

namespace pcl5e {

enum class DashStyle : u32 { Solid, Dash, Dot, DashDot, DashDotDot, Null, InsideFrame, User, Alternate };
enum class EndCap : u32 { Round, Square, Flat };
enum class LineJoin : u32 { Round, Bevel, Miter };

struct PenStyle {
    u32 bits = 0;

    static constexpr PenStyle Of(DashStyle dash, EndCap cap = EndCap::Round, LineJoin join = LineJoin::Round,
                                 bool geometric = false) {
        return {static_cast<u32>(dash) | static_cast<u32>(cap) << 8 | static_cast<u32>(join) << 12 |
                u32{geometric} << 16};
    }

    constexpr DashStyle Dash() const { return static_cast<DashStyle>(Bits(bits, 0, 3)); }
    constexpr EndCap Cap() const { return static_cast<EndCap>(Bits(bits, 8, 11)); }
    constexpr LineJoin Join() const { return static_cast<LineJoin>(Bits(bits, 12, 15)); }
    constexpr bool IsGeometric() const { return Bit(bits, 16); }
    bool operator==(const PenStyle&) const = default;
};

// Whether a pen without a brush of its own is to make one from its colour.
enum class PenBrush : u32 { IfAny = 0, ToRealize = 1 };

class CApiHostPen : public HostObject {
public:
    using HostObject::HostObject;

    // In dots.
    u32 GetWidth() { return At<5, u32>(); }
    PenStyle GetStyle() { return {At<6, u32>()}; }
    u16 GetDashCount() { return At<8, u16>(); }
    // In dots. The two adjustments below change the entries in place.
    const u32* GetDashArray() { return At<9, const u32*>(); }
    void SetAdjustWidth(f32 factor) { At<14>(factor); }
    void SetAdjustScale(f32 factor) { At<15>(factor); }
    ColorRef GetColor() { return At<19, ColorRef>(); }
    bool HasSolidColor() { return At<20, bool>(); }
    CApiHostBrush* GetBrush(PenBrush which) { return At<26, CApiHostBrush*>(which); }
    bool IsAdjusted() { return At<27, bool>(); }

    // Only for a pen from CApiHostDevice::CreateHelperObject.
    void Destroy(u32 flags) { At<0, void*>(flags); }
    void SetWidth(u32 width) { At<11>(width); }
    void SetColor(ColorRef color, CApiHostSurface* surface) { At<18>(color, surface); }

    // Otherwise it paints with its plain colour.
    bool PaintsWithBrush() { return GetBrush(PenBrush::IfAny) || !HasSolidColor(); }
};

}  // namespace pcl5e
