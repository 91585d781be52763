#include "plan/plan_check.h"

#include <string>

#include "plan/key_path.h"
#include "plan/plan_calc.h"

namespace plan {

namespace {

// A day has so many hours of recording, however many events it counts.
std::optional<RecorderFault> CheckEvents(const Recorder& recorder, const KeyPlace& place) {
  for (std::size_t i = 0; i < recorder.groups.size(); ++i) {
    const Group& group = recorder.groups[i];
    const auto* recording = std::get_if<PictureRecording>(&group.recording);
    if (!recording) continue;
    const SmartRecording smart = SmartRecordingOf(*recording);
    const auto* events = std::get_if<EventRecording>(&smart);
    if (!events || !EventsOutlastHours(*events, group.hours)) continue;
    return RecorderFault{
        RecorderRule::kEventsWithinHours,
        i,
        {ItemPath(place.Member("groups").Path(), i),
         "its " + std::to_string(recording->events->count) + " events of " +
             std::to_string(recording->events->minutes) + " minutes last longer than its " +
             std::to_string(group.hours) + " hours of recording a day"}};
  }
  return std::nullopt;
}

}  // namespace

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
