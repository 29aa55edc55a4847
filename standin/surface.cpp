// The stand-in host's bitmaps.
#include "standin/surface.h"

#include <cstdlib>
#include <utility>

#include "standin/function_table.h"

namespace pcl5e::standin {
namespace {

// Gives the module a bitmap through a table of numbered operations. Stride(), Bits() and Row()
// work from the public header anew at each call, so a change to it takes effect at once. Pixels
// lie in the surface's own buffer, made when first asked for, or in a system bitmap once
// OnGetBitmapHandle() has got one. SetPixel() and PixelOf() share one layout per depth and have to
// change together.
constexpr ColorRef Rgb(u32 red, u32 green, u32 blue) {
    return red | green << 8 | blue << 16;
}

constexpr u32 LastIndex(u32 bitsPerPixel) {
    return (1u << bitsPerPixel) - 1;
}

// Where the pixel's low bit lies within its byte.
constexpr i64 ShiftOf(i64 x, u32 bitsPerPixel) {
    // The leftmost pixel takes the highest bits: at 4 bits per pixel, pixel 0 gives a shift of 4
    // and pixel 1 a shift of 0.
    return 8 - bitsPerPixel - x * bitsPerPixel % 8;
}

}  // namespace

ColorRef PixelOf(const u8* row, i64 x, u32 bitsPerPixel, const RGBQUAD* colorTable) {
    const u8* pixel = row + x * bitsPerPixel / 8;
    if (bitsPerPixel >= 24) return Rgb(pixel[2], pixel[1], pixel[0]);
    if (bitsPerPixel == 16) {
        const u32 word = pixel[0] | u32{pixel[1]} << 8;
        // Five bits are stretched to the full range, so 31 becomes 255 and 16 becomes 131.
        return Rgb(Bits(word, 10, 14) * 255 / 31, Bits(word, 5, 9) * 255 / 31, Bits(word, 0, 4) * 255 / 31);
    }
    const u32 index = (*pixel >> ShiftOf(x, bitsPerPixel)) & LastIndex(bitsPerPixel);
    if (colorTable) return Rgb(colorTable[index].rgbRed, colorTable[index].rgbGreen, colorTable[index].rgbBlue);
    const u32 gray = index * 255 / LastIndex(bitsPerPixel);
    return Rgb(gray, gray, gray);
}

const HostObject::Operation* Surface::Table() {
    static const FunctionTable table{
        Bind<&Surface::OnDestroy>(0),
        Bind<&Surface::Stride>(3),
        Bind(6, [](Surface& self) { return self.hasHeader ? &self.header : nullptr; }),
        Bind(7, [](Surface& self) { return self.hasColorTable ? self.colors.data() : nullptr; }),
        Bind(8, [](Surface& self) { return self.hasBits ? self.Bits() : nullptr; }),
        Bind<&Surface::OnGetBitmapHandle>(9),
    };
    return table.Operations();
}

Surface::Surface(Size size, u16 bitsPerPixel) : CApiHostSurface(Table()) {
    Reset(size, bitsPerPixel);
}

void Surface::Reset(Size size, u16 bitsPerPixel) {
    header = {};
    header.biSize = sizeof header;
    header.biWidth = size.cx;
    header.biHeight = size.cy;
    header.biPlanes = 1;
    header.biBitCount = bitsPerPixel;
    // Stride() reads the width and depth from the header, so both have to be set by now.
    header.biSizeImage = static_cast<u32>(i64{Stride()} * std::abs(i64{size.cy}));
    header.biClrUsed = bitsPerPixel <= 8 ? LastIndex(bitsPerPixel) + 1 : 0;
    for (u32 index = 0; index < header.biClrUsed; ++index) {
        const auto gray = static_cast<u8>(index * 255 / LastIndex(bitsPerPixel));
        colors[index] = {gray, gray, gray, 0};
    }
    // Bits() compares sizes alone, so without this a new format of the same byte size would keep
    // the old pixels.
    m_bits = std::vector<u8>();
    m_systemBitmap.reset();
}

u8* Surface::Bits() {
    if (m_systemBitmap) return m_systemBitmap->bits;
    const auto size = static_cast<size_t>(i64{std::max(Stride(), 0)} * std::abs(i64{header.biHeight}));
    if (m_bits.size() != size) m_bits = std::vector<u8>(size, 0xFF);
    return m_bits.data();
}

void Surface::SetPixel(i32 x, i32 y, ColorRef color) {
    const u32 depth = header.biBitCount;
    u8* pixel = Row(y) + i64{x} * depth / 8;
    const u8 red = LowByte(color), green = HighByte(color), blue = LowByte(color >> 16);
    if (depth >= 24) {
        pixel[0] = blue;
        pixel[1] = green;
        pixel[2] = red;
    } else if (depth == 16) {
        const u32 word = (red / 8u) << 10 | (green / 8u) << 5 | blue / 8u;
        pixel[0] = LowByte(word);
        pixel[1] = HighByte(word);
    } else {
        // A gray of 200 gives index 12 at 4 bits per pixel, which a fresh table reads back as 204.
        const u32 index = GrayLevel(color) >> (8 - depth);
        *pixel = static_cast<u8>((*pixel & ~(LastIndex(depth) << ShiftOf(x, depth))) | index << ShiftOf(x, depth));
    }
}

ColorRef Surface::GetPixel(i32 x, i32 y) {
    return PixelOf(Row(y), x, header.biBitCount, GetColorTable());
}

void* Surface::OnDestroy(u32 flags) {
    // The callback may free this surface, so the address is taken first and no member is touched
    // after the call.
    void* const address = this;
    if (flags != kFreeObject || !onDestroy) Fail("The module destroyed a surface that is not its own.");
    std::exchange(onDestroy, nullptr)();
    return address;
}

void* Surface::OnGetBitmapHandle() {
    // Each call with a maker replaces the bitmap before it. The maker gets no pixels, so what was
    // drawn into the surface's own buffer does not carry over.
    if (makeSystemBitmap) m_systemBitmap = makeSystemBitmap(header, colors.data());
    return m_systemBitmap ? m_systemBitmap->handle : nullptr;
}

}  // namespace pcl5e::standin
