#include "cli/output.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

// Control characters, the quote and the backslash escaped; all else, UTF-8
// included, as it is.
std::string JsonString(std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789abcdef";
  std::string json = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20) {
      json += "\\u00";
      json += kHexDigits[byte >> 4];
      json += kHexDigits[byte & 0xFu];
    } else {
      json += c;
    }
  }
  return json + "\"";
}

// A language file's texts may break lines ("\n" in the file, or a raw
// vertical tab or form feed); a reader of the lines takes each for one
// answer, so every break becomes a space.
std::string OneLine(std::string text) {
  const auto breaksLine = [](char c) { return c == '\n' || c == '\v' || c == '\f'; };
  std::replace_if(text.begin(), text.end(), breaksLine, ' ');
  return text;
}

// Valid inputs never give an infinite or undefined number, but a reader is
// better served by no number (JSON's null, an empty CSV field) than by a
// document it cannot parse: both are empty here.
std::string ShownNumber(double value) { return std::isfinite(value) ? FormatAnswer(value) : ""; }

// The shortest form that reads back as the same double.
std::string ExactNumber(double value) {
  if (!std::isfinite(value)) return "";
  std::array<char, 32> digits;  // the longest shortest form has 24 characters
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  return std::string(digits.data(), end.ptr);
}

std::string JsonNumber(const std::string& number) { return number.empty() ? "null" : number; }

std::string_view ModeName(CalcMode mode) { return mode == CalcMode::Time ? "time" : "disk"; }

std::string_view UnitName(CalcMode mode) { return mode == CalcMode::Time ? "days" : "GB"; }

std::string AnswerJson(const Answer& answer) {
  return "{\"mode\": " + JsonString(ModeName(answer.mode)) +
         ", \"input\": " + JsonNumber(ExactNumber(answer.input)) +
         ", \"value\": " + JsonNumber(ShownNumber(answer.value)) +
         ", \"exact\": " + JsonNumber(ExactNumber(answer.value)) +
         ", \"unit\": " + JsonString(UnitName(answer.mode)) +
         ", \"text\": " + JsonString(answer.line) + "}";
}

// RFC 4180: a field with a comma, a quote or a line break goes in quotes,
// each quote inside doubled.
std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string field = "\"";
  for (const char c : text) field += c == '"' ? std::string("\"\"") : std::string(1, c);
  return field + "\"";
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

std::string AnswersCsv(const std::vector<Answer>& answers) {
  // Records end in CR LF, as the RFC and spreadsheet programs have them.
  constexpr std::string_view kRecordEnd = "\r\n";
  std::string csv = "mode,input,value,exact,unit,text" + std::string(kRecordEnd);
  for (const Answer& answer : answers)
    csv += std::string(ModeName(answer.mode)) + "," + ExactNumber(answer.input) + "," +
           ShownNumber(answer.value) + "," + ExactNumber(answer.value) + "," +
           std::string(UnitName(answer.mode)) + "," + CsvField(answer.line) +
           std::string(kRecordEnd);
  return csv;
}
