// Plans kept when the program ended while they had changes not saved: a
// signal or the end of the desktop session leaves no time to ask the user,
// so the plan goes into a file of its own beside the settings file, and
// the plan window offers it when it next opens. Each such file has a name
// of its own, "Vardex-unsaved-plan-<time>-<number>.json", so that copies of
// the program that end at once, or a plan kept while an older one still
// waits, never take each other's place.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "plan/plan.h"

namespace plan {

// The folder is the settings file's (texts/language_files.h), which the
// program hands the plan window.

// A name for a plan to keep in the folder that no file has.
std::filesystem::path NewKeptPlanFile(const std::filesystem::path& folder);

// The plans kept in the folder, the oldest first.
std::vector<std::filesystem::path> KeptPlanFiles(const std::filesystem::path& folder);

// Saves the plan into its file, making its folder where it is not there
// yet; false when it could not be written.
bool KeepPlan(const std::filesystem::path& file, const Plan& plan);

}  // namespace plan
