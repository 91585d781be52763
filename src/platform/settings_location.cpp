#include "platform/settings_location.h"

#include <cstdlib>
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

#endif

}  // namespace

SettingsLocation ChooseSettingsLocation(const fs::path& besideProgram,
                                        const std::optional<fs::path>& perUser) {
  if (!perUser || MayReplace(besideProgram)) return {besideProgram, std::nullopt};
  return {*perUser, besideProgram};
}

std::optional<fs::path> PerUserSettingsFile(std::string_view name) {
  std::optional<fs::path> folder = UserSettingsFolder();
  if (!folder) return std::nullopt;
  return *folder / name;
}

fs::path FileToRead(const SettingsLocation& location) {
  std::error_code error;
  if (location.defaults && !fs::exists(location.file, error)) return *location.defaults;
  return location.file;
}

}  // namespace platform
