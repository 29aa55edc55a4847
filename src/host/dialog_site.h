// The host's object for one showing of a dialog of the module.
#pragma once

#include "host/device.h"
#include "host/host_object.h"

namespace pcl5e {

class CApiHostPlatformInfo : public HostObject {
public:
    using HostObject::HostObject;

    // Provisional position, not yet agreed with the driver core.
    PlatformKind GetPlatformKind() { return At<1, PlatformKind>(); }
};

class CApiHostDlgSite : public HostObject {
public:
    using HostObject::HostObject;

    CApiHostSettings* GetSettings() { return At<8, CApiHostSettings*>(); }

    // Provisional position, not yet agreed with the driver core.
    CApiHostPlatformInfo* GetPlatformInfo() { return At<9, CApiHostPlatformInfo*>(); }
};

}  // namespace pcl5e
