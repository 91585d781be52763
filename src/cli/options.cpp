#include "cli/options.h"

#include <algorithm>
#include <array>

#include "cli/disk_size.h"
#include "cli/option_table.h"
#include "cli/whole_number.h"
#include "platform/printable.h"

namespace {

// An option as the command line gives it; a value option without its value
// is present with no value.
struct Given {
  bool present = false;
  std::optional<std::string_view> value;
};
using GivenOptions = std::array<Given, kOptionCount>;

// Thrown by the readers below and caught in ParseCommandLine: the first
// mistake ends the reading.
[[noreturn]] void Reject(std::string message) { throw UsageError{std::move(message)}; }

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
GivenOptions Split(std::span<const char* const> arguments) {
  GivenOptions given;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // The end of the options, and so of the command line: the program
    // takes no other arguments.
    if (argument == "--") {
      if (i + 1 < arguments.size())
        Reject("unexpected argument " + Printable(arguments[i + 1]) +
               " after --: every value follows its option (see --help)");
      break;
    }
    if (!argument.starts_with('-'))
      Reject("unexpected argument " + Printable(argument) +
             ": every value follows its option (see --help)");
    const std::size_t equals = argument.find('=');
    const std::string_view name = argument.substr(0, equals);
    const std::optional<Option> option = FindOption(name);
    if (!option) Reject("unknown option " + Printable(name) + " (see --help)");

    Given& entry = given[*option];
    if (entry.present) Reject(Name(*option) + " is given twice: give it once");
    entry.present = true;
    const bool takesValue = !RowOf(*option).valueName.empty();
    if (equals != std::string_view::npos) {
      if (!takesValue) Reject(Name(*option) + " takes no value");
      entry.value = argument.substr(equals + 1);
    } else if (takesValue && i + 1 < arguments.size() &&
               !std::string_view(arguments[i + 1]).starts_with("--")) {
      entry.value = arguments[++i];
    }
  }
  return given;
}

// The value of a given option that needs one.
std::string_view ValueOf(const Given& given, Option option, const std::string& accepts) {
  if (!given.present) Reject(Name(option) + " is required: " + accepts);
  if (!given.value) Reject(Name(option) + " needs a value: " + accepts);
  return *given.value;
}

std::int64_t NumberOf(const Given& given, Option option, std::int64_t smallest,
                      std::int64_t largest, const std::string& accepts) {
  const std::optional<std::int64_t> number =
      WholeNumber(ValueOf(given, option, accepts), smallest, largest);
  if (!number) Reject(Name(option) + " must be " + accepts);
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

void ReadMode(const GivenOptions& given, CalcOptions& options) {
  const bool disk = given[kDisk].present;
  if (disk && given[kDays].present)
    Reject("--disk and --days exclude each other: give one of them");
  if (!disk && !given[kDays].present)
    Reject(
        "--disk, --days or --plan is required: the disk size, the number of days or a plan "
        "file");

  const Option option = disk ? kDisk : kDays;
  options.mode = disk ? CalcMode::Time : CalcMode::Disk;
  const std::string accepts = disk ? Range(0, kLargestInput) +
                                         ", alone for GB of 2^30 bytes or followed by " +
                                         UnitList() + ", or a comma list of them"
                                   : Range(0, kLargestInput, "days") + ", or a comma list of them";
  std::string_view list = ValueOf(given[option], option, accepts);
  for (;;) {
    const std::size_t comma = list.find(',');
    const std::optional<double> value = ModeValue(options.mode, list.substr(0, comma));
    if (!value) Reject(Name(option) + " must be " + accepts);
    options.values.push_back(*value);
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
}

void ReadModel(const GivenOptions& given, CalcOptions& options) {
  const std::string accepts =
      OneOf(kRecorderModels, [](const RecorderModel& model) { return model.name; }) +
      " (exactly as written)";
  options.recorder.model = FindRecorderModel(ValueOf(given[kModel], kModel, accepts));
  if (options.recorder.model == nullptr) Reject("--model must be " + accepts);
}

void ReadPicture(const GivenOptions& given, CalcOptions& options) {
  const std::string accepts =
      OneOf(kPictureSizes, [](const PictureSize& size) { return size.key; });
  options.recorder.picture = FindPictureSizeByKey(ValueOf(given[kPicture], kPicture, accepts));
  if (options.recorder.picture == nullptr) Reject("--picture must be " + accepts);
}

void ReadSmartRecording(const GivenOptions& given, CalcOptions& options) {
  if (given[kMotion].present) {
    const std::string accepts = Range(10, 90, "percent") + " in steps of ten";
    const auto percent = static_cast<int>(NumberOf(given[kMotion], kMotion, 10, 90, accepts));
    if (percent % 10 != 0) Reject("--motion must be " + accepts);
    options.recorder.smart = MotionRecording{percent};
  }

  const bool events = given[kEvents].present;
  if (events != given[kMinutes].present)
    Reject(std::string(events ? "--events needs --minutes" : "--minutes needs --events") +
           " too: both whole numbers from 0 to " + std::to_string(kLargestInput));
  if (!events) return;
  options.recorder.smart = EventRecording{
      NumberOf(given[kEvents], kEvents, 0, kLargestInput, Range(0, kLargestInput, "events a day")),
      static_cast<double>(NumberOf(given[kMinutes], kMinutes, 0, kLargestInput,
                                   Range(0, kLargestInput, "minutes an event")))};
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Two letters in either case: the code can name no file but a language
// file beside the program.
std::string ReadLanguage(const GivenOptions& given) {
  if (!given[kLang].present) return {};
  const std::string accepts = "a two-letter language code such as DE or es";
  const std::string_view code = ValueOf(given[kLang], kLang, accepts);
  if (code.size() != 2 || !std::all_of(code.begin(), code.end(), IsAsciiLetter))
    Reject("--lang must be " + accepts);
  std::string language;
  for (const char c : code) language += c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c;
  return language;
}

OutputFormat ReadFormat(const GivenOptions& given) {
  if (given[kJson].present && given[kCsv].present)
    Reject("--json and --csv exclude each other: give one of them");
  return given[kJson].present  ? OutputFormat::Json
         : given[kCsv].present ? OutputFormat::Csv
                               : OutputFormat::Lines;
}

// In the order of the usage line, so that the first mistake there is the
// one reported; the model comes before the cameras it limits.
CalcOptions ReadCalcOptions(const GivenOptions& given) {
  CalcOptions options;
  ReadMode(given, options);
  ReadModel(given, options);
  const RecorderModel& model = *options.recorder.model;
  options.recorder.cameras =
      static_cast<int>(NumberOf(given[kCameras], kCameras, 1, model.cameras,
                                Range(1, model.cameras) + " for " + std::string(model.name)));
  options.recorder.hours = static_cast<int>(NumberOf(given[kHours], kHours, 1, 24, Range(1, 24)));
  ReadPicture(given, options);
  ReadSmartRecording(given, options);
  options.language = ReadLanguage(given);
  options.format = ReadFormat(given);
  return options;
}

// The plan holds its recorders and what to ask of each.
PlanRequest ReadPlanRequest(const GivenOptions& given) {
  for (const Option option : OptionsOfAPlan())
    if (given[option].present)
      Reject("--plan and " + Name(option) +
             " exclude each other: the plan file holds each recorder and what to ask of it");
  PlanRequest request;
  request.file = ValueOf(given[kPlan], kPlan, "the path of a plan file");
  request.format = ReadFormat(given);
  request.language = ReadLanguage(given);
  if (!request.language.empty() && request.format != OutputFormat::Lines)
    Reject("--lang words the readable report only, not the one of --json or --csv");
  return request;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const char* const> arguments) {
  try {
    const GivenOptions given = Split(arguments);
    if (given[kHelp].present) return HelpRequest{};
    if (given[kVersion].present) return VersionRequest{};
    if (given[kPlan].present) return ReadPlanRequest(given);
    return ReadCalcOptions(given);
  } catch (const UsageError& error) {
    return error;
  }
}
