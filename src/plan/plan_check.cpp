#include "plan/plan_check.h"

#include <string>

#include "plan/key_path.h"
#include "plan/plan_calc.h"

namespace plan {

namespace {

constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerHour = 3600;

// "20 events of 3 minutes", and the seconds they keep when there are any.
std::string EventsText(const EventCounts& events) {
  std::string text =
      std::to_string(events.count) + " events of " + std::to_string(events.minutes) + " minutes";
  const int pre = events.preSeconds.value_or(0);
  const int post = events.postSeconds.value_or(0);
  if (pre + post > 0)
    text += ", with " + std::to_string(pre) + " seconds before and " + std::to_string(post) +
            " after each,";
  return text;
}

// A day has so many hours of recording, however many events it counts.
std::optional<RecorderFault> CheckEvents(const Recorder& recorder, const KeyPlace& place) {
  for (std::size_t i = 0; i < recorder.groups.size(); ++i) {
    for (const DayPart& part : DayPartsOf(recorder.groups[i])) {
      const auto* recording = std::get_if<PictureRecording>(part.recording);
      if (!recording || !recording->events) continue;
      const EventCounts& events = *recording->events;
      const std::int64_t seconds = events.minutes * kSecondsPerMinute +
                                   events.preSeconds.value_or(0) + events.postSeconds.value_or(0);
      if (!EventSecondsOutlastHours(events.count, seconds, part.hours)) continue;
      std::string where = place.Member("groups").Item(i).Path();
      if (part.period) where = ItemPath(MemberPath(where, "periods"), *part.period);
      return RecorderFault{
          RecorderRule::kEventsWithinHours,
          i,
          {std::move(where), "its " + EventsText(events) + " last longer than its " +
                                 std::to_string(part.hours) + " hours of recording a day"},
          part.period};
    }
  }
  return std::nullopt;
}

}  // namespace

bool EventSecondsOutlastHours(std::int64_t count, std::int64_t secondsEach, int hours) {
  // count x seconds > recorded exactly when count is more than the whole
  // events of that length that the recorded seconds hold.
  return secondsEach > 0 && count > hours * kSecondsPerHour / secondsEach;
}

std::optional<RecorderFault> CheckRecorder(const Recorder& recorder, const KeyPlace& place) {
  if (std::optional<RecorderFault> events = CheckEvents(recorder, place)) return events;

  int cameras = 0;
  for (const Group& group : recorder.groups) cameras += group.cameras;
  if (cameras > recorder.model->cameras)
    return RecorderFault{RecorderRule::kCamerasOfTheModel,
                         0,
                         {place.Member("groups").Path(),
                          "hold " + std::to_string(cameras) + " cameras in all, more than the " +
                              std::to_string(recorder.model->cameras) + " that " +
                              std::string(recorder.model->name) + " takes"}};

  if (!recorder.drives) return std::nullopt;
  const Drives& drives = *recorder.drives;
  const int dataDrives = drives.count - drives.spares;
  if (DataDrives(drives.raid, dataDrives)) return std::nullopt;
  const RaidLayout& layout = LayoutOf(drives.raid);
  return RecorderFault{RecorderRule::kDrivesMakeTheLayout,
                       0,
                       {place.Member("drives").Path(),
                        "\"" + ShownText(recorder.name) + "\" has " + std::to_string(dataDrives) +
                            " drives besides its spares, and raid \"" + std::string(layout.key) +
                            "\" takes " + std::string(layout.takes)}};
}

}  // namespace plan
