// The address table and the adapter list of Windows.
#include "platform/network.h"

#include <winsock2.h>

#include <windows.h>

#include <iphlpapi.h>

#include <bit>
#include <cstring>

namespace pcl5e::platform {
namespace {

constexpr ULONG kAdapterListBytes = 11264;

// Zeroed room of at least `bytes` bytes, aligned for the record that the system puts at its start.
template <class Record>
std::vector<Record> RoomFor(ULONG bytes) {
    return std::vector<Record>(bytes / sizeof(Record) + 1);
}

}  // namespace

std::vector<Ipv4Address> ReadAddressTable(const Library& ipHelper) {
    const auto getTable = ipHelper.Find<decltype(GetIpAddrTable)>(kAddressTableExport);
    if (!getTable) return {};
    ULONG size = 0;
    getTable(nullptr, &size, FALSE);
    auto table = RoomFor<MIB_IPADDRTABLE>(size);
    if (getTable(table.data(), &size, FALSE) != NO_ERROR) return {};

    std::vector<Ipv4Address> addresses;
    const MIB_IPADDRROW* rows = table.front().table;
    for (DWORD i = 0; i < table.front().dwNumEntries; ++i) {
        addresses.push_back(std::bit_cast<Ipv4Address>(rows[i].dwAddr));
    }
    return addresses;
}

std::optional<std::vector<Adapter>> ReadAdapters(const Library& ipHelper) {
    const auto getAdapters = ipHelper.Find<decltype(GetAdaptersInfo)>("GetAdaptersInfo");
    ULONG size = kAdapterListBytes;
    auto list = RoomFor<IP_ADAPTER_INFO>(size);
    if (!getAdapters || getAdapters(list.data(), &size) != NO_ERROR) return std::nullopt;

    std::vector<Adapter> adapters;
    for (const IP_ADAPTER_INFO* entry = list.data(); entry; entry = entry->Next) {
        const auto& address = entry->IpAddressList.IpAddress.String;
        adapters.push_back({entry->Type == MIB_IF_TYPE_ETHERNET, {address, strnlen(address, sizeof address)}});
    }
    return adapters;
}

}  // namespace pcl5e::platform
