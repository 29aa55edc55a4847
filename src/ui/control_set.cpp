// The operations of the control set that do something.
#include "ui/control_set.h"

#include "host/module_object.h"
#include "host/records.h"

namespace pcl5e {

void* CDud5AControlSet::Destroy(u32 flags) {
    return DestroyForHost(this, flags);
}

void CDud5AControlSet::ResetOptionWord(CApiHostSettings* settings) {
    constexpr u32 kDefaultOptions = 2;
    DriverSettings* driver = settings ? settings->GetDriverSettings() : nullptr;
    if (driver && settings->MapPdlSelector(driver->bPdlSelect) == m_dwId) driver->dwControlSetValue = kDefaultOptions;
}

}  // namespace pcl5e
