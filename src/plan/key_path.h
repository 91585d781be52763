// Key paths name a value of a JSON document for a message: members by their
// keys, joined with dots, items by their index, as
// "recorders[0].groups[1].cameras".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "texts/utf8.h"

namespace plan {

// A key or name of the file as a message shows it on one line: control
// characters as "?", a long one cut after mostBytes.
inline std::string ShownText(std::string_view text, std::size_t mostBytes = 40) {
  std::string shown(CutToCharacters(text, mostBytes));
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  return shown.size() < text.size() ? shown + "..." : shown;
}

inline std::string MemberPath(std::string_view path, std::string_view key) {
  return path.empty() ? ShownText(key) : std::string(path) + "." + ShownText(key);
}

inline std::string ItemPath(std::string_view path, std::size_t index) {
  return std::string(path) + "[" + std::to_string(index) + "]";
}

}  // namespace plan
