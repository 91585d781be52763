// The rules that tie a recorder's values together. Each value on its own
// is in its range (plan_limits.h); together the groups must fit the
// model, and the drives must make the layout.
#pragma once

#include <optional>
#include <string_view>

#include "plan/plan.h"
#include "plan/plan_error.h"

namespace plan {

// What breaks a rule, first the cameras, then the drives; path is the
// recorder's key path ("recorders[0]"). The calculation takes only
// recorders that break none.
std::optional<PlanError> CheckRecorder(const Recorder& recorder, std::string_view path);

}  // namespace plan
