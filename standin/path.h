// The stand-in host's paths and scan lines, built figure by figure.
#pragma once

#include <vector>

#include "host/path.h"

namespace pcl5e::standin {

class Path : public CApiHostPath {
public:
    Path();

    // Appends a record with PathRecord's flags. Whichever record is last carries the flag that says so.
    Path& Add(u32 flags, const std::vector<Point>& points);

    Path& Polyline(const std::vector<Point>& points) { return Add(PathRecord::kMove, points); }
    Path& Polygon(const std::vector<Point>& points) { return Add(PathRecord::kMove | PathRecord::kClose, points); }
    // A start point, then three points for each curve.
    Path& Curves(const std::vector<Point>& points) { return Add(PathRecord::kMove | PathRecord::kBezier, points); }
    // A closed figure, and also a scan-line rectangle.
    Path& Rectangle(Rect box);
    Path& Circle(Rect box) { return Add(PathRecord::kCircle, {{box.left, box.top}, {box.right, box.bottom}}); }
    Path& Ellipse(Rect box);
    // These run counter-clockwise, from the radial through `start` to the radial through `end`.
    Path& Pie(Rect box, Point start, Point end) { return Radial(PathRecord::kEllipse, box, start, end); }
    Path& Arc(Rect box, Point start, Point end) { return Radial(PathRecord::kArc, box, start, end); }
    Path& Chord(Rect box, Point start, Point end) { return Radial(PathRecord::kChord, box, start, end); }

    // Around all points, with `margin` more on every side; right and bottom excluded.
    Rect Bounds(i32 margin = 0) const;
    // The records as they lie in memory.
    const std::vector<u32>& Words() const { return m_words; }

private:
    static const Operation* Table();
    Path& Radial(u32 flags, Rect box, Point start, Point end);
    PathRecord* OnGetRecords() { return m_words.empty() ? nullptr : reinterpret_cast<PathRecord*>(m_words.data()); }

    std::vector<u32> m_words;
    size_t m_lastRecord = 0;
};

}  // namespace pcl5e::standin
