// Disk sizes as a drive's label or a system gives them: a whole number with
// or without a unit, in the GB the calculation counts, each 2^30 bytes (as
// the window counts them, and as systems say GiB). Drives are sold in
// decimal units, so a 4 TB drive is 3725.29 of those GB, not 4000: typed
// as 4000 it would overstate the days by 7.4 %.
#pragma once

#include <array>
#include <optional>
#include <string_view>

struct DiskUnit {
  std::string_view suffix;   // after the digits, in either case: "TB", "4tb"
  double bytes;              // in one unit
  std::string_view meaning;  // for --help and the man page
};

inline constexpr std::array<DiskUnit, 4> kDiskUnits{{
    {"TB", 1e12, "terabytes as drives are sold, 10^12 bytes"},
    {"GB", 1e9, "gigabytes as drives are sold, 10^9 bytes"},
    {"TiB", 0x1p40, "tebibytes, 2^40 bytes"},
    {"GiB", 0x1p30, "gibibytes, 2^30 bytes: the GB of the window"},
}};

// The size in the calculation's GB: digits from 0 to kLargestInput, then
// one of the units or none, a plain number being such GB already. Nothing
// for any other text.
std::optional<double> DiskSizeInGigabytes(std::string_view text);
