// The host's brushes: a solid colour, a hatch or a bitmap.
#pragma once

#include "host/color.h"
#include "host/host_object.h"
#include "host/surface.h"

namespace pcl5e {

enum class BrushType : u32 { Solid = 0, Hatch = 2, Bitmap = 6 };

// In the host's numbering, which is not the printer's.
enum class Hatch : u16 { Horizontal, Vertical, ForwardDiagonal, BackwardDiagonal, Cross, DiagonalCross };

struct BrushInfo {
    BrushType type;
    ColorRef color;  // of a solid brush
    union {
        u16 hatch;                        // of a hatch brush; the field's other bytes mean nothing then
        const BITMAPINFOHEADER* pBitmap;  // of a bitmap brush
    };

    bool IsSolidBlack() const { return type == BrushType::Solid && color == kBlack; }
};
HOST_OFFSET(BrushInfo, type, 0);
HOST_OFFSET(BrushInfo, color, 4);
HOST_OFFSET(BrushInfo, hatch, 8);
HOST_OFFSET(BrushInfo, pBitmap, 8);

class CApiHostBrush : public HostObject {
public:
    using HostObject::HostObject;

    // Null when the brush has no realisation.
    BrushInfo* GetRealization() { return At<2, BrushInfo*>(); }
    bool AllowsDeviceHatch() { return At<9, bool>(); }
    // Of the brush's bitmap, or of the hatch last rendered. Rows are padded to a multiple of four bytes.
    const RGBQUAD* GetPatternColorTable() { return At<16, const RGBQUAD*>(); }
    const u8* GetPatternBits() { return At<17, const u8*>(); }
    // The hatch as a bitmap of `size` by `size` dots; RenderHatchEx comes first and says whether there can be one.
    const BITMAPINFOHEADER* RenderHatch(i32 size) {
        return At<23, const BITMAPINFOHEADER*>(u32{1}, u32{1}, size, size, kZeroArgument);
    }
    bool RenderHatchEx(i32 size) { return At<24, bool>(size, size, kZeroArgument, u32{1}, u32{1}); }
    bool IsDevicePattern() { return At<28, bool>(); }
};

}  // namespace pcl5e
