// Whole numbers from text, as the C library's decimal conversion reads them.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// Skips leading white space, takes an optional "+" or "-", then the decimal
// digits up to the first other character; no digits give 0. A value beyond
// the 64-bit range saturates to the nearest limit, as strtoll does.
std::int64_t ToInt64(std::string_view text);

// The digits ToInt64 reads from text, when they make a number that is not
// negative: after the white space and an optional "+". Empty when no digits
// follow, or when a "-" comes before them.
std::string_view UnsignedDigits(std::string_view text);

}  // namespace platform
