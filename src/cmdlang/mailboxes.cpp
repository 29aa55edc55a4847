// Loads the virtual mailboxes and reads their bin lists.
#include "cmdlang/mailboxes.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "host/job_rules.h"

namespace pcl5e {
namespace {

struct VirtualMailboxRecord {
    char16_t wszName[32];
    char szBinList[32];  // a list may fill it and have no terminator
    u8 unread[2];
};
HOST_OFFSET(VirtualMailboxRecord, szBinList, 64);
static_assert(sizeof(VirtualMailboxRecord) == 98);

// The driver spreads a long table over two values, and may part them in the middle of a record.
std::vector<u8> ReadRecordBytes(CApiHostSettings& settings, size_t wanted) {
    std::vector<u8> bytes = ReadPrinterData(settings, "WlVMBData");
    if (!bytes.empty() && bytes.size() < wanted && PrinterDataSize(settings, "WlVMBData2") != 0) {
        const std::vector<u8> rest = ReadPrinterData(settings, "WlVMBData2");
        if (rest.empty()) return {};
        bytes.insert(bytes.end(), rest.begin(), rest.end());
    }
    bytes.resize(std::min(bytes.size(), wanted));
    return bytes;
}

constexpr u32 kOpenRangeEnd = 255;
constexpr size_t kMaxItemLength = 31;
constexpr size_t kMaxLastItemLength = 30;

struct BinRange {
    u32 first;
    u32 last;
};

std::string_view TrimLeadingSpaces(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text;
}

std::string_view CutAtFirstSpace(std::string_view text) {
    return text.substr(0, text.find(' '));
}

// The first word: what follows its closing blank is dropped, not refused.
std::string_view TrimSpaces(std::string_view text) {
    return CutAtFirstSpace(TrimLeadingSpaces(text));
}

// The empty text counts as digits.
bool IsAllDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// All numbers beyond the last bin read as one past it, so that none can wrap.
std::optional<u32> ParseBin(std::string_view text, u32 whenEmpty) {
    const std::string_view digits = TrimSpaces(text);
    if (digits.empty()) return whenEmpty;
    if (!IsAllDigits(digits)) return std::nullopt;
    u32 bin = 0;
    for (const char digit : digits) bin = std::min(bin * 10 + static_cast<u32>(digit - '0'), kMaxBin + 1);
    return bin;
}

std::optional<BinRange> ParseBinRange(std::string_view item) {
    const size_t hyphen = item.find('-');
    if (hyphen == 0 || hyphen != item.rfind('-')) return std::nullopt;

    const std::optional<u32> first = ParseBin(item.substr(0, hyphen), 0);
    const std::optional<u32> last = hyphen == item.npos ? first : ParseBin(item.substr(hyphen + 1), kOpenRangeEnd);
    if (!first || !last) return std::nullopt;
    return BinRange{*first, *last};
}

// False for a faulty item. One that starts at bin 0, as an empty one does, is no fault but adds nothing.
bool AddBins(std::string_view item, BinSet& bins) {
    const std::optional<BinRange> range = ParseBinRange(item);
    if (range && range->first != 0) {
        for (u32 bin = range->first; bin <= std::min(range->last, kMaxBin); ++bin) bins.set(bin - 1);
    }
    return range.has_value();
}

}  // namespace

bool IsVirtualMailboxSelected(size_t index, const JobSettings& job) {
    return job.IsMailboxSelected(index);
}

namespace {

std::vector<u32> BinsOf(const std::vector<VirtualMailbox>& mailboxes, const JobSettings& job) {
    BinSet selected;
    for (size_t index = 0; index < mailboxes.size(); ++index) {
        if (IsVirtualMailboxSelected(index, job)) selected |= ParseBinRangeList(mailboxes[index].binList);
    }
    std::vector<u32> bins;
    for (u32 bin = 1; bin <= kMaxBin; ++bin) {
        if (selected[bin - 1]) bins.push_back(bin);
    }
    return bins;
}

}  // namespace

std::vector<VirtualMailbox> LoadVirtualMailboxData(CApiHostDevice& device) {
    const auto count = static_cast<i32>(ReadPrinterNumber(device, "WlVMBCount").value_or(0));
    CApiHostSettings* settings = device.GetSettings();
    if (count <= 0 || !settings) return {};

    // The count only limits the table: its length follows from the bytes that are really there.
    const std::vector<u8> bytes = ReadRecordBytes(*settings, static_cast<size_t>(count) * sizeof(VirtualMailboxRecord));
    std::vector<VirtualMailbox> mailboxes;
    for (size_t start = 0; start < bytes.size(); start += sizeof(VirtualMailboxRecord)) {
        VirtualMailboxRecord record{};
        std::memcpy(&record, &bytes[start], std::min(sizeof record, bytes.size() - start));
        mailboxes.push_back({std::u16string(TextOf(record.wszName)), std::string(TextOf(record.szBinList))});
    }
    return mailboxes;
}

BinSet ParseBinRangeList(std::string_view list) {
    BinSet bins;
    size_t comma = list.find(',');
    if (comma == list.npos) return AddBins(TrimSpaces(list), bins) ? bins : BinSet();

    for (; comma != list.npos; comma = list.find(',')) {
        if (comma > kMaxItemLength || !AddBins(list.substr(0, comma), bins)) return {};
        list.remove_prefix(comma + 1);
    }
    return list.size() <= kMaxLastItemLength && AddBins(list, bins) ? bins : BinSet();
}

std::vector<u32> SelectedMailboxBins(CApiHostDevice& device) {
    const std::vector<VirtualMailbox> mailboxes = LoadVirtualMailboxData(device);
    const JobSettings* job = CurrentJobOf(device);
    return job ? BinsOf(mailboxes, *job) : std::vector<u32>();
}

std::vector<u32> SelectedMailboxBins(CApiHostDevice& device, const JobSettings& job) {
    return BinsOf(LoadVirtualMailboxData(device), job);
}

}  // namespace pcl5e
