// Sets or unsets an environment variable while the object lives, and puts
// back what was there before.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// The variable that names the folder of each user's own settings.
#ifdef _WIN32
inline constexpr char kUserConfigVariable[] = "APPDATA";
#else
inline constexpr char kUserConfigVariable[] = "XDG_CONFIG_HOME";
#endif

class ScopedEnvironment {
public:
  ScopedEnvironment(std::string name, const std::optional<std::string>& value)
      : name_(std::move(name)) {
    if (const char* before = std::getenv(name_.c_str())) before_ = before;
    Set(value);
  }
  ~ScopedEnvironment() { Set(before_); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
  void Set(const std::optional<std::string>& value) const {
#ifdef _WIN32
    // An empty value removes the variable: Windows has no empty ones.
    _putenv_s(name_.c_str(), value ? value->c_str() : "");
#else
    if (value)
      setenv(name_.c_str(), value->c_str(), 1);
    else
      unsetenv(name_.c_str());
#endif
  }

  std::string name_;
  std::optional<std::string> before_;
};
