// Numbers as a printer reads them, whatever locale the host process has set.
#pragma once

#include <string>

#include "platform/types.h"

namespace pcl5e {

// With leading zeros up to `width` characters, a sign included.
std::string Decimal(i64 value, size_t width = 0);

// With `places` digits after the point. No printer language has a word for infinity or "not a number": they give 0.
std::string Fixed(f64 value, int places);

// Truncates toward zero. A value beyond the range gives the nearest limit, "not a number" gives 0.
i32 TruncateToI32(f64 value);

constexpr i32 ClampToI32(i64 value) {
    return static_cast<i32>(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
}

}  // namespace pcl5e
