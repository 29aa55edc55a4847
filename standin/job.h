// Drives a PDL object through a document as the driver core does.
#pragma once

#include "host/api_pdl.h"
#include "standin/device.h"

namespace pcl5e::standin {

// Any value but 0, with which the module would ignore the end of a page.
constexpr u32 kHostArg = 1;

class Job {
public:
    Job(Device& host, CApiPDL& module) : device(host), pdl(module) { pdl.SetHost(&device); }

    void StartDoc() {
        m_pagesStarted = 0;
        pdl.EmitStartDoc(kHostArg);
    }

    // With the device's page entry when it has one for this page.
    void StartPage() {
        const u32 index = m_pagesStarted++;
        pdl.EmitStartPage(kHostArg,
                          index < device.pageEntries.size() ? device.pageEntries[index] : PageEntry{index + 1, 0});
    }

    void EndPage(bool blank = false) { pdl.EmitEndPage(kHostArg, blank); }
    void EndDoc() { pdl.EmitEndDoc(kHostArg); }
    void PassThrough(std::string_view data, u32 flags = 0);

    Device& device;
    CApiPDL& pdl;

private:
    u32 m_pagesStarted = 0;
};

}  // namespace pcl5e::standin
