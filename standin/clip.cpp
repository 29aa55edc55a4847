// The stand-in host's clip regions.
#include "standin/clip.h"

#include "standin/function_table.h"

namespace pcl5e::standin {

// Answers the module's questions about a list of rectangles: whether there are any, whether there
// are several, and what surrounds them all. The bounds come in two forms, a copy with right and
// bottom included and a pointer to a stored rectangle with both excluded.
const HostObject::Operation* Clip::Table() {
    static const FunctionTable table{
        Bind<&Clip::OnFillBounds>(2),
        Bind(6, [](Clip& self) { return !self.rects.empty(); }),
        Bind(7, [](Clip& self) { return self.rects.size() > 1; }),
        Bind<&Clip::OnGetBounds>(8),
        Bind(10, [](Clip& self) -> const void* { return self.IsComplex() && self.hasComplexData ? &self : nullptr; }),
    };
    return table.Operations();
}

Clip::Clip(std::initializer_list<Rect> rectangles) : CApiHostClip(Table()), rects(rectangles) {}

Rect Clip::Bounds() const {
    // Starting from the first rectangle keeps the origin out of the bounds.
    Rect bounds = rects.empty() ? Rect{} : rects.front();
    for (const Rect& rect : rects) {
        bounds = {std::min(bounds.left, rect.left), std::min(bounds.top, rect.top), std::max(bounds.right, rect.right),
                  std::max(bounds.bottom, rect.bottom)};
    }
    return bounds;
}

bool Clip::OnFillBounds(Rect* bounds) const {
    const Rect all = Bounds();
    // Bounds without area give false and leave `*bounds` alone. Otherwise the far edges move in by
    // one: 0 to 10 becomes 0 to 9.
    if (all.right <= all.left || all.bottom <= all.top) return false;
    *bounds = {all.left, all.top, all.right - 1, all.bottom - 1};
    return true;
}

const Rect* Clip::OnGetBounds() {
    // Kept in a member because the caller gets a pointer; the next call overwrites it.
    m_bounds = Bounds();
    return &m_bounds;
}

}  // namespace pcl5e::standin
