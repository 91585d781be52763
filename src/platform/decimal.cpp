#include "platform/decimal.h"

#include <algorithm>
#include <limits>

namespace platform {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What the conversion reads: the sign, and the digits after it.
struct Number {
  bool negative;
  std::string_view digits;
};

Number Scan(std::string_view text) {
  std::size_t pos = std::min(text.find_first_not_of(kWhiteSpace), text.size());
  const bool negative = pos < text.size() && text[pos] == '-';
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
  std::size_t end = pos;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return {negative, text.substr(pos, end - pos)};
}

}  // namespace

std::int64_t ToInt64(std::string_view text) {
  const Number number = Scan(text);

  // One past the largest magnitude, the smallest value's: the running value
  // stops there however many digits follow and still saturates on both
  // sides.
  constexpr std::uint64_t kCeiling = std::uint64_t{std::numeric_limits<std::int64_t>::max()} + 1;
  std::uint64_t magnitude = 0;
  for (const char c : number.digits) {
    const auto digit = static_cast<std::uint64_t>(c - '0');
    magnitude = magnitude > (kCeiling - digit) / 10 ? kCeiling : magnitude * 10 + digit;
  }

  if (magnitude == kCeiling)
    return number.negative ? std::numeric_limits<std::int64_t>::min()
                           : std::numeric_limits<std::int64_t>::max();
  const auto value = static_cast<std::int64_t>(magnitude);
  return number.negative ? -value : value;
}

std::string_view UnsignedDigits(std::string_view text) {
  const Number number = Scan(text);
  return number.negative ? std::string_view() : number.digits;
}

}  // namespace platform
