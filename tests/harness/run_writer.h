// Runs one writer of CPDLInit by itself.
#pragma once

#include <string>
#include <type_traits>

#include "module/pdl_init.h"
#include "standin/device.h"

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

}  // namespace pcl5e::test
