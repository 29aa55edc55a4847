// PENDING: placeholders.
#include "module/pdl_pcl5e.h"

namespace pcl5e {

u32 CPdlPcl5e::EmitStretchBlt(u32, StretchBltParams*) {
    return 0;
}
u32 CPdlPcl5e::EmitBitBlt(u32, BitBltParams*) {
    return 0;
}

}  // namespace pcl5e
