// PENDING: placeholders.
#include "module/pdl_pcl5e.h"
#include "pcl/pcl5e_printer.h"

namespace pcl5e {

// Keeps the host device it is given and frees itself on request, while the emit calls answer 0 and
// send nothing.
CPdlPcl5e::CPdlPcl5e() : CPDLInit(PdlId::Pcl) {}
CPdlPcl5e::~CPdlPcl5e() = default;
void* CPdlPcl5e::Destroy(u32) {
    // The object must come from new, and none of its members may be touched after this.
    delete this;
    return nullptr;
}
void CPdlPcl5e::SetHost(CApiHostDevice* device) {
    m_pHost = device;
}
void CPdlPcl5e::UpdateEngine() {
    (void)m_pEngine;
    (void)m_nBrightness;
    (void)m_nContrast;
    (void)m_nNextPatternId;
}
void CPdlPcl5e::SetBrightnessContrast(i32, i32) {}
u32 CPdlPcl5e::Emitpassthrough(u32, const PassThroughParams*) {
    return 0;
}
u32 CPdlPcl5e::EmitStartDoc(u32) {
    return 0;
}
u32 CPdlPcl5e::EmitStartPage(u32, PageEntry) {
    return 0;
}
u32 CPdlPcl5e::EmitEndPage(u32, HostBool) {
    return 0;
}
u32 CPdlPcl5e::EmitEndDoc(u32) {
    return 0;
}

}  // namespace pcl5e
