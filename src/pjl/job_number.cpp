// The job-number suffix and its counter, which the host keeps with the printer's data.
#include "pjl/job_number.h"

#include "host/job_rules.h"
#include "pjl/job_time.h"
#include "platform/registry.h"
#include "support/name_text.h"
#include "support/numbers.h"

namespace pcl5e {
namespace {

constexpr const char* kCounter = "WlJobNumber";
constexpr u32 kLastJobNumber = 999;

constexpr size_t kMaxUncutName = 63;
constexpr size_t kCutName = 62;

u32 ReadJobNumber(CApiHostDevice& device) {
    return ReadPrinterNumber(device, kCounter, DataStore::Alternate).value_or(0);
}

bool WriteJobNumber(CApiHostDevice& device, u32 number) {
    CApiHostSettings* settings = device.GetSettings();
    return settings && settings->WritePrinterDataAlt(kCounter, &number, static_cast<u32>(platform::ValueType::Dword),
                                                     sizeof number);
}

// 0 when the counter cannot be advanced, since the next job would get the same number.
u32 TakeJobNumber(CApiHostDevice& device) {
    const u32 last = ReadJobNumber(device);
    const u32 number = last < kLastJobNumber ? last + 1 : 1;
    return WriteJobNumber(device, number) ? number : 0;
}

}  // namespace

std::string AppendJobNumberStamp(CApiHostDevice& device, std::string_view name) {
    if (name.empty()) return "Unknown";
    const platform::DateTime submitted = SubmissionTime(device);
    const std::string time = platform::FormatTimeDigits(submitted);
    const std::string date = Decimal(submitted.year % 100, 2) + Decimal(submitted.month, 2) + Decimal(submitted.day, 2);
    return CutName(name, name.size() > kMaxUncutName ? kCutName : kMaxUncutName) + '-' +
           (time.empty() ? "999999" : time) + '-' + date + '-' + Decimal(TakeJobNumber(device), 3);
}

}  // namespace pcl5e
