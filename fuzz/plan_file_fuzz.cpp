// The plan file's reader and writer on arbitrary files: whatever a file
// holds, reading it ends with a plan or one short line that says why, and
// a plan read is written, of the version its members need, and read again
// as the same plan, whose answers are all finite numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "plan/plan_calc.h"
#include "plan/plan_limits.h"
#include "plan/plan_reader.h"
#include "plan/plan_writer.h"
#include "require.h"

namespace {

// One line, and no longer than the deepest key path with its problem.
void CheckMessage(const plan::PlanError& error) {
  const std::string message = plan::Describe(error);
  FUZZ_REQUIRE(!error.problem.empty());
  for (const char c : message) FUZZ_REQUIRE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
  FUZZ_REQUIRE(message.size() < 64 * plan::kMostNesting);
}

bool Finite(const std::optional<double>& value) { return !value || std::isfinite(*value); }

bool Positive(const std::optional<double>& value) {
  return !value || (std::isfinite(*value) && *value > 0);
}

void CheckAnswers(const plan::Plan& plan) {
  const plan::PlanAnswers answers = plan::CalculatePlan(plan);
  FUZZ_REQUIRE(answers.recorders.size() == plan.recorders.size());
  for (const plan::RecorderAnswers& each : answers.recorders) {
    FUZZ_REQUIRE(std::isfinite(each.kbPerDay) && each.kbPerDay > 0);
    FUZZ_REQUIRE(Finite(each.usableGb) && Finite(each.days) && Finite(each.neededGb));
    FUZZ_REQUIRE(std::isfinite(each.peakMbps) && std::isfinite(each.averageMbps));
    FUZZ_REQUIRE(!each.drivesNeeded || *each.drivesNeeded <= plan::kMostDrives);
    FUZZ_REQUIRE(Finite(each.dataGb) && Positive(each.shortDays));
    FUZZ_REQUIRE(each.meetsTarget.has_value() == (each.days && each.neededGb));
    FUZZ_REQUIRE(Positive(each.observedKbPerDay) && Positive(each.observedRatio) &&
                 Finite(each.observedDays));
  }
  FUZZ_REQUIRE(std::isfinite(answers.totals.kbPerDay) && Finite(answers.totals.usableGb) &&
               Finite(answers.totals.neededGb) && Finite(answers.totals.dataGb));
  FUZZ_REQUIRE(answers.totals.recordersShort <= answers.totals.recordersWithTargets);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > plan::kMostFileBytes) return -1;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const platform::Result<plan::Plan, plan::PlanError> read = plan::ReadPlan(text);
  if (!read) {
    CheckMessage(read.error());
    return 0;
  }

  const std::string written = plan::WritePlan(*read);
  const platform::Result<plan::Plan, plan::PlanError> again = plan::ReadPlan(written);
  FUZZ_REQUIRE(again.ok());
  FUZZ_REQUIRE(again->version == plan::VersionNeeded(*read));
  FUZZ_REQUIRE(plan::WritePlan(*again) == written);
  CheckAnswers(*again);
  return 0;
}
