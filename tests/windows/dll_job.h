// A job printed by the real DLL.
#pragma once

#include "standin/job.h"
#include "standin/loaded_module.h"

namespace pcl5e::test {

constexpr const char* kModuleFile = MODULE_FILE;

struct DllJobObjects {
    standin::LoadedModule library{kModuleFile};
    standin::Device host;
    HostOwned<CApiPDL> module = library.Create<CApiPDL>("CPdlPcl5e");
};

// Each loads the library anew, unless another still holds it.
struct DllJob : DllJobObjects, standin::Job {
    DllJob() : Job(host, *module) {}

    standin::Settings& settings = host.settings;
};

}  // namespace pcl5e::test
