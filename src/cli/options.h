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

#include "calc/storage_calc.h"

// Lines of text (for a plan, a readable table), JSON or CSV.
enum class OutputFormat { Lines, Json, Csv };

struct CalcOptions {
  CalcMode mode = CalcMode::Time;
  // Disk sizes in GB of 2^30 bytes, not always whole, or numbers of days.
  std::vector<double> values;
  // Smart recording by events wins over the one by motion, as in the
  // window.
  RecorderSettings recorder;
  std::string language;  // an upper-case code, or empty for the built-in texts
  OutputFormat format = OutputFormat::Lines;
};

// The report of a site plan, in one of the forms.
struct PlanRequest {
  std::string file;
  OutputFormat format = OutputFormat::Lines;
  std::string language;  // an upper-case code, or empty for English
};

struct HelpRequest {};
struct VersionRequest {};
struct UsageError {
  std::string message;  // one line, without the program's name
};

using CommandLine = std::variant<CalcOptions, PlanRequest, HelpRequest, VersionRequest, UsageError>;

// Reads the arguments after the program's name. --help, then --version,
// win over everything but a malformed command line.
CommandLine ParseCommandLine(std::span<const char* const> arguments);
