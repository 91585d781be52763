// The answers of vardex-calc: the dialog's calculation of the recorder the
// options give, once for each value of the list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/storage_calc.h"
#include "cli/options.h"

struct Answer {
  double input;  // the disk size in GB of 2^30 bytes or the number of days asked about
  double value;  // days or GB
};

// The answers of one command line, all in its one mode.
struct Answers {
  CalcMode mode;
  std::vector<Answer> list;  // in the order of the values
};

Answers Calculate(const CalcOptions& options);

// A line for standard error, without the program's name, when the events
// last longer than the hours of recording a day: the answers count them
// all, as the window's do, and the user should know that they exceed a
// day's recording. Nothing otherwise.
std::optional<std::string> EventsWarning(const CalcOptions& options);
