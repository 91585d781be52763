// The language files Vardex_<CODE>.ini in the folder of the running program,
// and the settings file Vardex.ini beside them or in the user's own folder
// (see settings_location.h).
//
// A language file holds section "SYSTEM" with one key per entry of the text
// table, and after them the keys of the site plan's texts (language.h); in
// a value, backslash and "n" stand for a line feed. Its name is found
// whatever its case. The settings file holds the chosen language code under
// [Languages] LanguageID.
// Every result is 1 or 0. The core shows nothing: what a load found, the
// windows and the command line learn from g_loadedLanguage.
#pragma once

#include <filesystem>
#include <optional>

#include "texts/language.h"

// 1 when anything, a folder too, exists at path.
int FileExists(const char* path);

// Turns each backslash followed by a lower-case "n" into a line feed, in
// place. Any other backslash stays, a final one too.
void UnescapeNewlines(char* s);

// Whether the language file of the code, or the program itself, lies
// beyond the longest path the system takes: the file may well be there but
// cannot be opened, and the load finds nothing.
bool LanguageFilePathTooLong(const char* code);

// Reads the file of the language code beside the program once: replaces
// the texts of the table, in table order, up to the first key that is
// missing, empty or reads as "VALUENOTFOUND", and takes the site plan's
// texts (language.h) as the language loaded. A missing file changes
// nothing; showError nonzero asks for the user to be told, which the window
// does (g_loadedLanguage.tellFileMissing). 1 when all the table's texts
// were replaced.
int LoadLanguageFile(const char* code, int showError);

// The language as the latest LoadLanguageFile left it, beside the text
// table: static data for the whole run, which only the load writes.
struct LoadedLanguage {
  LanguageTexts texts;           // of the latest load that found its file; English before any
  bool fileFound = false;        // whether the latest load found its file
  bool tellFileMissing = false;  // it found none beside a known folder, and showError was nonzero
  int tableTexts = 0;            // the table's entries it replaced, from the first
};
extern LoadedLanguage g_loadedLanguage;

// Puts the saved language code into code (room for 3 bytes), or "EN" when
// none is saved. 1 when a saved code was taken.
int ReadLanguageId(char* code);

// Saves code as the language to start with. 1 when the file was written.
int WriteLanguageId(const char* code);

// The folder where the settings file lies, or will lie once written;
// nothing when the program's own folder is unknown. Whatever else the
// program keeps for the user between runs lies there too.
std::optional<std::filesystem::path> SettingsFolder();
