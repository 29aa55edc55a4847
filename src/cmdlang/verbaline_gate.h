// The gate in front of every VERBALINE writer.
#pragma once

#include "module/pdl_init.h"
#include "pcl/verbaline.h"

namespace pcl5e {

// Silent on a model without VERBALINE, which would print the commands as text.
inline VerbalineWriter VerbalineOf(CApiHostDevice& device) {
    return VerbalineWriter(CPDLInit::IsVerbaline(device) ? &device : nullptr);
}

}  // namespace pcl5e
