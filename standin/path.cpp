// The stand-in host's paths and scan lines.
#include "standin/path.h"

#include "standin/function_table.h"
#include "support/numbers.h"

namespace pcl5e::standin {

// Builds a path as one run of 32-bit words that can be read in place as a chain of PathRecords.
// The shapes only choose flags and points and end up in Add, and operation 1 hands out the address
// of the first word, or null for an empty path. Add may move the words, so record addresses must
// not be kept across it.
const HostObject::Operation* Path::Table() {
    static const FunctionTable table{Bind<&Path::OnGetRecords>(1), Bind(3, [](Path&) {})};
    return table.Operations();
}

Path::Path() : CApiHostPath(Table()) {}

Path& Path::Add(u32 flags, const std::vector<Point>& points) {
    if (!m_words.empty()) m_words[m_lastRecord] &= ~PathRecord::kLast;
    m_lastRecord = m_words.size();
    // A record is its flags, its count and then x and y of each point, so a triangle takes 2 + 6 =
    // 8 words.
    m_words.insert(m_words.end(), {flags | PathRecord::kLast, static_cast<u32>(points.size())});
    for (const Point& point : points) {
        m_words.insert(m_words.end(), {static_cast<u32>(point.x), static_cast<u32>(point.y)});
    }
    m_words.shrink_to_fit();  // so that a sanitizer sees a read beyond the last point
    return *this;
}

Path& Path::Rectangle(Rect box) {
    return Polygon({{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}});
}

Path& Path::Ellipse(Rect box) {
    // Equal start and end radials stand for the whole ellipse.
    const Point east{box.right, static_cast<i32>((i64{box.top} + box.bottom) / 2)};
    return Pie(box, east, east);
}

Path& Path::Radial(u32 flags, Rect box, Point start, Point end) {
    return Add(flags, {{box.left, box.top}, {box.right, box.bottom}, start, end, start});
}

Rect Path::Bounds(i32 margin) const {
    if (m_words.empty()) return {};
    Point low{INT32_MAX, INT32_MAX};
    Point high{INT32_MIN, INT32_MIN};
    for (auto* record = reinterpret_cast<const PathRecord*>(m_words.data()); record; record = record->Next()) {
        for (const Point& point : record->Points()) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    // The extra 1 makes right and bottom exclusive: x from 10 to 20 with margin 2 gives 8 to 23.
    return {ClampToI32(i64{low.x} - margin), ClampToI32(i64{low.y} - margin), ClampToI32(i64{high.x} + margin + 1),
            ClampToI32(i64{high.y} + margin + 1)};
}

}  // namespace pcl5e::standin
