// Lets a test run the program's file look-ups as if the program lay in a
// folder of the test's: its language files are then the ones found there.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/executable_path.h"

class ProgramIn {
public:
  explicit ProgramIn(const std::filesystem::path& folder) {
    platform::OverrideExecutablePath(folder / "vardex");
  }
  ~ProgramIn() { platform::OverrideExecutablePath(std::nullopt); }
  ProgramIn(const ProgramIn&) = delete;
  ProgramIn& operator=(const ProgramIn&) = delete;
};
