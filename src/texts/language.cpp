#include "texts/language.h"

#include <algorithm>
#include <utility>

#include "texts/language_files.h"
#include "texts/utf8.h"

namespace {

constexpr std::string_view kNotFound = "VALUENOTFOUND";

// As the window's load reads a value: "\n" a line break, then in UTF-8;
// the line breaks, those of the file too, as spaces.
std::string OneLineText(std::string_view value) {
  std::string text(value);
  UnescapeNewlines(text.data());
  text.resize(std::char_traits<char>::length(text.c_str()));
  text = TableTextToUtf8(text);
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\n' || c == '\v' || c == '\f'; }, ' ');
  return text;
}

const std::string* Given(const std::optional<std::string>& value) {
  return value && !value->empty() && *value != kNotFound ? &*value : nullptr;
}

}  // namespace

LanguageTexts BuiltInLanguageTexts() { return {{}, EnglishPlanTexts(), EnglishReportTexts(), {}}; }

std::vector<std::string_view> LanguageKeys() {
  std::vector<std::string_view> keys;
  keys.reserve(kPlanTextEntries.size() + kReportTextEntries.size());
  for (const PlanTextEntry& entry : kPlanTextEntries) keys.push_back(entry.key);
  for (const ReportTextEntry& entry : kReportTextEntries) keys.push_back(entry.key);
  return keys;
}

LanguageTexts LanguageTextsOf(std::string code,
                              std::span<const std::optional<std::string>> values) {
  LanguageTexts language = BuiltInLanguageTexts();
  language.code = std::move(code);
  for (std::size_t i = 0; i < language.plan.texts.size(); ++i)
    if (const std::string* value = Given(values[i])) language.plan.texts[i] = OneLineText(*value);
  values = values.subspan(language.plan.texts.size());
  for (int id = 0; id < REPORT_TEXT_COUNT; ++id) {
    const auto i = static_cast<std::size_t>(id);
    if (const std::string* value = Given(values[i]))
      language.report[i] = OneLineText(*value);
    else
      language.reportLacking.push_back(static_cast<ReportTextId>(id));
  }
  return language;
}
