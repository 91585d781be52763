#include "report/plan_csv.h"

#include <optional>
#include <vector>

#include "report/csv_format.h"
#include "report/json_text.h"

namespace {

std::string NumberField(const std::optional<double>& number) {
  return number ? JsonNumber(*number) : std::string();
}

std::string CountField(const std::optional<int>& count) {
  return count ? std::to_string(*count) : std::string();
}

}  // namespace

std::string PlanCsv(const plan::Plan& plan, const plan::PlanAnswers& answers) {
  std::string csv = CsvRecord({"name", "kb_per_day", "usable_gb", "days", "needed_gb",
                               "drives_needed", "peak_mbps", "average_mbps"});
  for (std::size_t i = 0; i < plan.recorders.size(); ++i) {
    const plan::RecorderAnswers& each = answers.recorders[i];
    csv += CsvRecord({CsvText(plan.recorders[i].name), NumberField(each.kbPerDay),
                      NumberField(each.usableGb), NumberField(each.days),
                      NumberField(each.neededGb), CountField(each.drivesNeeded),
                      NumberField(each.peakMbps), NumberField(each.averageMbps)});
  }
  const plan::PlanTotals& totals = answers.totals;
  return csv + CsvRecord({"", NumberField(totals.kbPerDay), NumberField(totals.usableGb), "",
                          NumberField(totals.neededGb), "", NumberField(totals.peakMbps),
                          NumberField(totals.averageMbps)});
}
