#include "plan/plan_check.h"

#include <string>

#include "plan/key_path.h"

namespace plan {

std::optional<PlanError> CheckRecorder(const Recorder& recorder, std::string_view path) {
  int cameras = 0;
  for (const Group& group : recorder.groups) cameras += group.cameras;
  if (cameras > recorder.model->cameras)
    return PlanError{MemberPath(path, "groups"),
                     "hold " + std::to_string(cameras) + " cameras in all, more than the " +
                         std::to_string(recorder.model->cameras) + " that " +
                         std::string(recorder.model->name) + " takes"};

  if (!recorder.drives) return std::nullopt;
  const Drives& drives = *recorder.drives;
  const int dataDrives = drives.count - drives.spares;
  if (DataDrives(drives.raid, dataDrives)) return std::nullopt;
  const RaidLayout& layout = LayoutOf(drives.raid);
  return PlanError{MemberPath(path, "drives"),
                   "\"" + ShownText(recorder.name) + "\" has " + std::to_string(dataDrives) +
                       " drives besides its spares, and raid \"" + std::string(layout.key) +
                       "\" takes " + std::string(layout.takes)};
}

}  // namespace plan
