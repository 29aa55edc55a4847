// Points, sizes and rectangles as the host lays them out, in device dots.
#pragma once

#include "platform/types.h"

namespace pcl5e {

struct Point {
    i32 x = 0;
    i32 y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    i32 cx = 0;
    i32 cy = 0;
    bool operator==(const Size&) const = default;
};

// The module's own rectangles include all four edges; the host's clip rectangles exclude right and bottom.
struct Rect {
    i32 left = 0;
    i32 top = 0;
    i32 right = 0;
    i32 bottom = 0;
    bool operator==(const Rect&) const = default;
};

}  // namespace pcl5e
