// Plans for tests, built in code: a recorder of groups, with or without
// drives and a target.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "calc/picture_sizes.h"
#include "calc/recorder_models.h"
#include "plan/plan.h"

namespace plan_builders {

inline const RecorderModel& Model(std::string_view name) { return *FindRecorderModel(name); }
inline const PictureSize* Picture(std::string_view key) { return FindPictureSizeByKey(key); }

inline plan::Group PictureGroup(int cameras, int hours, std::string_view picture,
                                std::optional<int> motion = std::nullopt,
                                std::optional<plan::EventCounts> events = std::nullopt) {
  return {cameras, hours, plan::PictureRecording{Picture(picture), motion, events}};
}

inline plan::Group MeasuredGroup(int cameras, int hours, double kbps) {
  return {cameras, hours, plan::MeasuredRecording{kbps}};
}

inline plan::Drives DrivesOf(int count, double sizeTb, plan::Raid raid, int spares = 0) {
  return {count, sizeTb, raid, spares};
}

inline plan::Recorder RecorderOf(std::string_view model, std::vector<plan::Group> groups,
                                 std::optional<plan::Drives> drives = std::nullopt,
                                 std::optional<int> targetDays = std::nullopt) {
  return {"Recorder", &Model(model), std::move(groups), std::move(drives), targetDays};
}

}  // namespace plan_builders
