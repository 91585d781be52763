// Plans for tests, built in code: a recorder of groups, with or without
// drives and a target.
#pragma once

#include <cstdint>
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

inline plan::Drives DrivesOf(int count, double sizeTb, plan::Raid raid, int spares = 0,
                             std::optional<double> reservePercent = std::nullopt) {
  return {count, sizeTb, raid, spares, {}, reservePercent};
}

// Events with their seconds before and after.
inline plan::EventCounts EventsOf(std::int64_t count, std::int64_t minutes, int preSeconds,
                                  int postSeconds) {
  return {count, minutes, preSeconds, postSeconds};
}

// A group of the periods, each of so many hours of a group's recording.
inline plan::Group PeriodGroup(int cameras, const std::vector<plan::Group>& periods) {
  plan::Group group = PictureGroup(cameras, 24, "full");
  for (const plan::Group& period : periods)
    group.periods.push_back({period.hours, period.recording});
  return group;
}

inline plan::Recorder RecorderOf(std::string_view model, std::vector<plan::Group> groups,
                                 std::optional<plan::Drives> drives = std::nullopt,
                                 std::optional<int> targetDays = std::nullopt) {
  return {"Recorder", &Model(model), std::move(groups), std::move(drives), targetDays};
}

}  // namespace plan_builders
