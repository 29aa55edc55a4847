// PENDING: placeholders.
#include "module/pdl_pcl5e.h"

namespace pcl5e {

void CPDLInit::SendPJL_USTATUSOFF(CApiHostDevice&) {}

}  // namespace pcl5e
