// The forms of the answers: one result line each, or, for other programs, a
// JSON array or a CSV table. Each reads the current text table for the
// lines: load the language first.
#pragma once

#include <string>

#include "cli/calculation.h"

// Each answer's line, each ended by a line feed: a line break inside a text
// shows as a space, so that there is one line per answer.
std::string AnswerLines(const Answers& answers);

// [{"mode", "input", "value", "exact", "unit", "text"}, ...] with one
// object a line: "value" is the shown number, "exact" the full double in
// its shortest form that reads back the same.
std::string AnswersJson(const Answers& answers);

// The header "mode,input,value,exact,unit,text", then a record for each
// answer with the fields of the JSON objects, quoted as RFC 4180 says; the
// text keeps its line breaks, inside quotes.
std::string AnswersCsv(const Answers& answers);
