// The language of vardex-calc's answers: a language file beside the program
// that gives every text an answer quotes, or the reason the answer would
// not be in that language.
#pragma once

#include <optional>
#include <string>

#include "texts/language.h"
#include "texts/result_line.h"

// Loads the texts of the language code into the table. Nothing when every
// text that the answers of the mode quote came from the file; else one line
// that says why not, without the program's name.
std::optional<std::string> LoadAnswerLanguage(const std::string& code, CalcMode mode);

// Loads the language of the code, and gives it when its file gives every
// text of the plan's report; else one line that says why not.
std::optional<std::string> LoadReportLanguage(const std::string& code, LanguageTexts& language);
