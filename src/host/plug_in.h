// The host's plug-ins, which are told of job and page events.
#pragma once

#include <span>

#include "host/device.h"
#include "host/host_object.h"

namespace pcl5e {

class CApiPDL;
struct JobSettings;

enum class PlugInKind : u32 { JobEvents = 1, Forwarded = 2, Feature = 5, JobEventsEx = 10 };
enum class JobEvent : u32 { JobStart = 1, DocumentEnd = 2, PageStart = 3, PageEnd = 4 };

// The value of the events that belong to no page.
constexpr u32 kWholeJob = 0xFFFFFFFF;

class CApiHostPlugIn : public HostObject {
public:
    using HostObject::HostObject;

    bool Supports(PlugInKind kind) { return At<6, bool>(kind); }
    // One position, whose arguments depend on the kind of the plug-in.
    bool Run(CApiHostDevice* device) { return At<7, bool>(device); }
    void Run(PlugInKind kind, CApiPDL* pdl, CApiHostDevice* device, u32 dwHostArg, u64 a, u64 b, f32 c, u32 d, u64 e) {
        At<7>(kind, pdl, device, dwHostArg, a, b, c, d, e);
    }
    void OnJobEvent(u8 pdlSelect, JobSettings* job, JobEvent event, u32 value) { At<9>(pdlSelect, job, event, value); }
    void OnJobEventEx(u8 pdlSelect, JobSettings* job, JobEvent event, u32 value) {
        At<25>(pdlSelect, job, event, value);
    }
};

struct PlugInItem {
    CApiHostPlugIn* pPlugIn;  // may be null
    u8 unread[8];
};
HOST_OFFSET(PlugInItem, pPlugIn, 0);
static_assert(sizeof(PlugInItem) == 16);

struct PlugInList {
    const PlugInItem* pItems;
    u32 nCount;
};
HOST_OFFSET(PlugInList, pItems, 0);
HOST_OFFSET(PlugInList, nCount, 8);

// A list of one item counts as empty.
inline std::span<const PlugInItem> PlugInsOf(CApiHostDevice& device) {
    const PlugInList* list = device.GetPlugIns();
    if (!list || !list->pItems || list->nCount < 2) return {};
    return {list->pItems, list->nCount};
}

inline CApiHostPlugIn* FirstPlugIn(CApiHostDevice& device, PlugInKind kind) {
    for (const PlugInItem& item : PlugInsOf(device)) {
        if (item.pPlugIn && item.pPlugIn->Supports(kind)) return item.pPlugIn;
    }
    return nullptr;
}

}  // namespace pcl5e
