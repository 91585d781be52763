// A text that a message quotes, such as an argument of the command line.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace platform {

// Control characters as "?": they would break the one line of a message.
inline std::string Printable(std::string_view text) {
  std::string printable(text);
  std::replace_if(
      printable.begin(), printable.end(),
      [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, '?');
  return printable;
}

}  // namespace platform
