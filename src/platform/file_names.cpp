/*
 * Walks one folder level, keeping only the smallest matching name so far, so one pass settles ties
 * without sorting.
 */
#include "platform/file_names.h"

#include <string>
#include <system_error>
#include <utility>

#include "platform/ascii_case.h"

namespace platform {

namespace fs = std::filesystem;

std::optional<fs::path> FindNameIgnoringCase(const fs::path& folder, std::string_view name) {
  using NativeView = std::basic_string_view<fs::path::value_type>;
  const fs::path wanted(name);
  std::optional<fs::path> found;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    fs::path candidate = entry->path().filename();
    std::error_code ignored;
    // The name test comes first, so only matches cost a file system query; exists follows links,
    // so a dangling link is passed over.
    if (EqualIgnoringAsciiCase(NativeView(candidate.native()), NativeView(wanted.native())) &&
        entry->exists(ignored) && (!found || candidate.native() < found->native()))
      found = std::move(candidate);
  }
  if (!found) return std::nullopt;
  return folder / *found;
}

}  // namespace platform
