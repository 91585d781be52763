// The languages the build ships (its language list), for the tests that
// check each is shipped, installed and offered.
#pragma once

#include <string>
#include <vector>

inline std::vector<std::string> ShippedLanguages() {
  std::vector<std::string> codes;
  std::string list = VARDEX_LANGUAGES;
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    codes.push_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  return codes;
}
