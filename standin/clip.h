// The stand-in host's clip regions.
#pragma once

#include <initializer_list>
#include <vector>

#include "host/clip.h"

namespace pcl5e::standin {

class Clip : public CApiHostClip {
public:
    // Right and bottom excluded. No rectangle means that nothing is clipped; one empty rectangle hides everything.
    Clip(std::initializer_list<Rect> rectangles = {});

    // The smallest rectangle around all of them.
    Rect Bounds() const;

    std::vector<Rect> rects;
    bool fails = false;      // the engine cannot tell its rectangles
    bool countOnly = false;  // the engine tells how many rectangles there are, but not where
    bool hasComplexData = true;

private:
    static const Operation* Table();
    bool OnFillBounds(Rect* bounds) const;
    const Rect* OnGetBounds();

    Rect m_bounds;
};

}  // namespace pcl5e::standin
