/*
 * Splits a size into leading digits and a unit suffix and scales the number to units of 2^30
 * bytes, or gives nothing if either part does not fit.
 */
#include "cli/disk_size.h"

#include <algorithm>

#include "calc/storage_calc.h"
#include "cli/whole_number.h"
#include "platform/ascii_case.h"

std::optional<double> DiskSizeInGigabytes(std::string_view text) {
  constexpr double kGigabyte = 0x1p30;
  const auto digits = static_cast<std::size_t>(
      std::find_if_not(text.begin(), text.end(), IsDecimalDigit) - text.begin());
  const std::optional<std::int64_t> number = WholeNumber(text.substr(0, digits), 0, kLargestInput);
  if (!number) return std::nullopt;
  const std::string_view suffix = text.substr(digits);
  if (suffix.empty()) return static_cast<double>(*number);
  // 4TB gives 4 * 1e12 / 2^30 = 3725.29; an unknown suffix matches no row and ends in nothing.
  for (const DiskUnit& unit : kDiskUnits)
    if (platform::EqualIgnoringAsciiCase(suffix, unit.suffix))
      return static_cast<double>(*number) * unit.bytes / kGigabyte;
  return std::nullopt;
}
