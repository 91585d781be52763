// The site plan's report as comma-separated values (RFC 4180), for
// spreadsheets: a row of column names, a row for each recorder and a last
// row of the totals, whose name is empty (a recorder always has one).
// Numbers as in the JSON report; an answer the recorder has not is an
// empty field, and so are the days and drives of the totals.
//
// A plan of version 2 gets the columns of that version after those, so
// that a spreadsheet that reads the first ones by their place still reads
// them: meets_target, short_days, data_gb, observed_kb_per_day,
// observed_ratio, observed_days, observed_meets_target ("true" or "false"),
// then recorders_with_targets, recorders_short and
// recorders_observed_short, which only the totals fill.
#pragma once

#include <string>

#include "plan/plan.h"
#include "plan/plan_calc.h"

std::string PlanCsv(const plan::Plan& plan, const plan::PlanAnswers& answers);
