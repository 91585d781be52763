#include "report/json_text.h"

#include <array>
#include <charconv>
#include <cmath>

std::string JsonString(std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789abcdef";
  std::string json = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20) {
      json += "\\u00";
      json += kHexDigits[byte >> 4];
      json += kHexDigits[byte & 0xFu];
    } else {
      json += c;
    }
  }
  return json + "\"";
}

std::string JsonNumber(double value) {
  if (!std::isfinite(value)) return "null";
  // Below 2^53 a double holds every whole number exactly: such a number is
  // spelt out, as 54000000 beside 66603000, never as 5.4e+07.
  constexpr double kExactWholes = 0x1p53;
  const bool spelt = value == std::trunc(value) && std::fabs(value) < kExactWholes;
  std::array<char, 32> digits;  // the longest shortest form has 24 characters
  const auto end = spelt ? std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                         std::chars_format::fixed)
                         : std::to_chars(digits.data(), digits.data() + digits.size(), value);
  return std::string(digits.data(), end.ptr);
}
