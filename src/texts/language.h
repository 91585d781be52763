// A language as the windows show it, beside the calculator's text table:
// the texts of the site plan window, with the picture sizes as the table
// words them, and those of the site plan's report. The load of a language
// file (language_files.h) reads them with the table's, in one pass over
// the file, and the program hands the value to each window; the site plan
// window's module, which links a text table of its own that no file fills,
// has its texts from there alone.
//
// These texts stand in the file after the table's, each under a key of its
// own, read apart from the table, whose load rule stays as it is: a key
// the file lacks, gives empty or as "VALUENOTFOUND" leaves that one text
// English. Each is one line: a line break in the file reads as a space.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "texts/plan_texts.h"
#include "texts/report_texts.h"

struct LanguageTexts {
  std::string code;  // of the file the texts came from; empty for the built-in ones
  PlanTexts plan;
  ReportTexts report;
  std::vector<ReportTextId> reportLacking;  // English as the file gives none, in table order
};

// The built-in English texts.
LanguageTexts BuiltInLanguageTexts();

// The keys of these texts in a language file: the site plan window's, then
// the report's.
std::vector<std::string_view> LanguageKeys();

// The language of the code from the values of LanguageKeys() as its file
// gives them (nothing for a key it lacks), cut to the table's length of a
// text, with the picture sizes as the table words them now.
LanguageTexts LanguageTextsOf(std::string code, std::span<const std::optional<std::string>> values);
