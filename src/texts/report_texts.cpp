#include "texts/report_texts.h"

#include <algorithm>
#include <filesystem>

#include "platform/profile_file.h"
#include "texts/language_files.h"
#include "texts/utf8.h"

namespace {

constexpr std::string_view kLanguageSection = "SYSTEM";
constexpr std::string_view kNotFound = "VALUENOTFOUND";
// As long as a text of the window's table may be.
constexpr std::size_t kMostTextBytes = 511;

// As the window's load reads a value, cut to the same length by the read:
// "\n" a line break, then in UTF-8; the line breaks, those of the file too,
// as spaces.
std::string OneLineText(std::string_view value) {
  std::string text(value);
  UnescapeNewlines(text.data());
  text.resize(std::char_traits<char>::length(text.c_str()));
  text = TableTextToUtf8(text);
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\n' || c == '\v' || c == '\f'; }, ' ');
  return text;
}

}  // namespace

ReportTexts EnglishReportTexts() {
  ReportTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = kReportTextEntries[i].english;
  return texts;
}

std::optional<LoadedReportTexts> LoadReportTexts(const char* code) {
  const std::optional<std::filesystem::path> path = FindLanguageFile(code);
  if (!path) return std::nullopt;

  std::array<std::string_view, REPORT_TEXT_COUNT> keys;
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = kReportTextEntries[i].key;
  const std::vector<std::optional<std::string>> values =
      platform::ReadProfileValues(*path, kLanguageSection, keys, kMostTextBytes);

  LoadedReportTexts loaded{EnglishReportTexts(), {}};
  for (int id = 0; id < REPORT_TEXT_COUNT; ++id) {
    const std::optional<std::string>& found = values[static_cast<std::size_t>(id)];
    const std::string_view value = found ? std::string_view(*found) : kNotFound;
    if (value.empty() || value == kNotFound)
      loaded.lacking.push_back(static_cast<ReportTextId>(id));
    else
      loaded.texts[static_cast<std::size_t>(id)] = OneLineText(value);
  }
  return loaded;
}
