// The language files Vardex_<CODE>.ini in the folder of the running program,
// and the settings file Vardex.ini beside them or in the user's own folder
// (see settings_location.h).
//
// A language file holds section "SYSTEM" with one key per entry of the text
// table; in a value, backslash and "n" stand for a line feed. Its name is
// found whatever its case. The settings file holds the chosen language code
// under [Languages] LanguageID.
// Every result but LoadLanguageTexts' count is 1 or 0; the window looks at
// that count only to bring Qt's own texts into the language it loaded.
#pragma once

#include <filesystem>
#include <optional>

// 1 when anything, a folder too, exists at path.
int FileExists(const char* path);

// Turns each backslash followed by a lower-case "n" into a line feed, in
// place. Any other backslash stays, a final one too.
void UnescapeNewlines(char* s);

// 1 when the code may name a file and its language file exists beside the
// program: the test LoadLanguageFile makes before it reads.
int LanguageFileExists(const char* code);

// The language file of the code beside the program, found as the load
// finds it; nothing when there is none or the code can name no file.
std::optional<std::filesystem::path> FindLanguageFile(const char* code);

// Whether the language file of the code, or the program itself, lies
// beyond the longest path the system takes: the file may well be there but
// cannot be opened, and FindLanguageFile finds nothing.
bool LanguageFilePathTooLong(const char* code);

// Replaces the texts of the table from the file of the language code, in
// table order, up to the first key that is missing, empty or reads as
// "VALUENOTFOUND". A missing file changes nothing and, when showError is
// nonzero, tells the user so. 1 when all texts were replaced.
int LoadLanguageFile(const char* code, int showError);

// The same load, telling how far it got: the number of entries replaced from
// the start of the table, TEXT_COUNT when all were, 0 when the file is
// missing or cannot be read.
int LoadLanguageTexts(const char* code, int showError);

// Puts the saved language code into code (room for 3 bytes), or "EN" when
// none is saved. 1 when a saved code was taken.
int ReadLanguageId(char* code);

// Saves code as the language to start with. 1 when the file was written.
int WriteLanguageId(const char* code);

// The folder where the settings file lies, or will lie once written;
// nothing when the program's own folder is unknown. Whatever else the
// program keeps for the user between runs lies there too.
std::optional<std::filesystem::path> SettingsFolder();
