#include "plan/plan_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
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
#include "platform/result.h"
#include "platform/standard_streams.h"
#include "platform/unicode.h"
#include "texts/utf8.h"

namespace plan {

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

// Each reader below gives its value or the first wrong value it met, which
// ends the reading.
template <class Value>
using Read = platform::Result<Value, PlanError>;

PlanError Refusal(std::string where, std::string problem) {
  return {std::move(where), std::move(problem)};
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
  Read<Json> Required(std::string_view key, const Accepts& accepts) {
    std::optional<Json> value = Take(key);
    if (!value) return Refusal(PathOf(key), "is missing; it must be " + accepts());
    return std::move(*value);
  }

  // The refusal of the member's value, which must be what accepts says.
  template <class Accepts>
  PlanError Refused(std::string_view key, const Accepts& accepts) const {
    return Refusal(PathOf(key), "must be " + accepts());
  }

  FileMembers Rest() { return FileMembers(std::move(object_)); }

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

// The whole number of the member, from smallest to largest.
template <class Accepts>
Read<std::int64_t> Whole64(Members& members, std::string_view key, std::int64_t smallest,
                           std::int64_t largest, const Accepts& accepts) {
  const Read<Json> value = members.Required(key, accepts);
  if (!value) return value.error();
  const std::optional<std::int64_t> number = WholeValue(*value);
  if (!number || *number < smallest || *number > largest) return members.Refused(key, accepts);
  return *number;
}

Read<std::int64_t> Whole64(Members& members, std::string_view key, std::int64_t smallest,
                           std::int64_t largest) {
  return Whole64(members, key, smallest, largest, [=] { return WholeRange(smallest, largest); });
}

Read<int> Whole(Members& members, std::string_view key, int smallest, int largest) {
  const Read<std::int64_t> number = Whole64(members, key, smallest, largest);
  if (!number) return number.error();
  return static_cast<int>(*number);
}

Read<std::optional<int>> OptionalWhole(Members& members, std::string_view key, int smallest,
                                       int largest) {
  if (!members.Has(key)) return std::optional<int>();
  const Read<int> number = Whole(members, key, smallest, largest);
  if (!number) return number.error();
  return std::optional(*number);
}

Read<double> Number(Members& members, std::string_view key, double smallest, double largest) {
  const auto accepts = [=] { return NumberRange(smallest, largest); };
  const Read<Json> value = members.Required(key, accepts);
  if (!value) return value.error();
  if (!value->is_number()) return members.Refused(key, accepts);
  const double number = value->get<double>();
  if (!(number >= smallest && number <= largest)) return members.Refused(key, accepts);
  return number;
}

Read<std::optional<double>> OptionalNumber(Members& members, std::string_view key, double smallest,
                                           double largest) {
  if (!members.Has(key)) return std::optional<double>();
  const Read<double> number = Number(members, key, smallest, largest);
  if (!number) return number.error();
  return std::optional(*number);
}

// Version 2 adds members that a file of version 1 may not hold: an older
// copy of the program would keep them as another tool's and answer
// without them.
std::optional<PlanError> LaterMember(const Members& members, std::int64_t version,
                                     std::initializer_list<std::string_view> keys) {
  if (version >= 2) return std::nullopt;
  for (const std::string_view key : keys)
    if (members.Has(key))
      return Refusal(members.PathOf(key),
                     "is a member of version 2: the file must say \"version\": 2");
  return std::nullopt;
}

template <class Accepts>
Read<std::string> Text(Members& members, std::string_view key, const Accepts& accepts) {
  Read<Json> value = members.Required(key, accepts);
  if (!value) return value.error();
  if (!value->is_string()) return members.Refused(key, accepts);
  return std::move(value->get_ref<std::string&>());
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

Read<std::string> Name(Members& members) {
  const auto accepts = [] {
    return "a text of 1 to " + std::to_string(kMostNameCharacters) +
           " characters, without control characters";
  };
  Read<std::string> name = Text(members, "name", accepts);
  if (!name) return name;
  if (name->empty() || Utf8Characters(*name) > kMostNameCharacters || HasControls(*name))
    return members.Refused("name", accepts);
  if (const std::optional<char32_t> control = DirectionControlIn(*name))
    return Refusal(members.PathOf("name"), "holds " + CodePointName(*control) +
                                               ", a control of the text's direction, which would "
                                               "show the name in another order than it is written");
  return name;
}

// A member that the program reads as one of a table's keys.
template <class Entries, class KeyOf>
Read<const typename Entries::value_type*> OneOfKeys(Members& members, std::string_view key,
                                                    const Entries& entries, KeyOf keyOf) {
  const auto accepts = [&] { return OneOf(entries, keyOf); };
  const Read<Json> value = members.Required(key, accepts);
  if (!value) return value.error();
  if (value->is_string())
    for (const auto& entry : entries)
      if (keyOf(entry) == value->get_ref<const std::string&>()) return &entry;
  return members.Refused(key, accepts);
}

// An object or a list, taken out for a reader of its own.
template <class Accepts>
Read<Json> Container(Members& members, std::string_view key, bool list, const Accepts& accepts) {
  Read<Json> value = members.Required(key, accepts);
  if (value && (list ? !value->is_array() || value->empty() : !value->is_object()))
    return members.Refused(key, accepts);
  return value;
}

Read<Json> Container(Members& members, std::string_view key, bool list, const char* accepts) {
  return Container(members, key, list, Words(accepts));
}

// Every item of the list at place, each by its reader.
template <class Item, class ReadItem>
Read<std::vector<Item>> ReadList(Json list, const KeyPlace& place, ReadItem readItem) {
  std::vector<Item> items;
  items.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const KeyPlace itemPlace = place.Item(i);
    if (!list[i].is_object()) return Refusal(itemPlace.Path(), "must be an object");
    Read<Item> item = readItem(list[i], itemPlace);
    if (!item) return item.error();
    items.push_back(std::move(*item));
  }
  return items;
}

constexpr std::string_view kEventSeconds[] = {"pre_event_seconds", "post_event_seconds"};

Read<std::optional<EventCounts>> ReadEvents(Members& members) {
  const bool events = members.Has("events");
  if (events != members.Has("minutes"))
    return Refusal(members.PathOf(events ? "minutes" : "events"),
                   "is missing; events and minutes go together");
  if (!events) {
    for (const std::string_view key : kEventSeconds)
      if (members.Has(key)) return Refusal(members.PathOf(key), "goes with events and minutes");
    return std::optional<EventCounts>();
  }
  const Read<std::int64_t> count = Whole64(members, "events", 0, kMostEvents);
  if (!count) return count.error();
  const Read<std::int64_t> minutes = Whole64(members, "minutes", 0, kMostEventMinutes);
  if (!minutes) return minutes.error();
  EventCounts counts{*count, *minutes};
  for (const std::string_view key : kEventSeconds) {
    const Read<std::optional<int>> seconds = OptionalWhole(members, key, 0, kMostEventSeconds);
    if (!seconds) return seconds.error();
    (key == kEventSeconds[0] ? counts.preSeconds : counts.postSeconds) = *seconds;
  }
  return std::optional(counts);
}

Read<PictureRecording> ReadPictureRecording(Members& members) {
  const auto picture = OneOfKeys(members, "picture", kPictureSizes,
                                 [](const PictureSize& size) { return size.key; });
  if (!picture) return picture.error();
  const Read<std::optional<int>> motion =
      OptionalWhole(members, "motion", kFewestMotionPercent, kMostMotionPercent);
  if (!motion) return motion.error();
  if (*motion && **motion % kMotionStep != 0)
    return Refusal(members.PathOf("motion"),
                   "must be " + WholeRange(kFewestMotionPercent, kMostMotionPercent) +
                       " in steps of " + std::to_string(kMotionStep));
  Read<std::optional<EventCounts>> events = ReadEvents(members);
  if (!events) return events.error();
  return PictureRecording{*picture, *motion, *events};
}

// The members of a way of recording, with the event seconds of version 2.
constexpr std::string_view kRecordingKeys[] = {
    "picture",           "motion", "events", "minutes", "measured_kbps", "pre_event_seconds",
    "post_event_seconds"};

// A measured bit rate stands for the picture size and smart recording.
Read<MeasuredRecording> ReadMeasuredRecording(Members& members) {
  for (const std::string_view key : kRecordingKeys)
    if (key != "measured_kbps" && members.Has(key))
      return Refusal(members.PathOf(key), "goes with a picture size, not with measured_kbps");
  const Read<double> kbps = Number(members, "measured_kbps", kFewestKbps, kMostKbps);
  if (!kbps) return kbps.error();
  return MeasuredRecording{*kbps};
}

// The way a group, or a period of one, records.
Read<Recording> ReadRecording(Members& members) {
  if (members.Has("measured_kbps")) {
    const Read<MeasuredRecording> measured = ReadMeasuredRecording(members);
    if (!measured) return measured.error();
    return Recording(*measured);
  }
  const Read<PictureRecording> pictures = ReadPictureRecording(members);
  if (!pictures) return pictures.error();
  return Recording(*pictures);
}

Read<Period> ReadPeriod(Json& object, const KeyPlace& place) {
  Members members(object, place);
  const Read<int> hours = Whole(members, "hours", kFewestHours, kMostHours);
  if (!hours) return hours.error();
  const Read<Recording> recording = ReadRecording(members);
  if (!recording) return recording.error();
  return Period{*hours, *recording, members.Rest()};
}

// A group with periods records in each as a group of its own would: their
// hours and ways of recording stand in the periods alone.
Read<std::vector<Period>> ReadPeriods(Members& members) {
  for (const std::string_view key : kRecordingKeys)
    if (members.Has(key))
      return Refusal(members.PathOf(key), "goes in each of the group's periods, not beside them");
  if (members.Has("hours"))
    return Refusal(members.PathOf("hours"), "goes in each of the group's periods, not beside them");
  const auto accepts = [] { return "a list of 1 to " + std::to_string(kMostPeriods) + " periods"; };
  Read<Json> list = Container(members, "periods", true, accepts);
  if (!list) return list.error();
  if (list->size() > static_cast<std::size_t>(kMostPeriods))
    return members.Refused("periods", accepts);
  const KeyPlace periodsPlace = members.place().Member("periods");
  Read<std::vector<Period>> periods = ReadList<Period>(std::move(*list), periodsPlace, ReadPeriod);
  if (!periods) return periods;
  int hours = 0;
  for (const Period& period : *periods) hours += period.hours;
  if (hours > kMostHours)
    return Refusal(members.PathOf("periods"), "hold " + std::to_string(hours) +
                                                  " hours in all, more than the " +
                                                  std::to_string(kMostHours) + " of a day");
  return periods;
}

Read<Group> ReadGroup(Json& object, const KeyPlace& place, const RecorderModel& model,
                      std::int64_t version) {
  Members members(object, place);
  if (std::optional<PlanError> later =
          LaterMember(members, version, {"periods", "pre_event_seconds", "post_event_seconds"}))
    return std::move(*later);
  const Read<std::int64_t> cameras = Whole64(members, "cameras", 1, model.cameras, [&] {
    return WholeRange(1, model.cameras) + " for " + std::string(model.name);
  });
  if (!cameras) return cameras.error();
  if (members.Has("periods")) {
    Read<std::vector<Period>> periods = ReadPeriods(members);
    if (!periods) return periods.error();
    // The group's own hours and recording stand for nothing then: those of
    // a new group, which no file holds.
    return Group{static_cast<int>(*cameras), kMostHours,
                 PictureRecording{&kPictureSizes.front(), {}, {}}, members.Rest(),
                 std::move(*periods)};
  }
  const Read<int> hours = Whole(members, "hours", kFewestHours, kMostHours);
  if (!hours) return hours.error();
  const Read<Recording> recording = ReadRecording(members);
  if (!recording) return recording.error();
  return Group{static_cast<int>(*cameras), *hours, *recording, members.Rest()};
}

Read<Drives> ReadDrives(Json& object, const KeyPlace& place, std::int64_t version) {
  Members members(object, place);
  if (std::optional<PlanError> later = LaterMember(members, version, {"reserve_percent"}))
    return std::move(*later);
  const Read<int> count = Whole(members, "count", 1, kMostDrives);
  if (!count) return count.error();
  const Read<double> sizeTb = Number(members, "size_tb", kSmallestDriveTb, kLargestDriveTb);
  if (!sizeTb) return sizeTb.error();
  const auto layout =
      OneOfKeys(members, "raid", kRaidLayouts, [](const RaidLayout& each) { return each.key; });
  if (!layout) return layout.error();
  const Read<std::optional<int>> spares = OptionalWhole(members, "spares", 0, *count - 1);
  if (!spares) return spares.error();
  const Read<std::optional<double>> reserve =
      OptionalNumber(members, "reserve_percent", 0, kMostReservePercent);
  if (!reserve) return reserve.error();
  return Drives{*count, *sizeTb, (*layout)->raid, spares->value_or(0), members.Rest(), *reserve};
}

// The drives, when the recorder has any.
Read<std::optional<Drives>> ReadRecorderDrives(Members& members, std::int64_t version) {
  if (!members.Has("drives")) return std::optional<Drives>();
  Read<Json> drives = Container(members, "drives", false, "an object with count, size_tb and raid");
  if (!drives) return drives.error();
  Read<Drives> read = ReadDrives(*drives, members.place().Member("drives"), version);
  if (!read) return read.error();
  return std::optional(std::move(*read));
}

// What the recorder's screen shows, when the file says.
Read<std::optional<Observed>> ReadObserved(Members& recorder) {
  if (!recorder.Has("observed")) return std::optional<Observed>();
  Read<Json> object = Container(recorder, "observed", false, "an object with used_gb and days");
  if (!object) return object.error();
  const KeyPlace place = recorder.place().Member("observed");
  Members members(*object, place);
  const Read<double> usedGb = Number(members, "used_gb", kFewestObservedGb, kMostObservedGb);
  if (!usedGb) return usedGb.error();
  const Read<double> days = Number(members, "days", kFewestObservedDays, kMostObservedDays);
  if (!days) return days.error();
  return std::optional(Observed{*usedGb, *days, members.Rest()});
}

Read<Recorder> ReadRecorder(Json& object, const KeyPlace& place, RecorderRules rules,
                            std::int64_t version) {
  Members members(object, place);
  if (std::optional<PlanError> later = LaterMember(members, version, {"observed"}))
    return std::move(*later);
  Read<std::string> name = Name(members);
  if (!name) return name.error();
  const auto model = OneOfKeys(members, "model", kRecorderModels,
                               [](const RecorderModel& each) { return each.name; });
  if (!model) return model.error();
  const Read<std::optional<int>> targetDays =
      OptionalWhole(members, "target_days", 1, kMostTargetDays);
  if (!targetDays) return targetDays.error();
  Read<Json> groupList = Container(members, "groups", true, "a list of one group or more");
  if (!groupList) return groupList.error();
  const KeyPlace groupsPlace = place.Member("groups");
  Read<std::vector<Group>> groups = ReadList<Group>(
      std::move(*groupList), groupsPlace, [&](Json& group, const KeyPlace& groupPlace) {
        return ReadGroup(group, groupPlace, **model, version);
      });
  if (!groups) return groups.error();
  Read<std::optional<Drives>> drives = ReadRecorderDrives(members, version);
  if (!drives) return drives.error();
  Read<std::optional<Observed>> observed = ReadObserved(members);
  if (!observed) return observed.error();
  Recorder recorder{std::move(*name), *model, std::move(*groups),  std::move(*drives),
                    *targetDays,      {},     std::move(*observed)};
  if (std::optional<RecorderFault> broken = CheckRecorder(recorder, place);
      broken && rules == RecorderRules::kChecked)
    return std::move(broken->error);
  recorder.members = members.Rest();
  return recorder;
}

// The version of the file.
Read<std::int64_t> ReadFormat(Members& members) {
  const auto format = Words("\"vardex-plan\"");
  const Read<Json> value = members.Required("format", format);
  if (!value) return value.error();
  if (*value != "vardex-plan")
    return Refusal(members.PathOf("format"), "must be " + format() + ": this is no Vardex plan");
  Read<std::int64_t> version =
      Whole64(members, "version", 1, std::numeric_limits<std::int64_t>::max(),
              Words("a whole number from 1 on"));
  if (version && *version > kNewestPlanVersion)
    return Refusal(members.PathOf("version"),
                   "is newer than the " + std::to_string(kNewestPlanVersion) +
                       " this program reads: open the plan with a newer Vardex");
  return version;
}

Read<Plan> ReadDocument(Json& document, RecorderRules rules) {
  if (!document.is_object())
    return Refusal("", "must be a JSON object with \"format\": \"vardex-plan\"");
  const KeyPlace top;
  Members members(document, top);
  const Read<std::int64_t> version = ReadFormat(members);
  if (!version) return version.error();
  Read<std::string> name = Name(members);
  if (!name) return name.error();
  Read<Json> recorderList = Container(members, "recorders", true, "a list of one recorder or more");
  if (!recorderList) return recorderList.error();
  const KeyPlace recordersPlace = top.Member("recorders");
  Read<std::vector<Recorder>> recorders = ReadList<Recorder>(
      std::move(*recorderList), recordersPlace, [&](Json& recorder, const KeyPlace& place) {
        return ReadRecorder(recorder, place, rules, *version);
      });
  if (!recorders) return recorders.error();
  return Plan{std::move(*name), std::move(*recorders), members.Rest(), static_cast<int>(*version)};
}

std::string TooLarge() {
  return "is larger than " + std::to_string(kMostFileBytes) + " bytes, which no plan is";
}

// Only to word the message: the reading itself takes the file as it finds
// it when it opens it.
std::string WhyNotRead(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) return "there is no such file";
  if (status.type() == fs::file_type::directory) return "is a folder, not a plan";
  if (status.type() != fs::file_type::regular) return "is no regular file";
  if (fs::file_size(path, error) > kMostFileBytes) return TooLarge();
  return "cannot be read";
}

}  // namespace

platform::Result<Plan, PlanError> ReadPlan(std::string_view text, RecorderRules rules) {
  platform::Result<Json, PlanError> document = ReadJsonDocument(text);
  if (!document) return document.error();
  return ReadDocument(*document, rules);
}

platform::Result<Plan, PlanError> OpenPlan(const fs::path& path, RecorderRules rules) {
  std::optional<platform::RegularFile> file = platform::ReadRegularFile(path, kMostFileBytes);
  if (!file) return PlanError{"", WhyNotRead(path)};
  return ReadPlan(file->bytes, rules);
}

platform::Result<Plan, PlanError> ReadStandardInputPlan() {
  const platform::Result<std::string, platform::InputFailure> text =
      platform::ReadStandardInput(kMostFileBytes);
  if (!text)
    return PlanError{
        "", text.error() == platform::InputFailure::kTooLarge ? TooLarge() : "cannot be read"};
  return ReadPlan(*text);
}

}  // namespace plan
