// The dates and times by which a job is named and logged.
#pragma once

#include "host/device.h"
#include "platform/clock.h"

namespace pcl5e {

constexpr bool IsLeapYear(i32 year) {
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

// 1 for the first of January. A month that does not exist (a damaged log) has no days before it, but one past
// February still counts the leap day.
constexpr u32 GetDayOfYear(i32 year, u32 month, u32 day) {
    constexpr u32 kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const u32 daysBefore = month >= 1 && month <= 12 ? kDaysBefore[month - 1] : 0;
    return daysBefore + day + (month > 2 && IsLeapYear(year) ? 1 : 0);
}

// When the spooler took the job, in local time; now, if it does not say.
inline platform::DateTime SubmissionTime(CApiHostDevice& device) {
    const JOB_INFO_1W* info = device.GetJobInfo();
    const auto submitted = info ? platform::UtcToLocal(info->Submitted) : std::nullopt;
    return submitted ? *submitted : platform::LocalTime();
}

}  // namespace pcl5e
