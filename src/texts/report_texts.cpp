#include "texts/report_texts.h"

ReportTexts EnglishReportTexts() {
  ReportTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = kReportTextEntries[i].english;
  return texts;
}

std::string Filled(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string filled;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t number =
        text[i] == '%' && i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '0') : 0;
    if (number >= 1 && number <= values.size()) {
      filled += values.begin()[number - 1];
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}
