// The one form of a whole number on vardex-calc's command line.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

// An ASCII digit, whatever the locale.
inline bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// Digits only: no sign, no blanks, no exponent, nothing after them; and
// from smallest to largest.
inline std::optional<std::int64_t> WholeNumber(std::string_view text, std::int64_t smallest,
                                               std::int64_t largest) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), IsDecimalDigit)) return std::nullopt;
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || number < smallest || number > largest) return std::nullopt;
  return number;
}
