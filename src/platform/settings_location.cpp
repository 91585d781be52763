#include "platform/settings_location.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/file_io.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFolderName = "vardex";

#ifdef _WIN32

std::optional<fs::path> UserSettingsFolder() {
  const wchar_t* appData = _wgetenv(L"APPDATA");
  if (appData == nullptr || !fs::path(appData).is_absolute()) return std::nullopt;
  return fs::path(appData) / kFolderName;
}

std::vector<fs::path> SystemSettingsFolders() { return {}; }

#else

std::optional<fs::path> AbsoluteFolderOf(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || !fs::path(value).is_absolute()) return std::nullopt;
  return fs::path(value);
}

std::optional<fs::path> UserSettingsFolder() {
  if (const std::optional<fs::path> config = AbsoluteFolderOf("XDG_CONFIG_HOME"))
    return *config / kFolderName;
  if (const std::optional<fs::path> home = AbsoluteFolderOf("HOME"))
    return *home / ".config" / kFolderName;
  return std::nullopt;
}

// The XDG rules ignore a relative folder of the list.
std::vector<fs::path> SystemSettingsFolders() {
  std::vector<fs::path> folders;
  const char* value = std::getenv("XDG_CONFIG_DIRS");
  std::string_view list = value == nullptr ? "" : value;
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    const fs::path folder(list.substr(0, colon));
    if (folder.is_absolute()) folders.push_back(folder / kFolderName);
    list.remove_prefix(colon == std::string_view::npos ? list.size() : colon + 1);
  }
  if (folders.empty()) folders.push_back(fs::path("/etc/xdg") / kFolderName);
  return folders;
}

#endif

bool IsRegularFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::optional<fs::path> FirstRegularFile(const std::vector<fs::path>& paths) {
  for (const fs::path& path : paths)
    if (IsRegularFile(path)) return path;
  return std::nullopt;
}

}  // namespace

bool IsInstalledFolder(const fs::path& folder) { return IsRegularFile(folder / kInstalledMarker); }

SettingsLocation ChooseSettingsLocation(const SettingsPlaces& places) {
  if (!places.installed && (!places.perUser || MayReplace(places.besideProgram)))
    return {places.besideProgram, std::nullopt, false};
  std::vector<fs::path> standIns = places.systemWide;
  standIns.insert(places.installed ? standIns.end() : standIns.begin(), places.besideProgram);
  return {places.perUser, FirstRegularFile(standIns), places.perUser.has_value()};
}

std::optional<fs::path> PerUserSettingsFile(std::string_view name) {
  std::optional<fs::path> folder = UserSettingsFolder();
  if (!folder) return std::nullopt;
  return *folder / name;
}

std::vector<fs::path> SystemSettingsFiles(std::string_view name) {
  std::vector<fs::path> files = SystemSettingsFolders();
  for (fs::path& folder : files) folder /= name;
  return files;
}

std::optional<fs::path> FileToRead(const SettingsLocation& location) {
  std::error_code error;
  if (location.defaults && (!location.file || !fs::exists(*location.file, error)))
    return location.defaults;
  return location.file;
}

}  // namespace platform
