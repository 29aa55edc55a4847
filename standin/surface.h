// The stand-in host's bitmaps.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "host/geometry.h"
#include "host/surface.h"

namespace pcl5e::standin {

// A bitmap that the system can draw into. It lives as long as the pointer to this record.
struct SystemBitmap {
    void* handle = nullptr;
    u8* bits = nullptr;
};
using SystemBitmapMaker = std::function<std::shared_ptr<SystemBitmap>(const BITMAPINFOHEADER&, const RGBQUAD*)>;

// The colour of pixel `x` of a row of 1, 4, 8, 16, 24 or 32 bits per pixel. Without a table, indices are grays.
ColorRef PixelOf(const u8* row, i64 x, u32 bitsPerPixel, const RGBQUAD* colorTable);

class Surface : public CApiHostSurface {
public:
    // White. Up to 8 bits per pixel, its colour table runs from black to white. A negative height lies top-down.
    explicit Surface(Size size = {}, u16 bitsPerPixel = 1);

    // Starts afresh in another format.
    void Reset(Size size, u16 bitsPerPixel = 1);
    // Rows are counted from the top. Up to 8 bits per pixel, the index is that of the colour's gray in a fresh table.
    void SetPixel(i32 x, i32 y, ColorRef color);
    ColorRef GetPixel(i32 x, i32 y);
    // Of exactly the bitmap's size, so that a sanitizer sees a read beyond it; taken when first asked for.
    u8* Bits();
    u8* Row(i32 y) {
        const i32 inMemory = header.biHeight < 0 ? y : header.biHeight - 1 - y;
        return Bits() + static_cast<size_t>(inMemory) * static_cast<size_t>(Stride());
    }
    i32 Stride() const { return static_cast<i32>(PaddedRowBytes(header.biWidth, header.biBitCount)); }
    Size GetSize() const { return {header.biWidth, header.biHeight}; }

    BITMAPINFOHEADER header{};
    std::array<RGBQUAD, 256> colors{};
    bool hasColorTable = true;
    bool hasBits = true;
    bool hasHeader = true;
    // Without it the surface gives no bitmap handle.
    SystemBitmapMaker makeSystemBitmap;
    // What the module's Destroy does: set by whoever created the surface for it.
    std::function<void()> onDestroy;

private:
    static const Operation* Table();
    void* OnDestroy(u32 flags);
    void* OnGetBitmapHandle();

    std::vector<u8> m_bits;
    std::shared_ptr<SystemBitmap> m_systemBitmap;
};

}  // namespace pcl5e::standin
