// Where the running program lies: both its files are beside it.
#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// The running executable's full path, or nothing when the system cannot say.
// No length limit.
std::optional<std::filesystem::path> ExecutablePath();

// Whether ExecutablePath answers nothing because the path is longer than
// the system gives (PATH_MAX, 4096 bytes on Linux): the program runs, but
// its files beside it cannot be reached by their paths.
bool ExecutablePathTooLong();

// Makes ExecutablePath answer path instead: the tests' seam, which puts the
// program's files into a temporary folder. Nothing gives the real answer
// again; an empty path makes it answer nothing, as a failing system would.
// It reaches only the copy of the core it is called in: the site plan
// window's module has its own, and asks it nothing, as the program hands
// its windows what they need of its folder.
void OverrideExecutablePath(std::optional<std::filesystem::path> path);

}  // namespace platform
