#include "plan/plan_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "plan/json_document.h"
#include "plan/key_path.h"
#include "plan/plan_check.h"
#include "plan/plan_limits.h"
#include "platform/file_io.h"
#include "platform/unicode.h"
#include "texts/utf8.h"

namespace plan {

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

// Thrown at the first wrong value, caught by ReadPlan.
struct Refusal {
  PlanError error;
};

[[noreturn]] void Refuse(std::string where, std::string problem) {
  throw Refusal{{std::move(where), std::move(problem)}};
}

// The shortest digits that read back as number, without an exponent.
std::string NumberText(double number) {
  std::array<char, 32> digits;  // the limits have few digits
  const auto end =
      std::to_chars(digits.data(), digits.data() + digits.size(), number, std::chars_format::fixed);
  return std::string(digits.data(), end.ptr);
}

std::string WholeRange(std::int64_t smallest, std::int64_t largest) {
  return "a whole number from " + std::to_string(smallest) + " to " + std::to_string(largest);
}

std::string NumberRange(double smallest, double largest) {
  return "a number from " + NumberText(smallest) + " to " + NumberText(largest);
}

// "one of "a", "b", "c"" from the keys of a table's entries.
template <class Entries, class KeyOf>
std::string OneOf(const Entries& entries, KeyOf keyOf) {
  std::string text = "one of ";
  for (const auto& entry : entries)
    text += (&entry == entries.data() ? "\"" : ", \"") + std::string(keyOf(entry)) + "\"";
  return text;
}

// The members of one object of the file, each taken out once by its key;
// what stays is the object as plan.h's FileMembers keeps it.
class Members {
public:
  Members(Json& object, std::string path) : object_(object), path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  std::string PathOf(std::string_view key) const { return MemberPath(path_, key); }
  bool Has(std::string_view key) const { return object_.contains(key); }

  std::optional<Json> Take(std::string_view key) {
    const auto member = object_.find(key);
    if (member == object_.end()) return std::nullopt;
    Json value;  // null, the place keeper
    value.swap(*member);
    return value;
  }

  Json Required(std::string_view key, const std::string& accepts) {
    std::optional<Json> value = Take(key);
    if (!value) Refuse(PathOf(key), "is missing; it must be " + accepts);
    return std::move(*value);
  }

  FileMembers Rest() { return FileMembers(std::move(object_)); }

private:
  Json& object_;
  std::string path_;
};

// A whole number, written with or without a fraction of zeros; beyond the
// 64-bit range as its nearest end, which no range takes.
std::optional<std::int64_t> WholeValue(const Json& value) {
  constexpr auto kLargest = std::numeric_limits<std::int64_t>::max();
  if (value.is_number_unsigned())
    return static_cast<std::int64_t>(std::min<std::uint64_t>(value.get<std::uint64_t>(), kLargest));
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (!value.is_number_float()) return std::nullopt;
  const double number = value.get<double>();
  if (number != std::trunc(number)) return std::nullopt;
  constexpr double kBeyond = 0x1p62;
  return static_cast<std::int64_t>(std::clamp(number, -kBeyond, kBeyond));
}

std::int64_t AsWhole(const Json& value, const std::string& where, std::int64_t smallest,
                     std::int64_t largest, const std::string& accepts) {
  const std::optional<std::int64_t> number = WholeValue(value);
  if (!number || *number < smallest || *number > largest) Refuse(where, "must be " + accepts);
  return *number;
}

int Whole(Members& members, std::string_view key, int smallest, int largest,
          const std::string& suffix = "") {
  const std::string accepts = WholeRange(smallest, largest) + suffix;
  return static_cast<int>(
      AsWhole(members.Required(key, accepts), members.PathOf(key), smallest, largest, accepts));
}

std::optional<int> OptionalWhole(Members& members, std::string_view key, int smallest,
                                 int largest) {
  if (!members.Has(key)) return std::nullopt;
  return Whole(members, key, smallest, largest);
}

double Number(Members& members, std::string_view key, double smallest, double largest) {
  const std::string accepts = NumberRange(smallest, largest);
  const Json value = members.Required(key, accepts);
  if (!value.is_number()) Refuse(members.PathOf(key), "must be " + accepts);
  const double number = value.get<double>();
  if (!(number >= smallest && number <= largest)) Refuse(members.PathOf(key), "must be " + accepts);
  return number;
}

std::string Text(Members& members, std::string_view key, const std::string& accepts) {
  Json value = members.Required(key, accepts);
  if (!value.is_string()) Refuse(members.PathOf(key), "must be " + accepts);
  return std::move(value.get_ref<std::string&>());
}

// A name shows on a line of the report. The parser has checked that the
// text is UTF-8.
bool HasControls(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (ControlBytesAt(text, i) > 0) return true;
  return false;
}

// The first control of direction in a UTF-8 text, or nothing.
std::optional<char32_t> DirectionControlIn(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const platform::Utf8Character character = platform::DecodeUtf8Character(text.substr(i));
    for (const CharacterRange& range : kDirectionControls)
      if (character.code >= range.first && character.code <= range.last) return character.code;
    i += std::max<std::size_t>(character.length, 1);
  }
  return std::nullopt;
}

// "U+202E"
std::string CodePointName(char32_t code) {
  std::array<char, 12> name;
  std::snprintf(name.data(), name.size(), "U+%04X", static_cast<unsigned>(code));
  return name.data();
}

std::string Name(Members& members) {
  const std::string accepts = "a text of 1 to " + std::to_string(kMostNameCharacters) +
                              " characters, without control characters";
  std::string name = Text(members, "name", accepts);
  if (name.empty() || Utf8Characters(name) > kMostNameCharacters || HasControls(name))
    Refuse(members.PathOf("name"), "must be " + accepts);
  if (const std::optional<char32_t> control = DirectionControlIn(name))
    Refuse(members.PathOf("name"), "holds " + CodePointName(*control) +
                                       ", a control of the text's direction, which would show "
                                       "the name in another order than it is written");
  return name;
}

// A member that the program reads as one of a table's keys.
template <class Entries, class KeyOf>
const auto& OneOfKeys(Members& members, std::string_view key, const Entries& entries, KeyOf keyOf) {
  const std::string accepts = OneOf(entries, keyOf);
  const Json value = members.Required(key, accepts);
  if (value.is_string())
    for (const auto& entry : entries)
      if (keyOf(entry) == value.get_ref<const std::string&>()) return entry;
  Refuse(members.PathOf(key), "must be " + accepts);
}

// An object or a list, taken out for a reader of its own.
Json Container(Members& members, std::string_view key, bool list, const std::string& accepts) {
  Json value = members.Required(key, accepts);
  if (list ? !value.is_array() || value.empty() : !value.is_object())
    Refuse(members.PathOf(key), "must be " + accepts);
  return value;
}

std::optional<EventCounts> ReadEvents(Members& members) {
  const bool events = members.Has("events");
  if (events != members.Has("minutes"))
    Refuse(members.PathOf(events ? "minutes" : "events"),
           "is missing; events and minutes go together");
  if (!events) return std::nullopt;
  const std::string countAccepts = WholeRange(0, kMostEvents);
  const std::string minutesAccepts = WholeRange(0, kMostEventMinutes);
  return EventCounts{AsWhole(members.Required("events", countAccepts), members.PathOf("events"), 0,
                             kMostEvents, countAccepts),
                     AsWhole(members.Required("minutes", minutesAccepts), members.PathOf("minutes"),
                             0, kMostEventMinutes, minutesAccepts)};
}

PictureRecording ReadPictureRecording(Members& members) {
  PictureRecording recording{};
  recording.picture = &OneOfKeys(members, "picture", kPictureSizes,
                                 [](const PictureSize& size) { return size.key; });
  recording.motionPercent =
      OptionalWhole(members, "motion", kFewestMotionPercent, kMostMotionPercent);
  if (recording.motionPercent && *recording.motionPercent % kMotionStep != 0)
    Refuse(members.PathOf("motion"), "must be " +
                                         WholeRange(kFewestMotionPercent, kMostMotionPercent) +
                                         " in steps of " + std::to_string(kMotionStep));
  recording.events = ReadEvents(members);
  return recording;
}

// A measured bit rate stands for the picture size and smart recording.
MeasuredRecording ReadMeasuredRecording(Members& members) {
  for (const std::string_view key : {"picture", "motion", "events", "minutes"})
    if (members.Has(key))
      Refuse(members.PathOf(key), "goes with a picture size, not with measured_kbps");
  return {Number(members, "measured_kbps", kFewestKbps, kMostKbps)};
}

Group ReadGroup(Json& object, std::string path, const RecorderModel& model) {
  Members members(object, std::move(path));
  Group group{};
  group.cameras = Whole(members, "cameras", 1, model.cameras, " for " + std::string(model.name));
  group.hours = Whole(members, "hours", kFewestHours, kMostHours);
  if (members.Has("measured_kbps"))
    group.recording = ReadMeasuredRecording(members);
  else
    group.recording = ReadPictureRecording(members);
  group.members = members.Rest();
  return group;
}

Drives ReadDrives(Json& object, std::string path) {
  Members members(object, std::move(path));
  Drives drives{};
  drives.count = Whole(members, "count", 1, kMostDrives);
  drives.sizeTb = Number(members, "size_tb", kSmallestDriveTb, kLargestDriveTb);
  drives.raid = OneOfKeys(members, "raid", kRaidLayouts, [](const RaidLayout& layout) {
                  return layout.key;
                }).raid;
  drives.spares = OptionalWhole(members, "spares", 0, drives.count - 1).value_or(0);
  drives.members = members.Rest();
  return drives;
}

// Every item of a list, each by its reader.
template <class Item, class ReadItem>
std::vector<Item> ReadList(Json list, const std::string& path, ReadItem readItem) {
  std::vector<Item> items;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string itemPath = ItemPath(path, i);
    if (!list[i].is_object()) Refuse(itemPath, "must be an object");
    items.push_back(readItem(list[i], itemPath));
  }
  return items;
}

Recorder ReadRecorder(Json& object, std::string path, RecorderRules rules) {
  Members members(object, std::move(path));
  Recorder recorder{};
  recorder.name = Name(members);
  recorder.model = &OneOfKeys(members, "model", kRecorderModels,
                              [](const RecorderModel& model) { return model.name; });
  recorder.targetDays = OptionalWhole(members, "target_days", 1, kMostTargetDays);
  recorder.groups =
      ReadList<Group>(Container(members, "groups", true, "a list of one group or more"),
                      members.PathOf("groups"), [&](Json& group, std::string groupPath) {
                        return ReadGroup(group, std::move(groupPath), *recorder.model);
                      });
  if (members.Has("drives")) {
    Json drives = Container(members, "drives", false, "an object with count, size_tb and raid");
    recorder.drives = ReadDrives(drives, members.PathOf("drives"));
  }
  if (std::optional<RecorderFault> broken = CheckRecorder(recorder, members.path());
      broken && rules == RecorderRules::kChecked)
    throw Refusal{std::move(broken->error)};
  recorder.members = members.Rest();
  return recorder;
}

void ReadFormat(Members& members) {
  const std::string format = "\"vardex-plan\"";
  const Json value = members.Required("format", format);
  if (value != "vardex-plan")
    Refuse(members.PathOf("format"), "must be " + format + ": this is no Vardex plan");
  const std::string accepts = "a whole number from 1 on";
  const std::int64_t version =
      AsWhole(members.Required("version", accepts), members.PathOf("version"), 1,
              std::numeric_limits<std::int64_t>::max(), accepts);
  if (version > kPlanVersion)
    Refuse(members.PathOf("version"), "is newer than the " + std::to_string(kPlanVersion) +
                                          " this program reads: open the plan with a newer Vardex");
}

Plan ReadDocument(Json& document, RecorderRules rules) {
  if (!document.is_object()) Refuse("", "must be a JSON object with \"format\": \"vardex-plan\"");
  Members members(document, "");
  ReadFormat(members);
  Plan plan{};
  plan.name = Name(members);
  plan.recorders =
      ReadList<Recorder>(Container(members, "recorders", true, "a list of one recorder or more"),
                         "recorders", [rules](Json& recorder, std::string path) {
                           return ReadRecorder(recorder, std::move(path), rules);
                         });
  plan.members = members.Rest();
  return plan;
}

// Only to word the message: the reading itself takes the file as it finds
// it when it opens it.
std::string WhyNotRead(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) return "there is no such file";
  if (status.type() == fs::file_type::directory) return "is a folder, not a plan";
  if (status.type() != fs::file_type::regular) return "is no regular file";
  if (fs::file_size(path, error) > kMostFileBytes)
    return "is larger than " + std::to_string(kMostFileBytes) + " bytes, which no plan is";
  return "cannot be read";
}

}  // namespace

std::variant<Plan, PlanError> ReadPlan(std::string_view text, RecorderRules rules) {
  std::variant<Json, PlanError> document = ReadJsonDocument(text);
  if (auto* error = std::get_if<PlanError>(&document)) return std::move(*error);
  try {
    return ReadDocument(std::get<Json>(document), rules);
  } catch (Refusal& refusal) {
    return std::move(refusal.error);
  }
}

std::variant<Plan, PlanError> OpenPlan(const fs::path& path, RecorderRules rules) {
  std::optional<platform::RegularFile> file = platform::ReadRegularFile(path, kMostFileBytes);
  if (!file) return PlanError{"", WhyNotRead(path)};
  return ReadPlan(file->bytes, rules);
}

}  // namespace plan
