// Writes a plan file (see plan.h): the members the program knows from the
// model, where the file had them or, new, after the others; every other
// member as it was read, in its place.
#pragma once

#include <filesystem>
#include <string>

#include "plan/plan.h"

namespace plan {

// The file's text: JSON in UTF-8, two spaces an indent, a line feed at the
// end. A name that is not UTF-8 is written with U+FFFD for each bad byte.
std::string WritePlan(const Plan& plan);

// Replaces the file at path with the plan in one step, as settings files
// are replaced (platform::ReplaceFile): a link is written through to its
// file, whose mode, and owner where the runner may, the new file keeps.
// Refused, with nothing changed, when path names something other than a
// regular file, a file of more than one name (a hard link) or one the
// runner may not replace. True when the plan was saved.
bool SavePlan(const std::filesystem::path& path, const Plan& plan);

}  // namespace plan
