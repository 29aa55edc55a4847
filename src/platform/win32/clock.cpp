// The clock of Windows.
#include "platform/clock.h"

#include <windows.h>

#include <bit>

namespace pcl5e::platform {
namespace {

std::string FormatTime(const DateTime& time, DWORD flags, const char* picture) {
    const auto systemTime = std::bit_cast<SYSTEMTIME>(time);
    char text[128] = {};
    return GetTimeFormatA(LOCALE_SYSTEM_DEFAULT, flags, &systemTime, picture, text, sizeof text) != 0 ? text : "";
}

}  // namespace

DateTime LocalTime() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return std::bit_cast<DateTime>(now);
}

std::optional<DateTime> UtcToLocal(const DateTime& utc) {
    const auto universal = std::bit_cast<SYSTEMTIME>(utc);
    SYSTEMTIME local{};
    if (!SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local)) return std::nullopt;
    return std::bit_cast<DateTime>(local);
}

std::string FormatTimeDigits(const DateTime& time) {
    return FormatTime(time, TIME_FORCE24HOURFORMAT, "HHmmss");
}

std::string FormatTimeOfDay(const DateTime& time) {
    return FormatTime(time, LOCALE_NOUSEROVERRIDE, nullptr);
}

}  // namespace pcl5e::platform
