// The site plan's report for other programs:
//   {"name": ..., "recorders": [{"name", "kb_per_day", "usable_gb", "days",
//    "needed_gb", "drives_needed", "peak_mbps", "average_mbps"}, ...],
//    "totals": {"kb_per_day", "usable_gb", "needed_gb", "peak_mbps",
//    "average_mbps"}}
// with a recorder a line. Numbers are the full doubles in their shortest
// form that reads back the same; an answer the recorder has not is left
// out.
#pragma once

#include <string>

#include "plan/plan.h"
#include "plan/plan_calc.h"

std::string PlanJson(const plan::Plan& plan, const plan::PlanAnswers& answers);
