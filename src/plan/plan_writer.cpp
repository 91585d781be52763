#include "plan/plan_writer.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <system_error>

#include "plan/plan_reader.h"
#include "platform/file_io.h"

namespace plan {

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

// In the member's place, or after the others when it is new.
void Put(Json& object, std::string_view key, Json value) {
  object[std::string(key)] = std::move(value);
}

template <class Value>
void PutOrDrop(Json& object, std::string_view key, const std::optional<Value>& value) {
  if (value)
    Put(object, key, *value);
  else
    object.erase(std::string(key));
}

// "4" rather than "4.0" for the whole numbers people give.
Json Number(double number) {
  if (number == std::trunc(number)) return static_cast<std::int64_t>(number);
  return number;
}

Json GroupJson(const Group& group) {
  Json object = group.members.Object();
  Put(object, "cameras", group.cameras);
  Put(object, "hours", group.hours);
  if (const auto* measured = std::get_if<MeasuredRecording>(&group.recording)) {
    for (const std::string_view key : {"picture", "motion", "events", "minutes"})
      object.erase(std::string(key));
    Put(object, "measured_kbps", Number(measured->kbps));
    return object;
  }
  const PictureRecording& recording = std::get<PictureRecording>(group.recording);
  object.erase("measured_kbps");
  Put(object, "picture", recording.picture->key);
  PutOrDrop(object, "motion", recording.motionPercent);
  const auto& events = recording.events;
  PutOrDrop(object, "events", events ? std::optional(events->count) : std::nullopt);
  PutOrDrop(object, "minutes", events ? std::optional(events->minutes) : std::nullopt);
  return object;
}

Json DrivesJson(const Drives& drives) {
  Json object = drives.members.Object();
  Put(object, "count", drives.count);
  Put(object, "size_tb", Number(drives.sizeTb));
  Put(object, "raid", LayoutOf(drives.raid).key);
  Put(object, "spares", drives.spares);
  return object;
}

Json RecorderJson(const Recorder& recorder) {
  Json object = recorder.members.Object();
  Put(object, "name", recorder.name);
  Put(object, "model", recorder.model->name);
  PutOrDrop(object, "target_days", recorder.targetDays);
  Json groups = Json::array();
  for (const Group& group : recorder.groups) groups.push_back(GroupJson(group));
  Put(object, "groups", std::move(groups));
  PutOrDrop(object, "drives",
            recorder.drives ? std::optional(DrivesJson(*recorder.drives)) : std::nullopt);
  return object;
}

}  // namespace

std::string WritePlan(const Plan& plan) {
  Json document = plan.members.Object();
  Put(document, "format", "vardex-plan");
  Put(document, "version", kPlanVersion);
  Put(document, "name", plan.name);
  Json recorders = Json::array();
  for (const Recorder& recorder : plan.recorders) recorders.push_back(RecorderJson(recorder));
  Put(document, "recorders", std::move(recorders));
  return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

platform::WriteFailure SavePlan(const fs::path& path, const Plan& plan) {
  return platform::SaveFile(path, WritePlan(plan));
}

}  // namespace plan
