#include "report/json_text.h"

#include <array>
#include <charconv>
#include <cmath>

std::string JsonString(std::string_view text) {
  std::string json;
  AppendJsonString(json, text);
  return json;
}

// The bytes between those that need escapes go in one piece each.
void AppendJsonString(std::string& json, std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789abcdef";
  json += '"';
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
    json.append(text, plain, i - plain);
    plain = i + 1;
    if (byte >= 0x20) {
      json += '\\';
      json += text[i];
    } else {
      json += "\\u00";
      json += kHexDigits[byte >> 4];
      json += kHexDigits[byte & 0xFu];
    }
  }
  json.append(text, plain);
  json += '"';
}

std::string JsonNumber(double value) {
  std::string json;
  AppendJsonNumber(json, value);
  return json;
}

void AppendJsonNumber(std::string& json, double value) {
  if (!std::isfinite(value)) {
    json += "null";
    return;
  }
  // Below 2^53 a double holds every whole number exactly: such a number is
  // spelt out, as 54000000 beside 66603000, never as 5.4e+07.
  constexpr double kExactWholes = 0x1p53;
  const bool spelt = value == std::trunc(value) && std::fabs(value) < kExactWholes;
  std::array<char, 32> digits;  // the longest shortest form has 24 characters
  const auto end = spelt ? std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                         std::chars_format::fixed)
                         : std::to_chars(digits.data(), digits.data() + digits.size(), value);
  json.append(digits.data(), end.ptr);
}
