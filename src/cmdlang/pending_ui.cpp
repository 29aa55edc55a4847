// PENDING: placeholders.
#include "module/pdl_pcl5e.h"

namespace pcl5e {

// Always answers false and leaves the surface untouched.
bool CPDLInit::DrawDuplexGuidePage(CApiHostDevice&, CApiHostSurface&) {
    return false;
}
void CPDLInit::SendVerbalineDuplexGuidePage(CApiHostDevice&) {}

}  // namespace pcl5e
