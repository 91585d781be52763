#include "cli/plan_json.h"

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
  JsonObject& Raw(std::string_view key, const std::string& json) {
    members_ += (members_.empty() ? "" : ", ") + JsonString(key) + ": " + json;
    return *this;
  }
  std::string Json() const { return "{" + members_ + "}"; }

private:
  std::string members_;
};

std::string RecorderJson(const plan::Recorder& recorder, const plan::RecorderAnswers& answers) {
  return JsonObject()
      .Text("name", recorder.name)
      .Number("kb_per_day", answers.kbPerDay)
      .Number("usable_gb", answers.usableGb)
      .Number("days", answers.days)
      .Number("needed_gb", answers.neededGb)
      .Count("drives_needed", answers.drivesNeeded)
      .Number("peak_mbps", answers.peakMbps)
      .Number("average_mbps", answers.averageMbps)
      .Json();
}

std::string TotalsJson(const plan::PlanTotals& totals) {
  return JsonObject()
      .Number("kb_per_day", totals.kbPerDay)
      .Number("usable_gb", totals.usableGb)
      .Number("needed_gb", totals.neededGb)
      .Number("peak_mbps", totals.peakMbps)
      .Number("average_mbps", totals.averageMbps)
      .Json();
}

}  // namespace

std::string PlanJson(const plan::Plan& plan, const plan::PlanAnswers& answers) {
  std::string recorders;
  for (std::size_t i = 0; i < plan.recorders.size(); ++i)
    recorders += std::string(i == 0 ? "" : ",") + "\n  " +
                 RecorderJson(plan.recorders[i], answers.recorders[i]);
  return "{\"name\": " + JsonString(plan.name) + ",\n \"recorders\": [" + recorders +
         "],\n \"totals\": " + TotalsJson(answers.totals) + "}\n";
}
