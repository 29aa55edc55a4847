// The time of day.
#pragma once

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

}  // namespace pcl5e::platform
