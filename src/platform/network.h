// The computer's network addresses, as the system's IP helper library tells them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/library.h"
#include "platform/types.h"

namespace pcl5e::platform {

constexpr const char* kAddressTableExport = "GetIpAddrTable";

// In the order of the dotted notation.
using Ipv4Address = std::array<u8, 4>;

struct Adapter {
    bool isEthernet = false;
    std::string firstAddress;
};

inline Library LoadIpHelper() {
    return Library::FromSystemDirectory(u"iphlpapi.dll");
}

// Empty when the table cannot be read.
std::vector<Ipv4Address> ReadAddressTable(const Library& ipHelper);

std::optional<std::vector<Adapter>> ReadAdapters(const Library& ipHelper);

}  // namespace pcl5e::platform
