// Where the calculator gets its site plan windows from. The program makes
// them with the module beside itself (plan_window/site_plan_window.h),
// loaded at the first call; a test program that links the window hands the
// calculator a maker that makes it directly.
#pragma once

#include "plan_window/site_plan_window.h"
#include "ui/prompts.h"

class QWidget;

// A window of a new plan, or null when none can be made, which the maker
// has then told the user through the start's prompts (the real boxes when
// null).
using PlanWindowMaker = plan_window::SitePlanWindow* (*)(const plan_window::PlanWindowStart& start,
                                                         QWidget* parent);

// The module's window.
plan_window::SitePlanWindow* MakePlanWindowFromModule(const plan_window::PlanWindowStart& start,
                                                      QWidget* parent);
