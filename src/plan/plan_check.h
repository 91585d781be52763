// The rules that tie a recorder's values together. Each value on its own
// is in its range (plan_limits.h); together each group's events, with
// their seconds before and after, must fit its hours (of each period), the
// groups must fit the model, and the drives must make the layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "plan/key_path.h"
#include "plan/plan.h"
#include "plan/plan_error.h"

namespace plan {

// The rules, in the order they are checked.
enum class RecorderRule { kEventsWithinHours, kCamerasOfTheModel, kDrivesMakeTheLayout };

struct RecorderFault {
  RecorderRule broken;
  std::size_t group;  // the group at fault, for kEventsWithinHours
  PlanError error;
  std::optional<std::size_t> period = {};  // of that group, where it is one
};

// Whether count events of so many seconds each last longer than so many
// hours: exact for every count and length a file may give, whose product
// no 64-bit number holds.
bool EventSecondsOutlastHours(std::int64_t count, std::int64_t secondsEach, int hours);

// The first rule the recorder breaks; place is where it lies in its file
// (recorders[0]), which the error names. The calculation takes only
// recorders that break none.
std::optional<RecorderFault> CheckRecorder(const Recorder& recorder, const KeyPlace& place);

}  // namespace plan
