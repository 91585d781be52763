// Reads a plan file: JSON in UTF-8 (see plan.h). Anyone may have written
// it, so the file is read only up to kMostFileBytes, and every value is
// checked before the plan is made; the first that is wrong ends the
// reading, and nothing of the plan is given.
#pragma once

#include <filesystem>
#include <string_view>

#include "plan/plan.h"
#include "plan/plan_error.h"
#include "platform/result.h"

namespace plan {

// The newest version this program reads and writes. A file of version 1
// holds none of the members that version 2 adds (plan.h).
inline constexpr int kNewestPlanVersion = 2;

// Whether a recorder that breaks the rules tying its values together
// (plan_check.h) is refused, as in a plan file, or read as it stands, as in
// a plan the window kept while the user was still mending it.
enum class RecorderRules { kChecked, kLeftToTheWindow };

// The plan of a file's text.
platform::Result<Plan, PlanError> ReadPlan(std::string_view text,
                                           RecorderRules rules = RecorderRules::kChecked);

// The plan in the file at path: a regular file of at most kMostFileBytes.
platform::Result<Plan, PlanError> OpenPlan(const std::filesystem::path& path,
                                           RecorderRules rules = RecorderRules::kChecked);

// The plan that the standard input gives, read to its end, of at most
// kMostFileBytes as a file.
platform::Result<Plan, PlanError> ReadStandardInputPlan();

}  // namespace plan
