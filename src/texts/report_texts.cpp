#include "texts/report_texts.h"

ReportTexts EnglishReportTexts() {
  ReportTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = kReportTextEntries[i].english;
  return texts;
}
