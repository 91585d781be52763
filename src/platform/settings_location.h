// Where the settings file lives.
//
// Beside the program when its folder can take the file: a portable folder,
// the build tree. Where it cannot, as for an installed copy in a folder of
// root's, each user keeps his own file in his own folder, and a file beside
// the program stands in for a user who has none yet: it is read, and the
// user's first write starts from its text.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

struct SettingsLocation {
  std::filesystem::path file;  // read and written
  // The file beside the program when file is the user's own; see FileToRead.
  std::optional<std::filesystem::path> defaults;
};

// besideProgram when the runner may replace it (see MayReplace) or has no
// folder of his own, else perUser with besideProgram as its defaults.
SettingsLocation ChooseSettingsLocation(const std::filesystem::path& besideProgram,
                                        const std::optional<std::filesystem::path>& perUser);

// The user's own file of that name: $XDG_CONFIG_HOME/vardex/<name>, where
// an empty or relative XDG_CONFIG_HOME counts as unset as the XDG rules say,
// else $HOME/.config/vardex/<name>; on Windows %APPDATA%\vardex\<name>.
// Nothing when the environment names no absolute folder.
std::optional<std::filesystem::path> PerUserSettingsFile(std::string_view name);

// The file a read takes: the settings file, or while it does not exist, the
// defaults when there are any.
std::filesystem::path FileToRead(const SettingsLocation& location);

}  // namespace platform
