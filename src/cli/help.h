// What --help prints: the usage, every option with an example, and whole
// command lines with their answers.
#pragma once

#include <string>

// Names the picture sizes by the current table texts: ask before a
// language is loaded for the English ones.
std::string HelpText();
