// The time of day.
#pragma once

#include <optional>
#include <string>

#include "platform/types.h"

namespace pcl5e::platform {

// Laid out as the system's own time record, which the spooler's job record holds.
struct DateTime {
    u16 year = 0;
    u16 month = 0;
    u16 dayOfWeek = 0;
    u16 day = 0;
    u16 hour = 0;
    u16 minute = 0;
    u16 second = 0;
    u16 millisecond = 0;
};

DateTime LocalTime();

// Nothing for a time that does not exist.
std::optional<DateTime> UtcToLocal(const DateTime& utc);

// In the system's default locale, empty when that fails: as "HHmmss", and as the locale writes a time of day.
std::string FormatTimeDigits(const DateTime& time);
std::string FormatTimeOfDay(const DateTime& time);

}  // namespace pcl5e::platform
