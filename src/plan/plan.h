// A site plan: the recorders of a site, the cameras of each in groups that
// record alike, and the drives that keep their pictures.
//
// The window edits a Plan, plan_reader.h reads one from its file and
// plan_writer.h writes it back; plan_calc.h answers for it. Every level
// keeps the members of the object it was read from, so that what a later
// version or another tool put into the file survives an open and a save.
//
// The file, for one recorder of two groups:
//   {"format": "vardex-plan", "version": 1, "name": "Warehouse",
//    "recorders": [
//     {"name": "Hall A", "model": "RX-D", "target_days": 30,
//      "groups": [{"cameras": 8, "hours": 24, "picture": "30", "motion": 40},
//                 {"cameras": 4, "hours": 12, "measured_kbps": 2048}],
//      "drives": {"count": 4, "size_tb": 4, "raid": "5", "spares": 0}}]}
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "calc/picture_sizes.h"
#include "calc/recorder_models.h"
#include "plan/file_members.h"
#include "plan/raid.h"

namespace plan {

// Smart recording by events, as a file of version 1 writes them: so many a
// day, each so many whole minutes long.
struct EventCounts {
  std::int64_t count;
  std::int64_t minutes;
};

// Cameras that record pictures of one size, as the calculator window asks:
// at the model's full rate, or with smart recording by motion or by events.
// With both, the events decide, as in the window; the motion is kept.
struct PictureRecording {
  const PictureSize* picture;
  std::optional<int> motionPercent;
  std::optional<EventCounts> events;
};

// Cameras whose bit rate was measured: kilobits (of 1000 bits) a second,
// each.
struct MeasuredRecording {
  double kbps;
};

struct Group {
  int cameras;
  int hours;  // of recording a day
  std::variant<PictureRecording, MeasuredRecording> recording;
  FileMembers members = {};
};

struct Drives {
  int count;      // the spares included
  double sizeTb;  // each, in terabytes as drives are sold: 10^12 bytes
  Raid raid;
  int spares;  // hold no data
  FileMembers members = {};
};

struct Recorder {
  std::string name;
  const RecorderModel* model;
  std::vector<Group> groups;
  std::optional<Drives> drives;
  std::optional<int> targetDays;
  FileMembers members = {};
};

struct Plan {
  std::string name;
  std::vector<Recorder> recorders;
  FileMembers members = {};
};

}  // namespace plan
