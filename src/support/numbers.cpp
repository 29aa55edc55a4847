// Number formatting that does not depend on the locale.
#include "support/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

namespace pcl5e {

std::string Decimal(i64 value, size_t width) {
    char digits[std::numeric_limits<i64>::digits10 + 2];
    std::string text(digits, std::to_chars(digits, std::end(digits), value).ptr);
    if (text.size() < width) text.insert(value < 0 ? 1 : 0, width - text.size(), '0');
    return text;
}

std::string Fixed(f64 value, int places) {
    constexpr int kMaxPlaces = 16;
    char digits[std::numeric_limits<f64>::max_exponent10 + 3 + kMaxPlaces];
    const auto result = std::to_chars(digits, std::end(digits), std::isfinite(value) ? value : 0.0,
                                      std::chars_format::fixed, std::min(places, kMaxPlaces));
    return {digits, result.ptr};
}

i32 TruncateToI32(f64 value) {
    if (std::isnan(value)) return 0;
    return static_cast<i32>(std::clamp<f64>(value, INT32_MIN, INT32_MAX));
}

}  // namespace pcl5e
