// Language files for a copy of the program: every key of the text table,
// with the built-in English text unless a test gives its own bytes.
#pragma once

#include <map>
#include <set>
#include <string>

#include "texts/text_table.h"

// A line feed of a text is written as the files write it, "\n"; the keys
// left out have no line at all.
inline std::string LanguageFile(const std::map<TextId, std::string>& texts,
                                const std::set<TextId>& leftOut = {}) {
  std::string file = "[SYSTEM]\r\n";
  for (int i = 0; i < TEXT_COUNT; ++i) {
    const auto id = static_cast<TextId>(i);
    if (leftOut.contains(id)) continue;
    const auto given = texts.find(id);
    const std::string text = given != texts.end() ? given->second : g_textTable[i].text;
    file += std::string(g_textTable[i].key) + "=";
    for (const char c : text) file += c == '\n' ? std::string("\\n") : std::string(1, c);
    file += "\r\n";
  }
  return file;
}
