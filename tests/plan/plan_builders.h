// Plans for tests, built in code: a recorder of groups, with or without
// drives and a target; and a whole site of many recorders, for the tests
// and benchmarks of large plans.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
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

// A site of so many recorders, each of two groups with drives and a
// target, the same on every call. The models, cameras, drives and targets
// vary from one recorder to the next, so that the answers differ, and every
// seventh recorder's drives hold fewer days than its target.
inline plan::Plan SitePlan(int recorders) {
  plan::Plan plan{.name = "Site of " + std::to_string(recorders), .recorders = {}};
  for (int i = 0; i < recorders; ++i) {
    const bool shortOfTarget = i % 7 == 3;
    plan::Recorder recorder = RecorderOf(
        i % 2 == 0 ? "RX-D" : "RX-E",
        {PictureGroup(4 + i % 5, 24, "30", 40), MeasuredGroup(2 + i % 3, 12, 1024 + 512 * (i % 4))},
        DrivesOf(4 + i % 3, shortOfTarget ? 1 : 8, plan::Raid::k5),
        shortOfTarget ? 90 : 10 + i % 20);
    recorder.name = "Recorder " + std::to_string(i + 1);
    plan.recorders.push_back(std::move(recorder));
  }
  return plan;
}

}  // namespace plan_builders
