// PENDING: placeholder.
#include "module/pdl_pcl5e.h"

namespace pcl5e {

bool CPdlPcl5e::TextOutTrueTypeFont(const TextOutParams&) {
    return false;
}

}  // namespace pcl5e
