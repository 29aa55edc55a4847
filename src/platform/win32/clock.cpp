// The clock of Windows.
#include "platform/clock.h"

#include <windows.h>

#include <bit>

namespace pcl5e::platform {

DateTime LocalTime() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return std::bit_cast<DateTime>(now);
}

}  // namespace pcl5e::platform
