// The site plan's report as comma-separated values (RFC 4180), for
// spreadsheets: a row of column names, a row for each recorder and a last
// row of the totals, whose name is empty (a recorder always has one).
// Numbers as in the JSON report; an answer the recorder has not is an
// empty field, and so are the days and drives of the totals.
#pragma once

#include <string>

#include "plan/plan.h"
#include "plan/plan_calc.h"

std::string PlanCsv(const plan::Plan& plan, const plan::PlanAnswers& answers);
