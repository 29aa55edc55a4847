// A PDL object attached to a stand-in host, ready to print.
#pragma once

#include "module/pdl_pcl5e.h"
#include "standin/job.h"
#include "tests/harness/readable.h"

namespace pcl5e::test {

struct TestJobObjects {
    standin::Device host;
    CPdlPcl5e module;
};

struct TestJob : TestJobObjects, standin::Job {
    TestJob() : Job(host, module) {}

    // What has reached the host since the last call, in readable form.
    std::string TakeReadable() { return Readable(host.TakeOutput()); }

    // All that was written since the last call. Pass-through data makes the writer hand over what it still holds.
    std::string TakeBytes() {
        PassThrough("");
        return host.TakeOutput();
    }

    standin::Settings& settings = host.settings;
};

}  // namespace pcl5e::test
