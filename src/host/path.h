// The host's paths and scan lines: a run of records, each a flag word, a count and that many points.
#pragma once

#include <span>

#include "host/geometry.h"
#include "host/host_object.h"

namespace pcl5e {

struct PathRecord {
    static constexpr u32 kBezier = 0x0004;  // after a leading move, three points for each curve
    static constexpr u32 kCircle = 0x0008;  // two points: the corners of its box
    static constexpr u32 kMove = 0x0010;    // the first point starts a figure
    static constexpr u32 kClose = 0x0080;
    static constexpr u32 kLast = 0x0100;
    // Five points: the corners of the box, the start and the end radial point, and one that is not read.
    static constexpr u32 kArc = 0x2000;
    static constexpr u32 kChord = 0x4000;
    static constexpr u32 kEllipse = 0x8000;  // a pie, unless the radial points are equal

    u32 flags;
    u32 count;

    bool IsBezier() const { return (flags & kBezier) != 0; }
    bool IsCircle() const { return (flags & kCircle) != 0; }
    bool StartsFigure() const { return (flags & kMove) != 0; }
    bool ClosesFigure() const { return (flags & kClose) != 0; }
    bool IsLast() const { return (flags & kLast) != 0; }
    bool IsArc() const { return (flags & kArc) != 0; }
    bool IsChord() const { return (flags & kChord) != 0; }
    bool IsEllipse() const { return (flags & kEllipse) != 0; }
    // Ellipse or pie, unless the record claims to be a circle as well.
    bool IsWedge() const { return IsEllipse() && !IsCircle(); }
    bool IsScanLineRect() const { return StartsFigure() && count == 4; }

    // The points lie right behind the record, and the next record right behind them.
    std::span<const Point> Points() const { return {reinterpret_cast<const Point*>(this + 1), count}; }
    const PathRecord* Next() const {
        return IsLast() ? nullptr : reinterpret_cast<const PathRecord*>(Points().data() + count);
    }
};
HOST_OFFSET(PathRecord, flags, 0);
HOST_OFFSET(PathRecord, count, 4);
static_assert(sizeof(PathRecord) == 8 && sizeof(Point) == 8);

class CApiHostPath : public HostObject {
public:
    using HostObject::HostObject;

    // The first record, or null for an empty path.
    PathRecord* GetRecords() { return At<1, PathRecord*>(); }
    void Restart() { At<3>(); }

    PathRecord* FirstRecord() {
        Restart();
        return GetRecords();
    }
};

}  // namespace pcl5e
