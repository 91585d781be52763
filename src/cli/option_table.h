// The options of vardex-calc, in the order of its usage line: the one table
// the parser, the help and the error messages read, so that an option
// cannot be parsed and left out of the help, or the other way round.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

enum Option : std::size_t {
  kDisk,
  kDays,
  kPlan,
  kModel,
  kCameras,
  kHours,
  kPicture,
  kMotion,
  kEvents,
  kMinutes,
  kLang,
  kJson,
  kCsv,
  kHelp,
  kVersion,
  kOptionCount
};

struct OptionRow {
  Option option;
  std::string_view name;       // "--disk"
  std::string_view shortName;  // "-h"; empty for an option without one
  std::string_view valueName;  // "GB[,GB...]"; empty for an option without a value
  std::string (*help)();       // its lines, each ended by a line feed
  std::string_view example;    // the option as an example gives it
};

// Every option, the row of each at its own index.
std::span<const OptionRow> OptionTable();

inline const OptionRow& RowOf(Option option) { return OptionTable()[option]; }

// The options that a plan file gives itself, for each of its recorders:
// the question and the recorder's settings.
std::span<const Option> OptionsOfAPlan();
