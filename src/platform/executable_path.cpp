#include "platform/executable_path.h"

#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>

#include <cerrno>
#endif

namespace platform {

namespace {

std::optional<std::filesystem::path> g_override;

#ifdef _WIN32

std::optional<std::filesystem::path> SystemExecutablePath() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return std::nullopt;
    // A path that fills the buffer may have been cut: try a larger one.
    if (length < buffer.size()) {
      buffer.resize(length);
      return std::filesystem::path(buffer);
    }
    buffer.resize(buffer.size() * 2);
  }
}

#else

std::optional<std::filesystem::path> SystemExecutablePath() {
  std::string buffer(256, '\0');
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return std::nullopt;
    // readlink cuts silently: a path that fills the buffer may be longer.
    if (static_cast<std::size_t>(length) < buffer.size()) {
      buffer.resize(static_cast<std::size_t>(length));
      return std::filesystem::path(buffer);
    }
    buffer.resize(buffer.size() * 2);
  }
}

#endif

}  // namespace

std::optional<std::filesystem::path> ExecutablePath() {
  if (!g_override) return SystemExecutablePath();
  if (g_override->empty()) return std::nullopt;
  return g_override;
}

bool ExecutablePathTooLong() {
#ifdef _WIN32
  return false;
#else
  if (g_override) return false;
  // The system makes the whole path before it cuts it to the buffer, and
  // says so when it cannot.
  char first;
  return readlink("/proc/self/exe", &first, 1) < 0 && errno == ENAMETOOLONG;
#endif
}

void OverrideExecutablePath(std::optional<std::filesystem::path> path) {
  g_override = std::move(path);
}

}  // namespace platform
