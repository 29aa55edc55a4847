// The PDL object's life, its tie to the host, and pass-through data.
#include "module/pdl_pcl5e.h"

#include "host/module_object.h"
#include "pcl/pcl5e_printer.h"
#include "pcl/verbaline.h"
#include "support/trace.h"

namespace pcl5e {

CPdlPcl5e::CPdlPcl5e() : CPDLInit(PdlId::Pcl), m_pPrinter(std::make_unique<CPcl5ePrinter>()) {}

CPdlPcl5e::~CPdlPcl5e() = default;

void* CPdlPcl5e::Destroy(u32 flags) {
    return DestroyForHost(this, flags);
}

void CPdlPcl5e::SetHost(CApiHostDevice* device) {
    m_pHost = device;
    m_pPrinter->SetHost(device);
    UpdateEngine();
}

void CPdlPcl5e::UpdateEngine() {
    if (m_pHost) m_pEngine = m_pHost->GetEngine();
}

void CPdlPcl5e::SetBrightnessContrast(i32 brightness, i32 contrast) {
    m_nBrightness = brightness;
    m_nContrast = contrast;
}

// Only data that carries a VERBALINE block goes through: an application's own PCL would leave the printer in a state
// that the command writer knows nothing of.
u32 CPdlPcl5e::Emitpassthrough(u32 /*dwHostArg*/, const PassThroughParams* params) {
    const CFuncTrace trace("CPdlPcl5e::Emitpassthrough");
    if (!m_pHost) return 0;
    m_pPrinter->PrepareForBulkData();
    if (!params) return 0;

    std::string_view data(params->data, params->dwLength);
    if (!HoldsVerbalineBlock(data)) {
        DebugTrace("RETURN HERE");
        return 0;
    }
    if (params->HasCountPrefix()) data.remove_prefix(sizeof(u16));
    m_pHost->Write(data);
    return 0;
}

}  // namespace pcl5e
