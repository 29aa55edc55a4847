// Ownership of the pens, brushes and fonts of GDI.
#pragma once

#include <windows.h>

#include <memory>

namespace pcl5e::platform {

struct DeleteGdiObject {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
using GdiObject = std::unique_ptr<void, DeleteGdiObject>;

}  // namespace pcl5e::platform
