// The command line of vardex-calc: the question (days a disk holds, or the
// disk some days need), the recorder's settings, the language and the form
// of the answer.
//
// Every value is checked here, so the calculation gets only inputs that the
// dialog's own lists and fields could hold.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "calc/picture_sizes.h"
#include "calc/recorder_models.h"
#include "calc/storage_calc.h"

struct EventInput {
  std::int64_t count;
  std::int64_t minutes;
};

struct CalcOptions {
  CalcMode mode = CalcMode::Time;
  std::vector<std::int64_t> values;  // disk sizes in GB or numbers of days
  const RecorderModel* model = nullptr;
  int cameras = 0;
  int hours = 0;
  const PictureSize* picture = nullptr;
  // Smart recording is on when either is given; events win over motion.
  std::optional<int> motionPercent;
  std::optional<EventInput> events;
  std::string language;  // an upper-case code, or empty for the built-in texts
  bool json = false;
};

// The report of a site plan, in one of its forms.
enum class ReportForm { kTable, kJson, kCsv };

struct PlanRequest {
  std::string file;
  ReportForm form = ReportForm::kTable;
  std::string language;  // an upper-case code, or empty for English
};

struct HelpRequest {};
struct VersionRequest {};
struct UsageError {
  std::string message;  // one line, without the program's name
};

using CommandLine =
    std::variant<CalcOptions, PlanRequest, HelpRequest, VersionRequest, UsageError>;

// Reads the arguments after the program's name. --help, then --version,
// win over everything but a malformed command line.
CommandLine ParseCommandLine(std::span<const char* const> arguments);
