// The two forms of the answers: one result line each, or a JSON array for
// other programs.
#pragma once

#include <string>
#include <vector>

#include "cli/calculation.h"

// Each answer's line, each ended by a line feed: a line break inside a text
// shows as a space, so that there is one line per answer.
std::string AnswerLines(const std::vector<Answer>& answers);

// [{"mode", "input", "value", "exact", "unit", "text"}, ...] with one
// object a line: "value" is the shown number, "exact" the full double in
// its shortest form that reads back the same.
std::string AnswersJson(const std::vector<Answer>& answers);
