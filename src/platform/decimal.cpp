#include "platform/decimal.h"

#include <limits>

namespace platform {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

}  // namespace

std::int64_t ToInt64(std::string_view text) {
  std::size_t pos = text.find_first_not_of(kWhiteSpace);
  if (pos == std::string_view::npos) return 0;

  const bool negative = text[pos] == '-';
  if (text[pos] == '-' || text[pos] == '+') ++pos;

  // One past the largest magnitude, the smallest value's: the running value
  // stops there however many digits follow and still saturates on both
  // sides.
  constexpr std::uint64_t kCeiling =
      std::uint64_t{std::numeric_limits<std::int64_t>::max()} + 1;
  std::uint64_t magnitude = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    const auto digit = static_cast<std::uint64_t>(text[pos] - '0');
    magnitude = magnitude > (kCeiling - digit) / 10 ? kCeiling : magnitude * 10 + digit;
  }

  if (magnitude == kCeiling)
    return negative ? std::numeric_limits<std::int64_t>::min()
                    : std::numeric_limits<std::int64_t>::max();
  const auto value = static_cast<std::int64_t>(magnitude);
  return negative ? -value : value;
}

}  // namespace platform
