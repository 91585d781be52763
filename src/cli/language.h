// The language of vardex-calc's answers: a language file beside the program
// that gives every text an answer quotes, or the reason the answer would
// not be in that language.
#pragma once

#include <optional>
#include <string>

#include "texts/result_line.h"

// The line, without the program's name, that says why --lang CODE has no
// file to read: none beside the program, or one whose path is longer than
// the system takes. Nothing when the file is there.
std::optional<std::string> MissingLanguageFile(const std::string& code);

// Loads the texts of the language code into the table. Nothing when every
// text that the answers of the mode quote came from the file; else one line
// that says why not, without the program's name.
std::optional<std::string> LoadAnswerLanguage(const std::string& code, CalcMode mode);
