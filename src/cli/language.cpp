#include "cli/language.h"

#include "texts/language_files.h"
#include "texts/text_table.h"

namespace {

std::string FileName(const std::string& code) { return "Vardex_" + code + ".ini"; }

// Loads the file of the code; the line that says why there is none to read:
// none beside the program, or one whose path is longer than the system
// takes. Nothing when the file was read.
std::optional<std::string> Load(const std::string& code) {
  // The folder's listing may show the file where no call can open it.
  if (LanguageFilePathTooLong(code.c_str()))
    return "--lang " + code + ": the path of " + FileName(code) +
           " beside the program is longer than the system takes; move the program to a folder "
           "of a shorter path";
  LoadLanguageFile(code.c_str(), 0);
  if (g_loadedLanguage.fileFound) return std::nullopt;
  return "--lang " + code + " names no language file: " + FileName(code) +
         " is not beside the program";
}

}  // namespace

std::optional<std::string> LoadAnswerLanguage(const std::string& code, CalcMode mode) {
  if (std::optional<std::string> missing = Load(code)) return missing;

  // The load stops at the first text the file lacks: from there on every
  // text stays English, and an answer would mix the two languages.
  const std::string file = FileName(code);
  const int replaced = g_loadedLanguage.tableTexts;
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

std::optional<std::string> LoadReportLanguage(const std::string& code, LanguageTexts& language) {
  if (std::optional<std::string> missing = Load(code)) return missing;
  language = g_loadedLanguage.texts;
  if (language.reportLacking.empty()) return std::nullopt;
  return FileName(code) + " lacks " +
         std::string(kReportTextEntries[language.reportLacking.front()].key) +
         ", a text of the plan's report";
}
