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
//
// Version 2 adds, each optional: the drives' reserve_percent, an event's
// pre_event_seconds and post_event_seconds, a group's periods of the day
// in place of its hours and recording, and what a recorder's own screen
// shows (observed):
//   {"cameras": 4, "periods": [
//      {"hours": 14, "picture": "30", "events": 40, "minutes": 2,
//       "pre_event_seconds": 5, "post_event_seconds": 10},
//      {"hours": 10, "measured_kbps": 3072}]}
//   "observed": {"used_gb": 3000, "days": 12.5}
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

// Smart recording by events: so many a day, each so many whole minutes
// long, and (version 2) with so many seconds kept before and after each,
// which lengthen it; nothing where the file gives none.
struct EventCounts {
  std::int64_t count;
  std::int64_t minutes;
  std::optional<int> preSeconds = {};
  std::optional<int> postSeconds = {};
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

using Recording = std::variant<PictureRecording, MeasuredRecording>;

// A part of the day in which a group's cameras record one way (version 2).
struct Period {
  int hours;
  Recording recording;
  FileMembers members = {};
};

// A group records one way all its hours of the day; or, with periods, one
// way in each of them, and then its own hours and recording are not used.
struct Group {
  int cameras;
  int hours;  // of recording a day
  Recording recording;
  FileMembers members = {};
  std::vector<Period> periods = {};  // none, or 1 to kMostPeriods
};

struct Drives {
  int count;      // the spares included
  double sizeTb;  // each, in terabytes as drives are sold: 10^12 bytes
  Raid raid;
  int spares;  // hold no data
  FileMembers members = {};
  // The share of the data drives kept free, in percent (version 2); 0 when
  // the file gives none.
  std::optional<double> reservePercent = {};
};

// What the recorder's own screen shows (version 2): the GB in use, of 2^30
// bytes, and the days of recordings they hold now.
struct Observed {
  double usedGb;
  double days;
  FileMembers members = {};
};

struct Recorder {
  std::string name;
  const RecorderModel* model;
  std::vector<Group> groups;
  std::optional<Drives> drives;
  std::optional<int> targetDays;
  FileMembers members = {};
  std::optional<Observed> observed = {};
};

struct Plan {
  std::string name;
  std::vector<Recorder> recorders;
  FileMembers members = {};
  // The version its file says, which decides the answers its report gives
  // (report/); 1 for a plan made anew. Saving writes the version that the
  // plan's members need (plan_writer.h).
  int version = 1;
};

}  // namespace plan
