// Whole numbers from text, as the C library's decimal conversion reads them.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// Skips leading white space, takes an optional "+" or "-", then the decimal
// digits up to the first other character; no digits give 0. A value beyond
// the 32-bit range saturates to the nearest limit, as strtol does.
std::int32_t ToInt32(std::string_view text);

}  // namespace platform
