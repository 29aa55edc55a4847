// The host's clip region. Its rectangles come from the engine (CApiHostEngine::GetClipRects).
#pragma once

#include "host/geometry.h"
#include "host/host_object.h"

namespace pcl5e {

class CApiHostClip : public HostObject {
public:
    using HostObject::HostObject;

    // The rectangle that a pattern blit paints, all four edges included; false when there is nothing to paint.
    bool FillBounds(Rect* bounds) { return At<2, bool>(bounds); }
    bool HasBounds() { return At<6, bool>(); }
    bool IsComplex() { return At<7, bool>(); }
    // Right and bottom excluded.
    const Rect* GetBounds() { return At<8, const Rect*>(); }
    const void* GetComplexData() { return At<10, const void*>(); }
};

}  // namespace pcl5e
