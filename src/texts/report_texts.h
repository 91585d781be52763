// The texts of the site plan's report: headings and notes, in English
// unless a language file gives them.
//
// They stand in a language file's section "SYSTEM" after the texts of the
// window's table, under keys of their own; the window's table and the rule
// by which it loads stay as they are. A report text is one line: a line
// break in the file reads as a space.
#pragma once

#include <array>
#include <string>
#include <string_view>

enum ReportTextId : int {
  REPORT_PLAN,
  REPORT_RECORDER,
  REPORT_KB_PER_DAY,
  REPORT_USABLE_GB,
  REPORT_DAYS,
  REPORT_NEEDED_GB,
  REPORT_DRIVES_NEEDED,
  REPORT_PEAK_MBPS,
  REPORT_AVERAGE_MBPS,
  REPORT_TOTAL,
  REPORT_NO_DRIVE_COUNT,
  REPORT_OUT_OF_REACH,
  REPORT_TEXT_COUNT
};

struct ReportTextEntry {
  std::string_view key;
  std::string_view english;
};

inline constexpr std::array<ReportTextEntry, REPORT_TEXT_COUNT> kReportTextEntries{{
    {"REPORT_PLAN", "Plan:"},
    {"REPORT_RECORDER", "Recorder"},
    {"REPORT_KB_PER_DAY", "KB a day"},
    {"REPORT_USABLE_GB", "Usable GB"},
    {"REPORT_DAYS", "Days"},
    {"REPORT_NEEDED_GB", "Needed GB"},
    {"REPORT_DRIVES_NEEDED", "Drives needed"},
    {"REPORT_PEAK_MBPS", "Peak Mbit/s"},
    {"REPORT_AVERAGE_MBPS", "Average Mbit/s"},
    {"REPORT_TOTAL", "Total"},
    // Stands in the drives-needed column.
    {"REPORT_NO_DRIVE_COUNT", "none"},
    // Followed by the names of the recorders.
    {"REPORT_OUT_OF_REACH", "No number of its drives holds the target days:"},
}};

// Each text in UTF-8, by ReportTextId.
using ReportTexts = std::array<std::string, REPORT_TEXT_COUNT>;

ReportTexts EnglishReportTexts();
