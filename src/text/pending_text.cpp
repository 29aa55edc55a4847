// PENDING: placeholders.
#include "module/pdl_pcl5e.h"

namespace pcl5e {

u32 CPdlPcl5e::EmitTextOut(u32, TextOutParams*) {
    return 0;
}

}  // namespace pcl5e
