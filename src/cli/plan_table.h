// The site plan's report as people read it: the plan's name, a table of a
// row for each recorder and one of the totals, and a note that names, a
// line each, the recorders whose target no count of drives holds.
#pragma once

#include <string>

#include "plan/plan.h"
#include "plan/plan_calc.h"
#include "texts/report_texts.h"

// Numbers with two decimals, as the window shows its answers; "-" for an
// answer the recorder has not (no drives, no target). In UTF-8, names and
// texts padded by their characters.
std::string PlanTable(const plan::Plan& plan, const plan::PlanAnswers& answers,
                      const ReportTexts& texts);
