#include "texts/language_files.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/executable_path.h"
#include "platform/file_io.h"
#include "platform/file_names.h"
#include "platform/profile_file.h"
#include "platform/settings_location.h"
#include "texts/text_table.h"

namespace fs = std::filesystem;

LoadedLanguage g_loadedLanguage{BuiltInLanguageTexts()};

namespace {

constexpr std::string_view kLanguageSection = "SYSTEM";
constexpr std::string_view kNotFound = "VALUENOTFOUND";
constexpr std::string_view kSettingsSection = "Languages";
constexpr std::string_view kSettingsKey = "LanguageID";
// Stands for "nothing saved"; never taken as a code.
constexpr std::string_view kNoSavedCode = "VA";

// The folder of the running program, or nothing when it is unknown.
std::optional<fs::path> ProgramFolder() {
  std::optional<fs::path> program = platform::ExecutablePath();
  if (!program) return std::nullopt;
  return program->parent_path();
}

std::optional<platform::SettingsLocation> Settings() {
  constexpr std::string_view kSettingsName = "Vardex.ini";
  const std::optional<fs::path> folder = ProgramFolder();
  if (!folder) return std::nullopt;
  return platform::ChooseSettingsLocation(
      {*folder / kSettingsName, platform::IsInstalledFolder(*folder),
       platform::PerUserSettingsFile(kSettingsName), platform::SystemSettingsFiles(kSettingsName)});
}

// The code comes from a file that anyone may edit and becomes part of a file
// name: letters, digits, '_' and '-' keep that name inside the program's
// folder and away from the names a system gives a special meaning.
bool CanNameFile(std::string_view code) {
  return std::all_of(code.begin(), code.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

// The language file of code in folder: the exact name first, else the name
// in other case, as names on Windows, where the files come from, ignore case.
std::optional<fs::path> FindLanguageFileIn(const fs::path& folder, const char* code) {
  if (!CanNameFile(code)) return std::nullopt;
  const std::string name = "Vardex_" + std::string(code) + ".ini";
  if (FileExists((folder / name).string().c_str())) return folder / name;
  return platform::FindNameIgnoringCase(folder, name);
}

// The keys of a language file, in the order they are read: the table's,
// in table order, then those of the site plan's texts.
std::vector<std::string_view> FileKeys() {
  std::vector<std::string_view> keys;
  for (const TextEntry& entry : g_textTable) keys.emplace_back(entry.key);
  const std::vector<std::string_view> more = LanguageKeys();
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

// Stopping at the first missing or empty text leaves the rest as it was,
// so an incomplete file never empties a control. The number of texts
// replaced, from the first.
int ReplaceTableTexts(std::span<const std::optional<std::string>> values) {
  int replaced = 0;
  for (TextEntry& entry : g_textTable) {
    const std::optional<std::string>& found = values[static_cast<std::size_t>(replaced)];
    const std::string_view value = found ? std::string_view(*found) : kNotFound;
    if (value.empty() || value == kNotFound) return replaced;
    value.copy(entry.text, value.size());
    entry.text[value.size()] = '\0';
    UnescapeNewlines(entry.text);
    ++replaced;
  }
  return replaced;
}

}  // namespace

int FileExists(const char* path) {
  std::error_code error;
  return fs::exists(fs::path(path), error) ? 1 : 0;
}

void UnescapeNewlines(char* s) {
  char* out = s;
  for (const char* in = s; *in != '\0'; ++in) {
    if (in[0] == '\\' && in[1] == 'n') {
      *out++ = '\n';
      ++in;
    } else {
      *out++ = *in;
    }
  }
  *out = '\0';
}

bool LanguageFilePathTooLong(const char* code) {
  if (!CanNameFile(code)) return false;
  const std::optional<fs::path> folder = ProgramFolder();
  if (!folder) return platform::ExecutablePathTooLong();
  std::error_code error;
  return fs::status(*folder / ("Vardex_" + std::string(code) + ".ini"), error).type() ==
             fs::file_type::none &&
         error == std::errc::filename_too_long;
}

int LoadLanguageFile(const char* code, int showError) {
  LoadedLanguage& loaded = g_loadedLanguage;
  loaded.fileFound = false;
  loaded.tellFileMissing = false;
  loaded.tableTexts = 0;
  const std::optional<fs::path> folder = ProgramFolder();
  if (!folder) return 0;
  const std::optional<fs::path> path = FindLanguageFileIn(*folder, code);
  if (!path) {
    loaded.tellFileMissing = showError != 0;
    return 0;
  }

  const std::vector<std::optional<std::string>> values = platform::ReadProfileValues(
      *path, kLanguageSection, FileKeys(), sizeof(TextEntry{}.text) - 1);
  const std::span<const std::optional<std::string>> all(values);
  loaded.fileFound = true;
  loaded.tableTexts = ReplaceTableTexts(all.first(TEXT_COUNT));
  loaded.texts = LanguageTextsOf(code, all.subspan(TEXT_COUNT));
  return loaded.tableTexts == TEXT_COUNT ? 1 : 0;
}

int ReadLanguageId(char* code) {
  std::strcpy(code, "EN");
  const std::optional<platform::SettingsLocation> settings = Settings();
  if (!settings) return 0;
  const std::optional<fs::path> file = platform::FileToRead(*settings);
  if (!file) return 0;

  char saved[3];
  const int length = platform::GetPrivateProfileString(kSettingsSection, kSettingsKey, kNoSavedCode,
                                                       saved, sizeof saved, *file);
  if (length == 0 || saved == kNoSavedCode) return 0;
  UnescapeNewlines(saved);
  std::strcpy(code, saved);
  return 1;
}

int WriteLanguageId(const char* code) {
  const std::optional<platform::SettingsLocation> settings = Settings();
  if (!settings || !settings->file) return 0;
  if (settings->usersOwn && !platform::MakePrivateFolders(settings->file->parent_path())) return 0;
  return platform::WritePrivateProfileString(kSettingsSection, kSettingsKey, code, *settings->file,
                                             settings->defaults)
             ? 1
             : 0;
}

std::optional<fs::path> SettingsFolder() {
  const std::optional<platform::SettingsLocation> settings = Settings();
  if (!settings || !settings->file) return std::nullopt;
  return settings->file->parent_path();
}
