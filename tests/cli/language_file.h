// Language files for a copy of the program: every key of the text table,
// with the built-in English text unless a test gives its own bytes.
#pragma once

#include <map>
#include <string>

#include "texts/text_table.h"

// A line feed of a text is written as the files write it, "\n".
inline std::string LanguageFile(const std::map<TextId, std::string>& texts) {
  std::string file = "[SYSTEM]\r\n";
  for (int i = 0; i < TEXT_COUNT; ++i) {
    const auto given = texts.find(static_cast<TextId>(i));
    const std::string text = given != texts.end() ? given->second : g_textTable[i].text;
    file += std::string(g_textTable[i].key) + "=";
    for (const char c : text) file += c == '\n' ? std::string("\\n") : std::string(1, c);
    file += "\r\n";
  }
  return file;
}
