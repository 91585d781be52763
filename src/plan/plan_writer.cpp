#include "plan/plan_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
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

// The keys of the ways of recording, which a group with periods and a
// measured one leave out.
constexpr std::string_view kPictureKeys[] = {
    "picture", "motion", "events", "minutes", "pre_event_seconds", "post_event_seconds"};

void EraseAll(Json& object, std::span<const std::string_view> keys) {
  for (const std::string_view key : keys) object.erase(std::string(key));
}

template <class Member>
std::optional<Member> IfEvents(const std::optional<EventCounts>& events,
                               Member EventCounts::*member) {
  return events ? std::optional(*events.*member) : std::nullopt;
}

// The recording's members, in place of those of another way.
void PutRecording(Json& object, const Recording& recording) {
  if (const auto* measured = std::get_if<MeasuredRecording>(&recording)) {
    EraseAll(object, kPictureKeys);
    Put(object, "measured_kbps", Number(measured->kbps));
    return;
  }
  const PictureRecording& pictures = std::get<PictureRecording>(recording);
  object.erase("measured_kbps");
  Put(object, "picture", pictures.picture->key);
  PutOrDrop(object, "motion", pictures.motionPercent);
  const auto& events = pictures.events;
  PutOrDrop(object, "events", IfEvents(events, &EventCounts::count));
  PutOrDrop(object, "minutes", IfEvents(events, &EventCounts::minutes));
  PutOrDrop(object, "pre_event_seconds", events ? events->preSeconds : std::nullopt);
  PutOrDrop(object, "post_event_seconds", events ? events->postSeconds : std::nullopt);
}

Json PeriodJson(const Period& period) {
  Json object = period.members.Object();
  Put(object, "hours", period.hours);
  PutRecording(object, period.recording);
  return object;
}

Json GroupJson(const Group& group) {
  Json object = group.members.Object();
  Put(object, "cameras", group.cameras);
  if (group.periods.empty()) {
    object.erase("periods");
    Put(object, "hours", group.hours);
    PutRecording(object, group.recording);
    return object;
  }
  object.erase("hours");
  EraseAll(object, kPictureKeys);
  object.erase("measured_kbps");
  Json periods = Json::array();
  for (const Period& period : group.periods) periods.push_back(PeriodJson(period));
  Put(object, "periods", std::move(periods));
  return object;
}

Json DrivesJson(const Drives& drives) {
  Json object = drives.members.Object();
  Put(object, "count", drives.count);
  Put(object, "size_tb", Number(drives.sizeTb));
  Put(object, "raid", LayoutOf(drives.raid).key);
  Put(object, "spares", drives.spares);
  PutOrDrop(object, "reserve_percent",
            drives.reservePercent ? std::optional(Number(*drives.reservePercent)) : std::nullopt);
  return object;
}

Json ObservedJson(const Observed& observed) {
  Json object = observed.members.Object();
  Put(object, "used_gb", Number(observed.usedGb));
  Put(object, "days", Number(observed.days));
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
  PutOrDrop(object, "observed",
            recorder.observed ? std::optional(ObservedJson(*recorder.observed)) : std::nullopt);
  return object;
}

bool KeepsEventSeconds(const Recording& recording) {
  const auto* pictures = std::get_if<PictureRecording>(&recording);
  return pictures && pictures->events &&
         (pictures->events->preSeconds || pictures->events->postSeconds);
}

bool UsesVersion2(const Group& group) {
  if (!group.periods.empty()) return true;
  return KeepsEventSeconds(group.recording);
}

bool UsesVersion2(const Recorder& recorder) {
  return recorder.observed || (recorder.drives && recorder.drives->reservePercent) ||
         std::any_of(recorder.groups.begin(), recorder.groups.end(),
                     [](const Group& group) { return UsesVersion2(group); });
}

}  // namespace

int VersionNeeded(const Plan& plan) {
  return std::any_of(plan.recorders.begin(), plan.recorders.end(),
                     [](const Recorder& recorder) { return UsesVersion2(recorder); })
             ? 2
             : 1;
}

std::string WritePlan(const Plan& plan) {
  Json document = plan.members.Object();
  Put(document, "format", "vardex-plan");
  Put(document, "version", VersionNeeded(plan));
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
