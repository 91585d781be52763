// The answers of vardex-calc: the dialog's calculation, fed the texts its
// controls would hold for the options, once for each value of the list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/storage_calc.h"
#include "cli/options.h"

struct Answer {
  CalcMode mode;
  double input;      // the disk size in GB of 2^30 bytes or the number of days asked about
  double value;      // days or GB
  std::string line;  // the result line in UTF-8, without leading line feeds
};

// Reads the current text table: load the language first.
std::vector<Answer> Calculate(const CalcOptions& options);
