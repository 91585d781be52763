#include "report/plan_json.h"

#include <optional>
#include <string_view>

#include "report/json_text.h"

namespace {

// An object's members written one after the other into the output; a
// left-out answer writes nothing.
class JsonObject {
public:
  explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }

  JsonObject& Text(std::string_view key, std::string_view text) {
    Key(key);
    AppendJsonString(out_, text);
    return *this;
  }
  JsonObject& Number(std::string_view key, const std::optional<double>& number) {
    if (!number) return *this;
    Key(key);
    AppendJsonNumber(out_, *number);
    return *this;
  }
  JsonObject& Count(std::string_view key, const std::optional<int>& count) {
    if (!count) return *this;
    Key(key);
    out_ += std::to_string(*count);
    return *this;
  }
  JsonObject& Truth(std::string_view key, const std::optional<bool>& truth) {
    if (!truth) return *this;
    Key(key);
    out_ += *truth ? "true" : "false";
    return *this;
  }
  void End() { out_ += '}'; }

private:
  // The keys are the program's own, which need no escapes.
  void Key(std::string_view key) {
    out_ += first_ ? "\"" : ", \"";
    first_ = false;
    out_ += key;
    out_ += "\": ";
  }

  std::string& out_;
  bool first_ = true;
};

void AddRecorder(std::string& out, const plan::Recorder& recorder,
                 const plan::RecorderAnswers& answers, bool version2) {
  JsonObject object(out);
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
  object.End();
}

void AddTotals(std::string& out, const plan::PlanTotals& totals, bool version2) {
  JsonObject object(out);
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
  object.End();
}

}  // namespace

std::string PlanJson(const plan::Plan& plan, const plan::PlanAnswers& answers) {
  const bool version2 = plan.version >= 2;
  std::string out = "{\"name\": ";
  AppendJsonString(out, plan.name);
  out += ",\n \"recorders\": [";
  for (std::size_t i = 0; i < plan.recorders.size(); ++i) {
    out += i == 0 ? "\n  " : ",\n  ";
    AddRecorder(out, plan.recorders[i], answers.recorders[i], version2);
  }
  out += "],\n \"totals\": ";
  AddTotals(out, answers.totals, version2);
  return out += "}\n";
}
