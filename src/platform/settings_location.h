// Where the settings file lives.
//
// Beside the program when it runs from a folder of its own that can take
// the file: a portable folder, the build tree. An installed copy never
// writes into its folder, whoever runs it, and a copy whose folder cannot
// take the file does not either: there each user keeps his own file in his
// own folder. Until he has one, a system-wide file ($XDG_CONFIG_DIRS) or
// the file beside the program stands in: it is read, and the user's first
// write starts from its text.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// What the install rules put beside the programs they install, and only
// there: a build folder or a folder the user fills himself never has it.
inline constexpr std::string_view kInstalledMarker = "Vardex.installed";

// Whether the program's folder is one its install rules made.
bool IsInstalledFolder(const std::filesystem::path& folder);

// The places a settings file may lie.
struct SettingsPlaces {
  std::filesystem::path besideProgram;
  bool installed = false;                         // see IsInstalledFolder
  std::optional<std::filesystem::path> perUser;   // see PerUserSettingsFile
  std::vector<std::filesystem::path> systemWide;  // see SystemSettingsFiles
};

struct SettingsLocation {
  // Read and written; nothing for an installed copy run by a user without
  // a folder of his own, whose choice is then kept nowhere.
  std::optional<std::filesystem::path> file;
  // The first regular file of the places that stand in for the user's own
  // while it does not exist; see FileToRead.
  std::optional<std::filesystem::path> defaults;
  // The file lies in the user's own folder, which may not be there yet.
  bool usersOwn = false;
};

// besideProgram for a copy that is not installed, when the runner may
// replace it (see MayReplace) or has no folder of his own; else perUser.
// The files that stand in for perUser are, in order, those of systemWide
// and besideProgram for an installed copy (the administrator's place
// first), and besideProgram first for any other.
SettingsLocation ChooseSettingsLocation(const SettingsPlaces& places);

// The user's own file of that name: $XDG_CONFIG_HOME/vardex/<name>, where
// an empty or relative XDG_CONFIG_HOME counts as unset as the XDG rules say,
// else $HOME/.config/vardex/<name>; on Windows %APPDATA%\vardex\<name>.
// Nothing when the environment names no absolute folder.
std::optional<std::filesystem::path> PerUserSettingsFile(std::string_view name);

// The system-wide files of that name, the most important first:
// <folder>/vardex/<name> for each absolute folder of $XDG_CONFIG_DIRS, a
// list split at ':', which is /etc/xdg when it is unset or names none.
// None on Windows.
std::vector<std::filesystem::path> SystemSettingsFiles(std::string_view name);

// The file a read takes: the settings file, or while it does not exist,
// the defaults when there are any; nothing when there is neither.
std::optional<std::filesystem::path> FileToRead(const SettingsLocation& location);

}  // namespace platform
