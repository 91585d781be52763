// The bytes of files saved as UTF-16 with a byte-order mark, as Windows
// editors save "Unicode", made here from code units so that no test takes
// them from the code it tests.
#pragma once

#include <string>
#include <string_view>

inline std::string Utf16Le(std::u16string_view units) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : units) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

inline std::string Utf16Be(std::u16string_view units) {
  std::string bytes = "\xFE\xFF";
  for (const char16_t unit : units) {
    bytes += static_cast<char>(unit >> 8);
    bytes += static_cast<char>(unit & 0xFF);
  }
  return bytes;
}

// ASCII text as code units, for files built from the same text in both forms.
inline std::u16string Widened(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }
