// A stand-in host for running one writer of CPDLInit by itself, with the records that the tests set on it.
#pragma once

#include <string>
#include <type_traits>

#include "module/pdl_init.h"
#include "standin/device.h"
#include "tests/harness/raw_records.h"

namespace pcl5e::test {

// Takes a member or, for a static one, a plain function. Answers what has reached the host.
template <class Writer>
std::string RunWriter(CPDLInit& init, Writer writer, standin::Device& host) {
    if constexpr (std::is_member_function_pointer_v<Writer>) {
        (init.*writer)(host);
    } else {
        writer(host);
    }
    return host.TakeOutput();
}

// The host is the device that a writer is given; the settings are what it answers with.
struct WriterRig {
    explicit WriterRig(PdlId pdlId = PdlId::Pcl) : init(pdlId) {}

    // What a member of `init` writes, as it reaches the host.
    template <class Writer>
    std::string Run(Writer writer) {
        return RunWriter(init, writer, host);
    }

    void SetModel(u32 modelClass, u16 series) { SetModelId(model, modelClass, series); }
    void SetLandscape(bool landscape = true) { host.pageInfo.dwPageFlags = (landscape ? 2 : 1) << 4; }
    void SetOutput(u16 type) { settings.outputOption.emplace().wOutputType = type; }

    standin::Device host;
    CPDLInit init;
    standin::Settings& settings = host.settings;
    JobSettings& job = settings.job;
    MdBase& model = settings.model;
    DriverSettings& driver = settings.driver;
    DEVMODEW& devMode = settings.devMode;
};

}  // namespace pcl5e::test
