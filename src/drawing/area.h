// A rectangle of dots whose edges cannot overflow, whatever positions and sizes the host gives.
#pragma once

#include <algorithm>

#include "host/geometry.h"
#include "support/numbers.h"

namespace pcl5e {

// Right and bottom are excluded.
struct Area {
    i64 left = 0;
    i64 top = 0;
    i64 right = 0;
    i64 bottom = 0;

    static constexpr Area Of(const Rect& clipRect) {
        return {clipRect.left, clipRect.top, clipRect.right, clipRect.bottom};
    }
    // A negative size reaches left or up from the anchor.
    static constexpr Area Of(Point anchor, Size size) {
        return {i64{anchor.x} + std::min(size.cx, 0), i64{anchor.y} + std::min(size.cy, 0),
                i64{anchor.x} + std::max(size.cx, 0), i64{anchor.y} + std::max(size.cy, 0)};
    }

    constexpr i64 Width() const { return right - left; }
    constexpr i64 Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return Width() < 1 || Height() < 1; }
    constexpr Area CutTo(const Area& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    // The lowest number is left out: it has no opposite, and the command writer takes it for "unknown".
    constexpr Point Corner() const {
        return {std::max(ClampToI32(left), -INT32_MAX), std::max(ClampToI32(top), -INT32_MAX)};
    }
    constexpr Size Extent() const { return {ClampToI32(Width()), ClampToI32(Height())}; }
};

}  // namespace pcl5e
