#include "platform/decimal.h"

#include <limits>

namespace platform {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

}  // namespace

std::int32_t ToInt32(std::string_view text) {
  std::size_t pos = text.find_first_not_of(kWhiteSpace);
  if (pos == std::string_view::npos) return 0;

  const bool negative = text[pos] == '-';
  if (text[pos] == '-' || text[pos] == '+') ++pos;

  // One past the largest magnitude, so that the running value stays small
  // however many digits follow and still saturates on both sides.
  constexpr std::int64_t kCeiling =
      std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::int64_t magnitude = 0;
  for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
    magnitude = magnitude * 10 + (text[pos] - '0');
    if (magnitude > kCeiling) magnitude = kCeiling;
  }

  if (negative) return static_cast<std::int32_t>(-magnitude);
  if (magnitude == kCeiling) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(magnitude);
}

}  // namespace platform
