#include "cli/language.h"

#include "texts/language_files.h"
#include "texts/text_table.h"

std::optional<std::string> MissingLanguageFile(const std::string& code) {
  const std::string file = "Vardex_" + code + ".ini";
  // The folder's listing may show the file where no call can open it.
  if (LanguageFilePathTooLong(code.c_str()))
    return "--lang " + code + ": the path of " + file +
           " beside the program is longer than the system takes; move the program to a folder "
           "of a shorter path";
  if (!LanguageFileExists(code.c_str()))
    return "--lang " + code + " names no language file: " + file + " is not beside the program";
  return std::nullopt;
}

std::optional<std::string> LoadAnswerLanguage(const std::string& code, CalcMode mode) {
  const std::string file = "Vardex_" + code + ".ini";
  if (std::optional<std::string> missing = MissingLanguageFile(code)) return missing;

  // The load stops at the first text the file lacks: from there on every
  // text stays English, and an answer would mix the two languages.
  const int replaced = LoadLanguageTexts(code.c_str(), 0);
  for (const TextId text : ResultLineTexts(mode)) {
    if (text < replaced) continue;
    const std::string lacking = g_textTable[replaced].key;
    if (replaced == 0) return file + " cannot be read or lacks " + lacking + ", its first text";
    if (text == replaced) return file + " lacks " + lacking;
    return file + " lacks " + lacking + ", after which no text is read, " + g_textTable[text].key +
           " neither";
  }
  return std::nullopt;
}
