#include "texts/result_line.h"

#include <array>
#include <charconv>
#include <cmath>

#include "texts/utf8.h"

std::string FormatAnswer(double answer) {
  // The sign of a NaN depends on how it arose; "-nan" would tell the user
  // nothing more.
  if (std::isnan(answer)) return "nan";
  // The largest double has 309 digits before the point.
  std::array<char, 320> digits;
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), answer,
                                 std::chars_format::fixed, 2);
  return std::string(digits.data(), end.ptr);
}

ResultLineParts ResultLineAround(CalcMode mode) {
  if (mode == CalcMode::Time)
    return {std::string(Text(TXT_TIME_RESULT)) + " ", " " + std::string(Text(UNIT_CALC_TIME))};
  return {std::string(Text(TXT_HD_SIZE_RESULT)) + " ", " GB"};
}

std::string ResultLine(CalcMode mode, double answer) {
  const ResultLineParts parts = ResultLineAround(mode);
  std::string line = parts.before + FormatAnswer(answer) + parts.after;
  // Two texts of up to 511 bytes each may not fit the result field's
  // 1023 bytes; cut whole characters only.
  line.resize(CutToCharacters(line, kMaxResultLineBytes).size());
  return line;
}

std::span<const TextId> ResultLineTexts(CalcMode mode) {
  static constexpr TextId kTimeTexts[] = {UNIT_CALC_TIME, TXT_TIME_RESULT};
  static constexpr TextId kDiskTexts[] = {TXT_HD_SIZE_RESULT};
  if (mode == CalcMode::Time) return kTimeTexts;
  return kDiskTexts;
}
