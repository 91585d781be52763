// The version lines, the same in every language. The number is the
// project's version in CMake, handed in as VARDEX_VERSION.
#pragma once

#include <string>
#include <string_view>

// What the About box shows.
inline constexpr char kVersionLine[] = "Vardex Version " VARDEX_VERSION;

// The first line of a program's --version, in the form of the GNU coding
// standards that scripts and packagers read: "vardex-calc (Vardex) 1.0".
inline std::string GnuVersionLine(std::string_view program) {
  return std::string(program) + " (Vardex) " VARDEX_VERSION;
}
