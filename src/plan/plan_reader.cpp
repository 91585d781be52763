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

using Json = FileMembers;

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
// what stays is the object as plan.h's FileMembers keeps it. What a value
// must be is worded by a function, called only to refuse it: a file that
// is right spells no message.
class Members {
public:
  Members(Json& object, const KeyPlace& place) : object_(object), place_(place) {}

  const KeyPlace& place() const { return place_; }
  std::string PathOf(std::string_view key) const { return place_.Member(key).Path(); }
  bool Has(std::string_view key) const { return object_.contains(key); }

  std::optional<Json> Take(std::string_view key) {
    const auto member = object_.find(key);
    if (member == object_.end()) return std::nullopt;
    Json value;  // null, the place keeper
    value.swap(*member);
    return value;
  }

  template <class Accepts>
  Json Required(std::string_view key, const Accepts& accepts) {
    std::optional<Json> value = Take(key);
    if (!value) Refuse(PathOf(key), "is missing; it must be " + accepts());
    return std::move(*value);
  }

  // Refuses the member's value, which must be what accepts says.
  template <class Accepts>
  [[noreturn]] void RefuseValue(std::string_view key, const Accepts& accepts) const {
    Refuse(PathOf(key), "must be " + accepts());
  }

  FileMembers Rest() { return std::move(object_); }

private:
  Json& object_;
  const KeyPlace& place_;
};

// The wording of a value that must be one of a few fixed kinds.
auto Words(const char* accepts) {
  return [accepts] { return std::string(accepts); };
}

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

template <class Accepts>
std::int64_t TakeWhole(Members& members, std::string_view key, std::int64_t smallest,
                       std::int64_t largest, const Accepts& accepts) {
  const std::optional<std::int64_t> number = WholeValue(members.Required(key, accepts));
  if (!number || *number < smallest || *number > largest) members.RefuseValue(key, accepts);
  return *number;
}

std::int64_t TakeWhole(Members& members, std::string_view key, std::int64_t smallest,
                       std::int64_t largest) {
  return TakeWhole(members, key, smallest, largest, [=] { return WholeRange(smallest, largest); });
}

int Whole(Members& members, std::string_view key, int smallest, int largest) {
  return static_cast<int>(TakeWhole(members, key, smallest, largest));
}

std::optional<int> OptionalWhole(Members& members, std::string_view key, int smallest,
                                 int largest) {
  if (!members.Has(key)) return std::nullopt;
  return Whole(members, key, smallest, largest);
}

double Number(Members& members, std::string_view key, double smallest, double largest) {
  const auto accepts = [=] { return NumberRange(smallest, largest); };
  const Json value = members.Required(key, accepts);
  if (!value.is_number()) members.RefuseValue(key, accepts);
  const double number = value.get<double>();
  if (!(number >= smallest && number <= largest)) members.RefuseValue(key, accepts);
  return number;
}

template <class Accepts>
std::string Text(Members& members, std::string_view key, const Accepts& accepts) {
  Json value = members.Required(key, accepts);
  if (!value.is_string()) members.RefuseValue(key, accepts);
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
  const auto accepts = [] {
    return "a text of 1 to " + std::to_string(kMostNameCharacters) +
           " characters, without control characters";
  };
  std::string name = Text(members, "name", accepts);
  if (name.empty() || Utf8Characters(name) > kMostNameCharacters || HasControls(name))
    members.RefuseValue("name", accepts);
  if (const std::optional<char32_t> control = DirectionControlIn(name))
    Refuse(members.PathOf("name"), "holds " + CodePointName(*control) +
                                       ", a control of the text's direction, which would show "
                                       "the name in another order than it is written");
  return name;
}

// A member that the program reads as one of a table's keys.
template <class Entries, class KeyOf>
const auto& OneOfKeys(Members& members, std::string_view key, const Entries& entries, KeyOf keyOf) {
  const auto accepts = [&] { return OneOf(entries, keyOf); };
  const Json value = members.Required(key, accepts);
  if (value.is_string())
    for (const auto& entry : entries)
      if (keyOf(entry) == value.get_ref<const std::string&>()) return entry;
  members.RefuseValue(key, accepts);
}

// An object or a list, taken out for a reader of its own.
Json Container(Members& members, std::string_view key, bool list, const char* accepts) {
  Json value = members.Required(key, Words(accepts));
  if (list ? !value.is_array() || value.empty() : !value.is_object())
    members.RefuseValue(key, Words(accepts));
  return value;
}

std::optional<EventCounts> ReadEvents(Members& members) {
  const bool events = members.Has("events");
  if (events != members.Has("minutes"))
    Refuse(members.PathOf(events ? "minutes" : "events"),
           "is missing; events and minutes go together");
  if (!events) return std::nullopt;
  return EventCounts{TakeWhole(members, "events", 0, kMostEvents),
                     TakeWhole(members, "minutes", 0, kMostEventMinutes)};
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

Group ReadGroup(Json& object, const KeyPlace& place, const RecorderModel& model) {
  Members members(object, place);
  Group group{};
  group.cameras = static_cast<int>(TakeWhole(members, "cameras", 1, model.cameras, [&] {
    return WholeRange(1, model.cameras) + " for " + std::string(model.name);
  }));
  group.hours = Whole(members, "hours", kFewestHours, kMostHours);
  if (members.Has("measured_kbps"))
    group.recording = ReadMeasuredRecording(members);
  else
    group.recording = ReadPictureRecording(members);
  group.members = members.Rest();
  return group;
}

Drives ReadDrives(Json& object, const KeyPlace& place) {
  Members members(object, place);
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

// Every item of the list at place, each by its reader.
template <class Item, class ReadItem>
std::vector<Item> ReadList(Json list, const KeyPlace& place, ReadItem readItem) {
  std::vector<Item> items;
  items.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const KeyPlace itemPlace = place.Item(i);
    if (!list[i].is_object()) Refuse(itemPlace.Path(), "must be an object");
    items.push_back(readItem(list[i], itemPlace));
  }
  return items;
}

Recorder ReadRecorder(Json& object, const KeyPlace& place, RecorderRules rules) {
  Members members(object, place);
  Recorder recorder{};
  recorder.name = Name(members);
  recorder.model = &OneOfKeys(members, "model", kRecorderModels,
                              [](const RecorderModel& model) { return model.name; });
  recorder.targetDays = OptionalWhole(members, "target_days", 1, kMostTargetDays);
  const KeyPlace groups = place.Member("groups");
  recorder.groups =
      ReadList<Group>(Container(members, "groups", true, "a list of one group or more"), groups,
                      [&](Json& group, const KeyPlace& groupPlace) {
                        return ReadGroup(group, groupPlace, *recorder.model);
                      });
  if (members.Has("drives")) {
    Json drives = Container(members, "drives", false, "an object with count, size_tb and raid");
    recorder.drives = ReadDrives(drives, place.Member("drives"));
  }
  if (std::optional<RecorderFault> broken = CheckRecorder(recorder, place);
      broken && rules == RecorderRules::kChecked)
    throw Refusal{std::move(broken->error)};
  recorder.members = members.Rest();
  return recorder;
}

void ReadFormat(Members& members) {
  const auto format = Words("\"vardex-plan\"");
  const Json value = members.Required("format", format);
  if (value != "vardex-plan")
    Refuse(members.PathOf("format"), "must be " + format() + ": this is no Vardex plan");
  const std::int64_t version =
      TakeWhole(members, "version", 1, std::numeric_limits<std::int64_t>::max(),
                Words("a whole number from 1 on"));
  if (version > kPlanVersion)
    Refuse(members.PathOf("version"), "is newer than the " + std::to_string(kPlanVersion) +
                                          " this program reads: open the plan with a newer Vardex");
}

Plan ReadDocument(Json& document, RecorderRules rules) {
  if (!document.is_object()) Refuse("", "must be a JSON object with \"format\": \"vardex-plan\"");
  const KeyPlace top;
  Members members(document, top);
  ReadFormat(members);
  Plan plan{};
  plan.name = Name(members);
  const KeyPlace recorders = top.Member("recorders");
  plan.recorders =
      ReadList<Recorder>(Container(members, "recorders", true, "a list of one recorder or more"),
                         recorders, [rules](Json& recorder, const KeyPlace& place) {
                           return ReadRecorder(recorder, place, rules);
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
  std::variant<FileMembers, PlanError> document = ReadJsonDocument(text);
  if (auto* error = std::get_if<PlanError>(&document)) return std::move(*error);
  try {
    return ReadDocument(std::get<FileMembers>(document), rules);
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
