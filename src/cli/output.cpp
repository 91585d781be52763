#include "cli/output.h"

#include <cmath>
#include <string_view>

#include "cli/terminal_lines.h"
#include "report/csv_format.h"
#include "report/json_text.h"

namespace {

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

std::string AnswerJson(CalcMode mode, const Answer& answer, const std::string& line) {
  return "{\"mode\": " + JsonString(ModeName(mode)) + ", \"input\": " + JsonNumber(answer.input) +
         ", \"value\": " + OrNull(ShownNumber(answer.value)) +
         ", \"exact\": " + JsonNumber(answer.value) + ", \"unit\": " + JsonString(UnitName(mode)) +
         ", \"text\": " + JsonString(line) + "}";
}

}  // namespace

std::string AnswerLines(const Answers& answers) {
  const TerminalLines lines(answers.mode, LineBreaks::AsBlanks);
  std::string out;
  for (const Answer& answer : answers.list) {
    lines.Append(answer.value, out);
    out += '\n';
  }
  return out;
}

std::string AnswersJson(const Answers& answers) {
  const TerminalLines lines(answers.mode, LineBreaks::Keep);
  std::string json = "[\n";
  for (const Answer& answer : answers.list)
    json += "  " + AnswerJson(answers.mode, answer, lines.Line(answer.value)) +
            (&answer == &answers.list.back() ? "\n" : ",\n");
  return json + "]\n";
}

std::string AnswersCsv(const Answers& answers) {
  const TerminalLines lines(answers.mode, LineBreaks::Keep);
  std::string csv = CsvRecord({"mode", "input", "value", "exact", "unit", "text"});
  for (const Answer& answer : answers.list)
    csv += CsvRecord({std::string(ModeName(answers.mode)), ExactNumber(answer.input),
                      ShownNumber(answer.value), ExactNumber(answer.value),
                      std::string(UnitName(answers.mode)), CsvText(lines.Line(answer.value))});
  return csv;
}
