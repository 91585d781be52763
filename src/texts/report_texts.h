// The texts of the site plan's report: headings and notes, in English
// unless a language file gives them.
//
// They stand in a language file's section "SYSTEM" after the texts of the
// window's table, under keys of their own; the window's table and the rule
// by which it loads stay as they are. A report text is one line: a line
// break in the file reads as a space.
#pragma once

#include <array>
#include <initializer_list>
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
  REPORT_TARGET,
  REPORT_TARGET_MET,
  REPORT_SHORT_BY,
  REPORT_NO_COUNT_HOLDS,
  REPORT_OBSERVED,
  REPORT_WRITES_MORE,
  REPORT_WRITES_LESS,
  REPORT_WRITES_AS_PLANNED,
  REPORT_HOLDS,
  REPORT_HOLDS_SHORT,
  REPORT_HOLDS_ENOUGH,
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
    // Plans of version 2: the column of whether the drives hold the target
    // days, and its cells.
    {"REPORT_TARGET", "Target"},
    {"REPORT_TARGET_MET", "met"},
    // %1 the days that the drives fall short of the target.
    {"REPORT_SHORT_BY", "short by %1 days"},
    // Stands in the drives-needed column: no count of the recorder's drives
    // holds the target days.
    {"REPORT_NO_COUNT_HOLDS", "no count holds it"},
    // Followed by a line for each recorder whose own screen was read: its
    // name, how much more or less it writes than planned and, with drives,
    // the days they hold at that rate, as in "Hall A: writes 37 % more than
    // planned: holds 22.1 days, not 30".
    {"REPORT_OBSERVED", "As the recorders' own screens show:"},
    // %1 the percent.
    {"REPORT_WRITES_MORE", "writes %1 % more than planned"},
    {"REPORT_WRITES_LESS", "writes %1 % less than planned"},
    {"REPORT_WRITES_AS_PLANNED", "writes as planned"},
    // %1 the days the drives hold at the rate the screen shows; %2 the
    // target days, which they fall short of or reach.
    {"REPORT_HOLDS", "holds %1 days"},
    {"REPORT_HOLDS_SHORT", "holds %1 days, not %2"},
    {"REPORT_HOLDS_ENOUGH", "holds %1 days, enough for %2"},
}};

// Each text in UTF-8, by ReportTextId.
using ReportTexts = std::array<std::string, REPORT_TEXT_COUNT>;

ReportTexts EnglishReportTexts();

// The text with "%1", "%2", ... replaced by the values, in order; a mark
// without a value stays as it is.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> values);
