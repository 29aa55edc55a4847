// The object of the print manager's client library, a sibling of this module that is built like the driver core.
#pragma once

#include "host/host_object.h"

namespace pcl5e {

enum class PrintManagerItem : u32 { PolicyKey = 8, Password = 19 };

class CApiPrintManagerClient : public HostObject {
public:
    using HostObject::HostObject;

    void Destroy(u32 flags) { At<0, void*>(flags); }
    // `size` is in characters.
    void GetItem(PrintManagerItem item, char16_t* buffer, u32* size) { At<5>(item, buffer, size); }
    void SetItem(PrintManagerItem item, const char16_t* text) { At<6>(item, text); }
};

// The library's export "GetClass", which takes the library's own file name.
using GetPrintManagerClass = CApiPrintManagerClient*(const char16_t* fileName);

}  // namespace pcl5e
