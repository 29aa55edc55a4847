// PENDING: placeholders.
#include "module/pdl_pcl5e.h"

namespace pcl5e {

void CPDLInit::SendPJLJobHeader(CApiHostDevice&) {}
void CPDLInit::SendPJLJobHeaderLegacy(CApiHostDevice&) {}
void CPDLInit::SendUEL(CApiHostDevice&) {}
void CPDLInit::SendPJL_EOJ(CApiHostDevice&) {}

}  // namespace pcl5e
