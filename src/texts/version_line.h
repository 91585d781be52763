// The version line, the same in every language: the About box shows it and
// the command line prints it. The number is the project's version in CMake,
// handed in as VARDEX_VERSION.
#pragma once

inline constexpr char kVersionLine[] = "Vardex Version " VARDEX_VERSION;
