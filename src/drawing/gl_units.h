// The conversions that the HP-GL/2 figures and lines share.
#pragma once

#include <algorithm>

#include "host/geometry.h"
#include "support/numbers.h"

namespace pcl5e {

// Truncates toward zero. A value beyond the range gives the nearest limit.
inline u16 TruncateToU16(f64 value) {
    return static_cast<u16>(std::clamp<i32>(TruncateToI32(value), 0, UINT16_MAX));
}

// An input window has 16 bits for each edge.
constexpr Rect InputWindow(i64 left, i64 top, i64 right, i64 bottom) {
    return {static_cast<i16>(left), static_cast<i16>(top), static_cast<i16>(right), static_cast<i16>(bottom)};
}

}  // namespace pcl5e
