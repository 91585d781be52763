#include "report/plan_json.h"

#include <optional>
#include <string_view>

#include "report/json_text.h"

namespace {

// Members are written one after the other; a left-out answer writes nothing.
class JsonObject {
public:
  JsonObject& Text(std::string_view key, std::string_view text) {
    return Raw(key, JsonString(text));
  }
  JsonObject& Number(std::string_view key, const std::optional<double>& number) {
    return number ? Raw(key, JsonNumber(*number)) : *this;
  }
  JsonObject& Count(std::string_view key, const std::optional<int>& count) {
    return count ? Raw(key, std::to_string(*count)) : *this;
  }
  JsonObject& Truth(std::string_view key, const std::optional<bool>& truth) {
    return truth ? Raw(key, *truth ? "true" : "false") : *this;
  }
  JsonObject& Raw(std::string_view key, const std::string& json) {
    members_ += (members_.empty() ? "" : ", ") + JsonString(key) + ": " + json;
    return *this;
  }
  std::string Json() const { return "{" + members_ + "}"; }

private:
  std::string members_;
};

std::string RecorderJson(const plan::Recorder& recorder, const plan::RecorderAnswers& answers,
                         bool version2) {
  JsonObject object;
  object.Text("name", recorder.name)
      .Number("kb_per_day", answers.kbPerDay)
      .Number("usable_gb", answers.usableGb)
      .Number("days", answers.days)
      .Number("needed_gb", answers.neededGb)
      .Count("drives_needed", answers.drivesNeeded)
      .Number("peak_mbps", answers.peakMbps)
      .Number("average_mbps", answers.averageMbps);
  if (version2)
    object.Truth("meets_target", answers.meetsTarget)
        .Number("short_days", answers.shortDays)
        .Number("data_gb", answers.dataGb)
        .Number("observed_kb_per_day", answers.observedKbPerDay)
        .Number("observed_ratio", answers.observedRatio)
        .Number("observed_days", answers.observedDays)
        .Truth("observed_meets_target", answers.observedMeetsTarget);
  return object.Json();
}

std::string TotalsJson(const plan::PlanTotals& totals, bool version2) {
  JsonObject object;
  object.Number("kb_per_day", totals.kbPerDay)
      .Number("usable_gb", totals.usableGb)
      .Number("needed_gb", totals.neededGb)
      .Number("peak_mbps", totals.peakMbps)
      .Number("average_mbps", totals.averageMbps);
  if (version2)
    object.Number("data_gb", totals.dataGb)
        .Count("recorders_with_targets", totals.recordersWithTargets)
        .Count("recorders_short", totals.recordersShort)
        .Count("recorders_observed_short", totals.recordersObservedShort);
  return object.Json();
}

}  // namespace

std::string PlanJson(const plan::Plan& plan, const plan::PlanAnswers& answers) {
  const bool version2 = plan.version >= 2;
  std::string recorders;
  for (std::size_t i = 0; i < plan.recorders.size(); ++i)
    recorders += std::string(i == 0 ? "" : ",") + "\n  " +
                 RecorderJson(plan.recorders[i], answers.recorders[i], version2);
  return "{\"name\": " + JsonString(plan.name) + ",\n \"recorders\": [" + recorders +
         "],\n \"totals\": " + TotalsJson(answers.totals, version2) + "}\n";
}
