// A bitmap of the host. Its rows lie bottom-up; at one bit per pixel the high bit is leftmost and a set bit is white.
#pragma once

#include "host/color.h"
#include "host/host_object.h"

namespace pcl5e {

struct BITMAPINFOHEADER {
    u32 biSize;
    i32 biWidth;
    i32 biHeight;
    u16 biPlanes;
    u16 biBitCount;
    u32 biCompression;
    u32 biSizeImage;
    i32 biXPelsPerMeter;
    i32 biYPelsPerMeter;
    u32 biClrUsed;
    u32 biClrImportant;

    bool IsMonochrome() const { return biBitCount == 1; }
};
HOST_OFFSET(BITMAPINFOHEADER, biSize, 0);
HOST_OFFSET(BITMAPINFOHEADER, biWidth, 4);
HOST_OFFSET(BITMAPINFOHEADER, biHeight, 8);
HOST_OFFSET(BITMAPINFOHEADER, biPlanes, 12);
HOST_OFFSET(BITMAPINFOHEADER, biBitCount, 14);
HOST_OFFSET(BITMAPINFOHEADER, biCompression, 16);
HOST_OFFSET(BITMAPINFOHEADER, biSizeImage, 20);
HOST_OFFSET(BITMAPINFOHEADER, biXPelsPerMeter, 24);
HOST_OFFSET(BITMAPINFOHEADER, biYPelsPerMeter, 28);
HOST_OFFSET(BITMAPINFOHEADER, biClrUsed, 32);
HOST_OFFSET(BITMAPINFOHEADER, biClrImportant, 36);
static_assert(sizeof(BITMAPINFOHEADER) == 40);

// The bytes of a bitmap's row, which is padded to a multiple of four.
constexpr i64 PaddedRowBytes(i64 width, i64 bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

class CApiHostSurface : public HostObject {
public:
    using HostObject::HostObject;

    // Only for a surface from CApiHostDevice::CreateSurface.
    void Destroy(u32 flags) { At<0, void*>(flags); }
    i32 GetStride() { return At<3, i32>(); }
    BITMAPINFOHEADER* GetBitmapInfo() { return At<6, BITMAPINFOHEADER*>(); }
    RGBQUAD* GetColorTable() { return At<7, RGBQUAD*>(); }
    u8* GetBits() { return At<8, u8*>(); }

    // Provisional position, not yet agreed with the driver core.
    // The system's bitmap, made from the header as it stands at the time of the call; null when there is none.
    void* GetBitmapHandle() { return At<9, void*>(); }
};

}  // namespace pcl5e
