// Virtual mailboxes: named groups of the printer's mailbox bins, which the driver keeps as printer data.
#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "host/device.h"
#include "host/job_settings.h"

namespace pcl5e {

constexpr u32 kMaxBin = 256;

// Bit b - 1 stands for bin b.
using BinSet = std::bitset<kMaxBin>;

struct VirtualMailbox {
    std::u16string name;
    std::string binList;
    bool operator==(const VirtualMailbox&) const = default;
};

// In the order by which `IsVirtualMailboxSelected` counts them. Empty when there are none or a read fails.
std::vector<VirtualMailbox> LoadVirtualMailboxData(CApiHostDevice& device);

// Whether the job sends its pages to mailbox `index` of the loaded table. One beyond the selection's last bit is not
// selected.
bool IsVirtualMailboxSelected(size_t index, const JobSettings& job);

// The bins of a list such as "1,3-5,10-". A list with one faulty item has none.
BinSet ParseBinRangeList(std::string_view list);

// The bins of all the mailboxes that the job selects, ascending: by the current job settings, or by those that a
// reader has asked for itself before the table is loaded.
std::vector<u32> SelectedMailboxBins(CApiHostDevice& device);
std::vector<u32> SelectedMailboxBins(CApiHostDevice& device, const JobSettings& job);

}  // namespace pcl5e
