#include "cli/output.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "report/csv_format.h"
#include "report/json_text.h"

namespace {

// A language file's texts may break lines ("\n" in the file, or a raw
// vertical tab or form feed); a reader of the lines takes each for one
// answer, so every break becomes a space.
void AppendOneLine(std::string_view text, std::string& out) {
  const std::size_t start = out.size();
  out.append(text);
  const auto breaksLine = [](char c) { return c == '\n' || c == '\v' || c == '\f'; };
  std::replace_if(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), breaksLine, ' ');
  out += '\n';
}

// Valid inputs never give an infinite or undefined number, but a reader is
// better served by no number (JSON's null, an empty CSV field) than by a
// document it cannot parse: both are empty here.
std::string ShownNumber(double value) { return std::isfinite(value) ? FormatAnswer(value) : ""; }

// The shortest form that reads back as the same double, empty where there
// is no number.
std::string ExactNumber(double value) { return std::isfinite(value) ? JsonNumber(value) : ""; }

std::string OrNull(const std::string& number) { return number.empty() ? "null" : number; }

std::string_view ModeName(CalcMode mode) { return mode == CalcMode::Time ? "time" : "disk"; }

std::string_view UnitName(CalcMode mode) { return mode == CalcMode::Time ? "days" : "GB"; }

std::string AnswerJson(const Answer& answer) {
  return "{\"mode\": " + JsonString(ModeName(answer.mode)) +
         ", \"input\": " + JsonNumber(answer.input) +
         ", \"value\": " + OrNull(ShownNumber(answer.value)) +
         ", \"exact\": " + JsonNumber(answer.value) +
         ", \"unit\": " + JsonString(UnitName(answer.mode)) +
         ", \"text\": " + JsonString(answer.line) + "}";
}

}  // namespace

std::string AnswerLines(const std::vector<Answer>& answers) {
  std::size_t size = 0;
  for (const Answer& answer : answers) size += answer.line.size() + 1;
  std::string lines;
  lines.reserve(size);
  for (const Answer& answer : answers) AppendOneLine(answer.line, lines);
  return lines;
}

std::string AnswersJson(const std::vector<Answer>& answers) {
  std::string json = "[\n";
  for (const Answer& answer : answers)
    json += "  " + AnswerJson(answer) + (&answer == &answers.back() ? "\n" : ",\n");
  return json + "]\n";
}

std::string AnswersCsv(const std::vector<Answer>& answers) {
  std::string csv = CsvRecord({"mode", "input", "value", "exact", "unit", "text"});
  for (const Answer& answer : answers)
    csv += CsvRecord({std::string(ModeName(answer.mode)), ExactNumber(answer.input),
                      ShownNumber(answer.value), ExactNumber(answer.value),
                      std::string(UnitName(answer.mode)), answer.line});
  return csv;
}
