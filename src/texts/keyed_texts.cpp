#include "texts/keyed_texts.h"

#include <algorithm>
#include <filesystem>

#include "platform/profile_file.h"
#include "texts/language_files.h"
#include "texts/utf8.h"

namespace {

constexpr std::string_view kLanguageSection = "SYSTEM";
constexpr std::string_view kNotFound = "VALUENOTFOUND";
// As long as a text of the window's table may be.
constexpr std::size_t kMostTextBytes = 511;

// As the window's load reads a value, cut to the same length by the read:
// "\n" a line break, then in UTF-8; the line breaks, those of the file too,
// as spaces.
std::string OneLineText(std::string_view value) {
  std::string text(value);
  UnescapeNewlines(text.data());
  text.resize(std::char_traits<char>::length(text.c_str()));
  text = TableTextToUtf8(text);
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\n' || c == '\v' || c == '\f'; }, ' ');
  return text;
}

}  // namespace

std::optional<std::vector<std::optional<std::string>>> LoadKeyedTexts(
    const char* code, std::span<const std::string_view> keys) {
  const std::optional<std::filesystem::path> path = FindLanguageFile(code);
  if (!path) return std::nullopt;

  std::vector<std::optional<std::string>> texts;
  for (const std::optional<std::string>& value :
       platform::ReadProfileValues(*path, kLanguageSection, keys, kMostTextBytes)) {
    if (!value || value->empty() || *value == kNotFound)
      texts.emplace_back();
    else
      texts.emplace_back(OneLineText(*value));
  }
  return texts;
}
