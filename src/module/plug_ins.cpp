// What the module tells and hands to the host's plug-ins.
#include "host/records.h"
#include "module/pdl_pcl5e.h"
#include "support/numbers.h"

namespace pcl5e {

void CPDLInit::NotifyFeaturePlugins(CApiHostDevice& device, JobEvent event, u32 value) {
    for (const PlugInItem& item : PlugInsOf(device)) {
        if (!item.pPlugIn) continue;
        // A plug-in may change the settings, so they are asked for each call. It gets the job settings as the host
        // gives them, none included.
        const auto tell = [&](PlugInKind kind, auto operation) {
            if (!item.pPlugIn->Supports(kind)) return;
            const DriverSettings* driver = DriverOf(device);
            if (driver) (item.pPlugIn->*operation)(driver->bPdlSelect, CurrentJobOf(device), event, value);
        };
        tell(PlugInKind::JobEventsEx, &CApiHostPlugIn::OnJobEventEx);
        tell(PlugInKind::JobEvents, &CApiHostPlugIn::OnJobEvent);
    }
}

bool CPDLInit::IsInFeatureSet(CApiHostDevice& device, std::string_view library) {
    CApiHostSettings* settings = device.GetSettings();
    if (!settings || !settings->GetFileNames()) return false;
    constexpr u32 kFirstOptionalSet = 2;
    for (u32 number = kFirstOptionalSet;; ++number) {
        ModelKeywordRecord record{};
        if (!settings->LookupModelKeyword(("FeatureSet" + Decimal(number)).c_str(), &record)) return false;
        if (TextOf(record.szText) == library) return true;
    }
}

bool CPDLInit::RunFeaturePlugin(CApiHostDevice& device) {
    CApiHostPlugIn* plugIn = FirstPlugIn(device, PlugInKind::Feature);
    return plugIn && plugIn->Run(&device);
}

u32 CPdlPcl5e::ForwardToPlugIn(u32 dwHostArg, u64 a, u64 b, f32 c, u32 d, u64 e) {
    CApiHostPlugIn* plugIn = m_pHost ? FirstPlugIn(*m_pHost, PlugInKind::Forwarded) : nullptr;
    if (plugIn) plugIn->Run(PlugInKind::Forwarded, this, m_pHost, dwHostArg, a, b, c, d, e);
    return 1;
}

}  // namespace pcl5e
