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

// A name for a plan to keep that no file has; nothing when the folder of
// the settings is unknown.
std::optional<std::filesystem::path> NewKeptPlanFile();

// The plans kept, the oldest first.
std::vector<std::filesystem::path> KeptPlanFiles();

// Saves the plan into its file, making the settings' folder where it is
// not there yet; false when it could not be written.
bool KeepPlan(const std::filesystem::path& file, const Plan& plan);

}  // namespace plan
