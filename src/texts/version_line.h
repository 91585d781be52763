// The version lines, the same in every language. The number is the
// project's version in CMake (texts/version.h).
#pragma once

#include <string>
#include <string_view>

#include "texts/version.h"

// What the About box shows.
inline constexpr char kVersionLine[] = "Vardex Version " VARDEX_VERSION;

// The first line of a program's --version, in the form of the GNU coding
// standards that scripts and packagers read: "vardex-calc (Vardex) 1.0".
inline std::string GnuVersionLine(std::string_view program) {
  return std::string(program) + " (Vardex) " VARDEX_VERSION;
}

// The last line of a program's --help, where the GNU coding standards put
// the address for bugs: the home page, as CMake has it.
inline constexpr char kBugReportLine[] =
    "Report bugs and find help at the Vardex home page: <" VARDEX_HOME_PAGE_URL ">\n";
