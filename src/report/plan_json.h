// The site plan's report for other programs:
//   {"name": ..., "recorders": [{"name", "kb_per_day", "usable_gb", "days",
//    "needed_gb", "drives_needed", "peak_mbps", "average_mbps"}, ...],
//    "totals": {"kb_per_day", "usable_gb", "needed_gb", "peak_mbps",
//    "average_mbps"}}
// with a recorder a line. A plan of version 2 gets, after those, the
// answers of that version: each recorder's "meets_target", "short_days",
// "data_gb", "observed_kb_per_day", "observed_ratio", "observed_days" and
// "observed_meets_target", and the totals' "data_gb",
// "recorders_with_targets", "recorders_short" and
// "recorders_observed_short". Numbers are the full doubles in their
// shortest form that reads back the same; an answer the recorder has not
// is left out.
#pragma once

#include <string>

#include "plan/plan.h"
#include "plan/plan_calc.h"

std::string PlanJson(const plan::Plan& plan, const plan::PlanAnswers& answers);
