#include "texts/report_texts.h"

#include "texts/keyed_texts.h"

ReportTexts EnglishReportTexts() {
  ReportTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = kReportTextEntries[i].english;
  return texts;
}

std::optional<LoadedReportTexts> LoadReportTexts(const char* code) {
  std::array<std::string_view, REPORT_TEXT_COUNT> keys;
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = kReportTextEntries[i].key;
  const auto values = LoadKeyedTexts(code, keys);
  if (!values) return std::nullopt;

  LoadedReportTexts loaded{EnglishReportTexts(), {}};
  for (int id = 0; id < REPORT_TEXT_COUNT; ++id) {
    const std::optional<std::string>& value = (*values)[static_cast<std::size_t>(id)];
    if (value)
      loaded.texts[static_cast<std::size_t>(id)] = *value;
    else
      loaded.lacking.push_back(static_cast<ReportTextId>(id));
  }
  return loaded;
}
