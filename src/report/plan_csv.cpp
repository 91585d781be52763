#include "report/plan_csv.h"

#include <iterator>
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

std::string TruthField(const std::optional<bool>& truth) {
  return truth ? (*truth ? "true" : "false") : std::string();
}

using Fields = std::vector<std::string>;

void Append(Fields& fields, Fields more) {
  fields.insert(fields.end(), std::make_move_iterator(more.begin()),
                std::make_move_iterator(more.end()));
}

}  // namespace

std::string PlanCsv(const plan::Plan& plan, const plan::PlanAnswers& answers) {
  const bool version2 = plan.version >= 2;
  Fields names{"name",      "kb_per_day",    "usable_gb", "days",
               "needed_gb", "drives_needed", "peak_mbps", "average_mbps"};
  if (version2)
    Append(names, {"meets_target", "short_days", "data_gb", "observed_kb_per_day", "observed_ratio",
                   "observed_days", "observed_meets_target", "recorders_with_targets",
                   "recorders_short", "recorders_observed_short"});
  std::string csv = CsvRecord(names);
  for (std::size_t i = 0; i < plan.recorders.size(); ++i) {
    const plan::RecorderAnswers& each = answers.recorders[i];
    Fields fields{CsvText(plan.recorders[i].name), NumberField(each.kbPerDay),
                  NumberField(each.usableGb),      NumberField(each.days),
                  NumberField(each.neededGb),      CountField(each.drivesNeeded),
                  NumberField(each.peakMbps),      NumberField(each.averageMbps)};
    if (version2)
      Append(fields,
             {TruthField(each.meetsTarget), NumberField(each.shortDays), NumberField(each.dataGb),
              NumberField(each.observedKbPerDay), NumberField(each.observedRatio),
              NumberField(each.observedDays), TruthField(each.observedMeetsTarget), "", "", ""});
    csv += CsvRecord(fields);
  }
  const plan::PlanTotals& totals = answers.totals;
  Fields fields{"",
                NumberField(totals.kbPerDay),
                NumberField(totals.usableGb),
                "",
                NumberField(totals.neededGb),
                "",
                NumberField(totals.peakMbps),
                NumberField(totals.averageMbps)};
  if (version2)
    Append(fields, {"", "", NumberField(totals.dataGb), "", "", "", "",
                    CountField(totals.recordersWithTargets), CountField(totals.recordersShort),
                    CountField(totals.recordersObservedShort)});
  return csv + CsvRecord(fields);
}
