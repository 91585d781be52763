#include "cli/output.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "cli/json_text.h"

namespace {

// A language file's texts may break lines ("\n" in the file, or a raw
// vertical tab or form feed); a reader of the lines takes each for one
// answer, so every break becomes a space.
std::string OneLine(std::string text) {
  const auto breaksLine = [](char c) { return c == '\n' || c == '\v' || c == '\f'; };
  std::replace_if(text.begin(), text.end(), breaksLine, ' ');
  return text;
}

// JSON has no infinity and no NaN. Valid inputs never give one, but a
// reader is better served by null than by a document it cannot parse.
std::string ShownNumber(double value) {
  return std::isfinite(value) ? FormatAnswer(value) : "null";
}

std::string AnswerJson(const Answer& answer) {
  const bool time = answer.mode == CalcMode::Time;
  return std::string("{\"mode\": ") + (time ? "\"time\"" : "\"disk\"") +
         ", \"input\": " + std::to_string(answer.input) +
         ", \"value\": " + ShownNumber(answer.value) +
         ", \"exact\": " + JsonNumber(answer.value) +
         ", \"unit\": " + (time ? "\"days\"" : "\"GB\"") +
         ", \"text\": " + JsonString(answer.line) + "}";
}

}  // namespace

std::string AnswerLines(const std::vector<Answer>& answers) {
  std::string lines;
  for (const Answer& answer : answers) lines += OneLine(answer.line) + "\n";
  return lines;
}

std::string AnswersJson(const std::vector<Answer>& answers) {
  std::string json = "[\n";
  for (const Answer& answer : answers)
    json += "  " + AnswerJson(answer) + (&answer == &answers.back() ? "\n" : ",\n");
  return json + "]\n";
}
