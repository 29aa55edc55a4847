// A page to send images and rendered paths to, with the dots that a printer makes of them.
#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "standin/clip.h"
#include "tests/drawing/drawing_page.h"
#include "tests/harness/page_renderer.h"

namespace pcl5e::test {

using InkRule = std::function<bool(int x, int y)>;

// Looks random, so that a dot in the wrong place shows, and does not compress.
inline bool Speckle(int x, int y) {
    // The arithmetic is unsigned and wraps by definition, so every coordinate is allowed and gives
    // the same dot each time. Shifts bind tighter than the exclusive or: the hash is mixed with
    // its own upper bits before the second multiplication.
    u32 hash = static_cast<u32>(x) * 0x9E3779B1u ^ static_cast<u32>(y) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0xC2B2AE3Du;
    return Bit(hash, 20);
}

// The height is taken without its sign, since a bitmap stored from the top down has a negative
// one.
inline void Paint(standin::Surface& surface, const InkRule& isInk) {
    for (int y = 0; y < std::abs(surface.header.biHeight); ++y) {
        for (int x = 0; x < surface.header.biWidth; ++x) surface.SetPixel(x, y, isInk(x, y) ? kBlack : kWhite);
    }
}

// Right and bottom are outside: {0, 0, 2, 2} holds 1,1 but not 2,2.
inline bool Holds(const Rect& rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// A clip without rectangles hides nothing.
inline bool Shows(const standin::Clip& clip, int x, int y) {
    return clip.rects.empty() ||
           std::any_of(clip.rects.begin(), clip.rects.end(), [&](const Rect& rect) { return Holds(rect, x, y); });
}

// Copy and Stretch describe a whole source surface placed on the page, Send hands the block to the
// module, and Prints turns the bytes into dots. The blocks only point to the surface and the clip,
// so both must live until Send returns.
struct RasterPage : DrawingPage {
    RasterPage() { UseAdaptiveCompression(false); }
    // Runs for each page, also for those that a test makes inside a loop, and catches temporary
    // surfaces and pens that were not given back.
    ~RasterPage() {
        EXPECT_EQ(engine.TempSurfacesInUse(), 0u);
        EXPECT_TRUE(host.createdPens.empty());
    }

    // Sets the whole flag word, so other flags that a test put there are lost.
    void UseAdaptiveCompression(bool on) { settings.model.dwModelFlags4 = on ? 1 : 0; }

    BitBltParams Copy(standin::Surface& source, Point dest, CApiHostClip* clip = nullptr) {
        return {.pTarget = &host.pageSurface,
                .pSource = &source,
                .pClip = clip,
                .nDestX = dest.x,
                .nDestY = dest.y,
                .nWidth = source.header.biWidth,
                .nHeight = source.header.biHeight,
                .dwRop = kRop4SourceCopy};
    }
    StretchBltParams Stretch(standin::Surface& source, Point dest, Size size, CApiHostClip* clip = nullptr) {
        return {.pSource = &source,
                .pTarget = &host.pageSurface,
                .pClip = clip,
                .nSrcWidth = source.header.biWidth,
                .nSrcHeight = source.header.biHeight,
                .nDestX = dest.x,
                .nDestY = dest.y,
                .nDestWidth = size.cx,
                .nDestHeight = size.cy,
                .dwRop = kRop4SourceCopy};
    }
    // The block is passed by value: whatever the module does to it, the caller can send the same
    // one again.
    u32 Send(BitBltParams block) { return pdl.EmitBitBlt(0, &block); }
    u32 Send(StretchBltParams block) { return pdl.EmitStretchBlt(0, &block); }

    // Prints what was written on a page of that size, and compares every dot of it.
    testing::AssertionResult Prints(Size size, const InkRule& isInk) {
        // Takes the output away, so one call covers all that was sent since the last. The printout
        // is kept for checks of its stream.
        printout = PrintFragment(TakeBytes(), {size.cx, size.cy});
        Dots expected(size.cx, size.cy);
        for (int y = 0; y < size.cy; ++y) {
            for (int x = 0; x < size.cx; ++x) expected.Set(x, y, isInk(x, y));
        }
        // A stream that could not be read is reported first, as its dots would say little.
        const std::string fault = printout.error.empty() ? Difference(printout.Page(), expected) : printout.error;
        return fault.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << fault;
    }

    standin::Engine& engine = host.engine;
    Printout printout;
};

}  // namespace pcl5e::test
