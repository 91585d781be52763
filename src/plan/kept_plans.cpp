#include "plan/kept_plans.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "plan/plan_writer.h"
#include "platform/file_io.h"

namespace plan {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "Vardex-unsaved-plan-";
constexpr std::string_view kSuffix = ".json";

// Hexadecimal digits of a fixed count, so that names sort as numbers do.
std::string Hex(std::uint64_t number, std::size_t digits) {
  std::array<char, 16> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), number, 16);
  const std::string hex(text.data(), end.ptr);
  return std::string(digits > hex.size() ? digits - hex.size() : 0, '0') + hex;
}

bool IsKeptPlanName(const std::string& name) {
  return name.size() > kPrefix.size() + kSuffix.size() && name.starts_with(kPrefix) &&
         name.ends_with(kSuffix);
}

}  // namespace

fs::path NewKeptPlanFile(const fs::path& folder) {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto time = static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
  std::random_device random;
  return folder /
         (std::string(kPrefix) + Hex(time, 16) + "-" + Hex(random(), 8) + std::string(kSuffix));
}

std::vector<fs::path> KeptPlanFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    if (IsKeptPlanName(entry->path().filename().string()) &&
        entry->symlink_status(ignored).type() == fs::file_type::regular)
      files.push_back(entry->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool KeepPlan(const fs::path& file, const Plan& plan) {
  return platform::MakePrivateFolders(file.parent_path()) &&
         SavePlan(file, plan) == platform::WriteFailure::kNone;
}

}  // namespace plan
