// File names as Windows compares them: without regard to case. A name that
// is not in a folder as written may be there in other case on a system
// whose names keep case apart.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// The entry of folder that exists and whose name equals name but for the
// case of ASCII letters; of several, the first in byte order, so that the
// answer never depends on the order the folder lists them in. Nothing when
// there is none or the folder cannot be read.
std::optional<std::filesystem::path> FindNameIgnoringCase(const std::filesystem::path& folder,
                                                          std::string_view name);

}  // namespace platform
