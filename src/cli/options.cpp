#include "cli/options.h"

#include <algorithm>
#include <array>

#include "cli/disk_size.h"
#include "cli/option_table.h"
#include "cli/whole_number.h"
#include "platform/printable.h"
#include "platform/result.h"

namespace {

// An option as the command line gives it; a value option without its value
// is present with no value.
struct Given {
  bool present = false;
  std::optional<std::string_view> value;
};
using GivenOptions = std::array<Given, kOptionCount>;

// Each reader below gives what it read or the first mistake it met, which
// ends the reading.
template <class Value>
using Parsed = platform::Result<Value, UsageError>;

UsageError Mistake(std::string message) { return {std::move(message)}; }

std::string Name(Option option) { return std::string(RowOf(option).name); }

using platform::Printable;

std::optional<Option> FindOption(std::string_view name) {
  for (const OptionRow& entry : OptionTable())
    if (entry.name == name || (!entry.shortName.empty() && entry.shortName == name))
      return entry.option;
  return std::nullopt;
}

// Sorts the arguments by option. A value is the rest after "=", or the next
// argument unless that is an option itself or "--".
Parsed<GivenOptions> Split(std::span<const char* const> arguments) {
  GivenOptions given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // The end of the options, and so of the command line: the program
    // takes no other arguments.
    if (argument == "--") {
      if (i + 1 < arguments.size())
        return Mistake("unexpected argument " + Printable(arguments[i + 1]) +
                       " after --: every value follows its option (see --help)");
      break;
    }
    if (!argument.starts_with('-'))
      return Mistake("unexpected argument " + Printable(argument) +
                     ": every value follows its option (see --help)");
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const std::optional<Option> option = FindOption(name);
    if (!option) return Mistake("unknown option " + Printable(name) + " (see --help)");

    Given& entry = given[*option];
    if (entry.present) return Mistake(Name(*option) + " is given twice: give it once");
    entry.present = true;
    const bool takesValue = !RowOf(*option).valueName.empty();
    if (equals != std::string_view::npos) {
      if (!takesValue) return Mistake(Name(*option) + " takes no value");
      entry.value = argument.substr(equals + 1);
    } else if (takesValue && i + 1 < arguments.size() &&
               !std::string_view(arguments[i + 1]).starts_with("--")) {
      entry.value = arguments[++i];
    }
  }
  return given;
}

// The value of a given option that needs one.
Parsed<std::string_view> ValueOf(const Given& given, Option option, const std::string& accepts) {
  if (!given.present) return Mistake(Name(option) + " is required: " + accepts);
  if (!given.value) return Mistake(Name(option) + " needs a value: " + accepts);
  return *given.value;
}

Parsed<std::int64_t> NumberOf(const Given& given, Option option, std::int64_t smallest,
                              std::int64_t largest, const std::string& accepts) {
  const Parsed<std::string_view> value = ValueOf(given, option, accepts);
  if (!value) return value.error();
  const std::optional<std::int64_t> number = WholeNumber(*value, smallest, largest);
  if (!number) return Mistake(Name(option) + " must be " + accepts);
  return *number;
}

// "one of a, b, c" from the names of a table's entries.
template <class Entries, class NameOf>
std::string OneOf(const Entries& entries, NameOf nameOf) {
  std::string text = "one of ";
  for (const auto& entry : entries) {
    if (&entry != entries.data()) text += ", ";
    text += nameOf(entry);
  }
  return text;
}

// "a whole number of GB from 0 to 10"; the unit may be left out.
std::string Range(std::int64_t smallest, std::int64_t largest, std::string_view unit = "") {
  return "a whole number " + (unit.empty() ? "" : "of " + std::string(unit) + " ") + "from " +
         std::to_string(smallest) + " to " + std::to_string(largest);
}

// "TB, GB, TiB or GiB" from the units' table.
std::string UnitList() {
  std::string list;
  for (const DiskUnit& unit : kDiskUnits) {
    if (!list.empty()) list += &unit == &kDiskUnits.back() ? " or " : ", ";
    list += unit.suffix;
  }
  return list;
}

// Disk sizes may carry a unit; days are whole days.
std::optional<double> ModeValue(CalcMode mode, std::string_view text) {
  if (mode == CalcMode::Time) return DiskSizeInGigabytes(text);
  const std::optional<std::int64_t> days = WholeNumber(text, 0, kLargestInput);
  if (!days) return std::nullopt;
  return static_cast<double>(*days);
}

Parsed<CalcMode> ReadMode(const GivenOptions& given) {
  const bool disk = given[kDisk].present;
  if (disk && given[kDays].present)
    return Mistake("--disk and --days exclude each other: give one of them");
  if (!disk && !given[kDays].present)
    return Mistake(
        "--disk, --days or --plan is required: the disk size, the number of days or a plan "
        "file");
  return disk ? CalcMode::Time : CalcMode::Disk;
}

Parsed<std::vector<double>> ReadValues(const GivenOptions& given, CalcMode mode) {
  const bool disk = mode == CalcMode::Time;
  const Option option = disk ? kDisk : kDays;
  const std::string accepts = disk ? Range(0, kLargestInput) +
                                         ", alone for GB of 2^30 bytes or followed by " +
                                         UnitList() + ", or a comma list of them"
                                   : Range(0, kLargestInput, "days") + ", or a comma list of them";
  const Parsed<std::string_view> listed = ValueOf(given[option], option, accepts);
  if (!listed) return listed.error();
  std::string_view list = *listed;
  std::vector<double> values;
  for (;;) {
    const std::size_t comma = list.find(',');
    const std::optional<double> value = ModeValue(mode, list.substr(0, comma));
    if (!value) return Mistake(Name(option) + " must be " + accepts);
    values.push_back(*value);
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return values;
}

Parsed<const RecorderModel*> ReadModel(const GivenOptions& given) {
  const std::string accepts =
      OneOf(kRecorderModels, [](const RecorderModel& model) { return model.name; }) +
      " (exactly as written)";
  const Parsed<std::string_view> name = ValueOf(given[kModel], kModel, accepts);
  if (!name) return name.error();
  const RecorderModel* model = FindRecorderModel(*name);
  if (model == nullptr) return Mistake("--model must be " + accepts);
  return model;
}

Parsed<const PictureSize*> ReadPicture(const GivenOptions& given) {
  const std::string accepts =
      OneOf(kPictureSizes, [](const PictureSize& size) { return size.key; });
  const Parsed<std::string_view> key = ValueOf(given[kPicture], kPicture, accepts);
  if (!key) return key.error();
  const PictureSize* picture = FindPictureSizeByKey(*key);
  if (picture == nullptr) return Mistake("--picture must be " + accepts);
  return picture;
}

// The events, when given, win over the motion, as in the window.
Parsed<SmartRecording> ReadSmartRecording(const GivenOptions& given) {
  SmartRecording smart;
  if (given[kMotion].present) {
    const std::string accepts = Range(10, 90, "percent") + " in steps of ten";
    const Parsed<std::int64_t> percent = NumberOf(given[kMotion], kMotion, 10, 90, accepts);
    if (!percent) return percent.error();
    if (*percent % 10 != 0) return Mistake("--motion must be " + accepts);
    smart = MotionRecording{static_cast<int>(*percent)};
  }

  const bool events = given[kEvents].present;
  if (events != given[kMinutes].present)
    return Mistake(std::string(events ? "--events needs --minutes" : "--minutes needs --events") +
                   " too: both whole numbers from 0 to " + std::to_string(kLargestInput));
  if (!events) return smart;
  const Parsed<std::int64_t> count =
      NumberOf(given[kEvents], kEvents, 0, kLargestInput, Range(0, kLargestInput, "events a day"));
  if (!count) return count.error();
  const Parsed<std::int64_t> minutes = NumberOf(given[kMinutes], kMinutes, 0, kLargestInput,
                                                Range(0, kLargestInput, "minutes an event"));
  if (!minutes) return minutes.error();
  return SmartRecording(EventRecording{*count, static_cast<double>(*minutes)});
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Two letters in either case: the code can name no file but a language
// file beside the program.
Parsed<std::string> ReadLanguage(const GivenOptions& given) {
  if (!given[kLang].present) return std::string();
  const std::string accepts = "a two-letter language code such as DE or es";
  const Parsed<std::string_view> code = ValueOf(given[kLang], kLang, accepts);
  if (!code) return code.error();
  if (code->size() != 2 || !std::all_of(code->begin(), code->end(), IsAsciiLetter))
    return Mistake("--lang must be " + accepts);
  std::string language;
  for (const char c : *code) language += c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c;
  return language;
}

Parsed<OutputFormat> ReadFormat(const GivenOptions& given) {
  if (given[kJson].present && given[kCsv].present)
    return Mistake("--json and --csv exclude each other: give one of them");
  return given[kJson].present  ? OutputFormat::Json
         : given[kCsv].present ? OutputFormat::Csv
                               : OutputFormat::Lines;
}

// The recorder, the model before the cameras it limits.
Parsed<RecorderSettings> ReadRecorder(const GivenOptions& given) {
  const Parsed<const RecorderModel*> model = ReadModel(given);
  if (!model) return model.error();
  const RecorderModel& chosen = **model;
  const Parsed<std::int64_t> cameras =
      NumberOf(given[kCameras], kCameras, 1, chosen.cameras,
               Range(1, chosen.cameras) + " for " + std::string(chosen.name));
  if (!cameras) return cameras.error();
  const Parsed<std::int64_t> hours = NumberOf(given[kHours], kHours, 1, 24, Range(1, 24));
  if (!hours) return hours.error();
  const Parsed<const PictureSize*> picture = ReadPicture(given);
  if (!picture) return picture.error();
  const Parsed<SmartRecording> smart = ReadSmartRecording(given);
  if (!smart) return smart.error();
  return RecorderSettings{*model, static_cast<int>(*cameras), static_cast<int>(*hours), *picture,
                          *smart};
}

// In the order of the usage line, so that the first mistake there is the
// one reported.
Parsed<CalcOptions> ReadCalcOptions(const GivenOptions& given) {
  const Parsed<CalcMode> mode = ReadMode(given);
  if (!mode) return mode.error();
  Parsed<std::vector<double>> values = ReadValues(given, *mode);
  if (!values) return values.error();
  const Parsed<RecorderSettings> recorder = ReadRecorder(given);
  if (!recorder) return recorder.error();
  Parsed<std::string> language = ReadLanguage(given);
  if (!language) return language.error();
  const Parsed<OutputFormat> format = ReadFormat(given);
  if (!format) return format.error();
  return CalcOptions{*mode, std::move(*values), *recorder, std::move(*language), *format};
}

// The plan holds its recorders and what to ask of each.
Parsed<PlanRequest> ReadPlanRequest(const GivenOptions& given) {
  for (const Option option : OptionsOfAPlan())
    if (given[option].present)
      return Mistake("--plan and " + Name(option) +
                     " exclude each other: the plan file holds each recorder and what to ask "
                     "of it");
  const Parsed<std::string_view> file = ValueOf(given[kPlan], kPlan, "the path of a plan file");
  if (!file) return file.error();
  const Parsed<OutputFormat> format = ReadFormat(given);
  if (!format) return format.error();
  Parsed<std::string> language = ReadLanguage(given);
  if (!language) return language.error();
  if (!language->empty() && *format != OutputFormat::Lines)
    return Mistake("--lang words the readable report only, not the one of --json or --csv");
  return PlanRequest{std::string(*file), *format, std::move(*language)};
}

template <class Request>
CommandLine AsCommandLine(Parsed<Request> parsed) {
  if (!parsed) return std::move(parsed).error();
  return std::move(*parsed);
}

}  // namespace

CommandLine ParseCommandLine(std::span<const char* const> arguments) {
  const Parsed<GivenOptions> given = Split(arguments);
  if (!given) return given.error();
  if ((*given)[kHelp].present) return HelpRequest{};
  if ((*given)[kVersion].present) return VersionRequest{};
  if ((*given)[kPlan].present) return AsCommandLine(ReadPlanRequest(*given));
  return AsCommandLine(ReadCalcOptions(*given));
}
