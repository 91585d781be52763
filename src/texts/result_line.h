// The wording of the calculation's answer: the number as shown and the
// line of the result field around it, from the current texts of the table.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "calc/storage_calc.h"
#include "texts/text_table.h"

// The number as shown: two decimals and "." whatever the locale.
std::string FormatAnswer(double answer);

// The most bytes of a result line, the result field's limit.
inline constexpr std::size_t kMaxResultLineBytes = 1023;

// The texts of the current table around the number of a result line: the
// lead text of the mode and a blank before it, a blank and the unit after.
struct ResultLineParts {
  std::string before;
  std::string after;
};
ResultLineParts ResultLineAround(CalcMode mode);

// The result line: the number between its texts, cut to at most
// kMaxResultLineBytes.
std::string ResultLine(CalcMode mode, double answer);

// The entries of the text table that ResultLine quotes in the mode, in
// table order.
std::span<const TextId> ResultLineTexts(CalcMode mode);
