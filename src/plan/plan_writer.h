// Writes a plan file (see plan.h): the members the program knows from the
// model, where the file had them or, new, after the others; every other
// member as it was read, in its place.
#pragma once

#include <filesystem>
#include <string>

#include "plan/plan.h"
#include "platform/file_io.h"

namespace plan {

// The version the plan's file must say: 2 when the plan uses a member of
// version 2, else 1, so that older copies of the program open it.
int VersionNeeded(const Plan& plan);

// The file's text, of the version the plan needs: JSON in UTF-8, two
// spaces an indent, a line feed at the end. A name that is not UTF-8 is
// written with U+FFFD for each bad byte.
std::string WritePlan(const Plan& plan);

// Saves the plan at path as every file of the program is saved
// (platform::SaveFile): in one step, a link written through to its file,
// whose mode, and owner where the runner may, the new file keeps; refused,
// with nothing changed, for anything but a regular file of one name that
// the runner may replace. kNone when the plan was saved.
platform::WriteFailure SavePlan(const std::filesystem::path& path, const Plan& plan);

}  // namespace plan
