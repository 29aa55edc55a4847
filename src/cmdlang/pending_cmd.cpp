// PENDING: placeholders.
#include "module/pdl_pcl5e.h"

namespace pcl5e {

// The bodies from here to SendVerbalineRGST are empty: a call sends nothing and leaves the device
// as it was.
void CPDLInit::SendVerbalineStart(CApiHostDevice&) {}
void CPDLInit::SendVerbalineExit(CApiHostDevice&) {}
void CPDLInit::SendVerbalineSEM6(CApiHostDevice&) {}
void CPDLInit::SendVerbalineF_OF(CApiHostDevice&) {}
void CPDLInit::SendVerbalineF_ON(CApiHostDevice&) {}
void CPDLInit::SendVerbalineReset(CApiHostDevice&) {}
void CPDLInit::SendVerbalineSTM0(CApiHostDevice&) {}
void CPDLInit::SendVerbalineJobBlock(CApiHostDevice&) {}
void CPDLInit::SendVerbalineJobBlockLegacy(CApiHostDevice&) {}
void CPDLInit::SendVerbalineSCSZ(CApiHostDevice&) {}
void CPDLInit::SendVerbalineMTYP(CApiHostDevice&) {}
void CPDLInit::SendVerbalinePSRC(CApiHostDevice&) {}
void CPDLInit::SendVerbalineSPSZ(CApiHostDevice&) {}
void CPDLInit::SendVerbalineRGST(CApiHostDevice&, f32, f32) {}
// The empty braces give the type's zero value, whatever the device holds; the same goes for the
// finishing orientation and the duplex mode below.
PclOrientation CPDLInit::GetPclOrientation(CApiHostDevice&) {
    return {};
}
PclOrientation CPDLInit::GetPclOrientationFinishing(CApiHostDevice&) {
    return {};
}
PclDuplex CPDLInit::GetPclDuplexMode(CApiHostDevice&) {
    return {};
}
// One, not zero, which is also the least that the count in page_setup.cpp can be.
u16 CPDLInit::GetPclCopies(CApiHostDevice&) {
    return 1;
}
// Zero whatever the resolution, as is the height.
u16 CPDLInit::GetPictureFrameWidth(CApiHostDevice&, i32) {
    return 0;
}
u16 CPDLInit::GetPictureFrameHeight(CApiHostDevice&, i32) {
    return 0;
}

}  // namespace pcl5e
