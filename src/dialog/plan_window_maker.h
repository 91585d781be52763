// Where the calculator gets its site plan window from. The program makes it
// with the module beside itself (plan_window/site_plan_window.h), loaded at
// the first call; a test program that links the window makes it directly.
#pragma once

#include "plan_window/site_plan_window.h"

class QWidget;

// A window of a new plan in the language of the code's file, or null when
// none can be made, which the maker has then told the user.
using PlanWindowMaker = plan_window::SitePlanWindow* (*)(const char* languageCode, QWidget* parent);

plan_window::SitePlanWindow* MakePlanWindow(const char* languageCode, QWidget* parent);

// Makes the windows with maker from now on; returns the maker it replaces.
PlanWindowMaker SetPlanWindowMaker(PlanWindowMaker maker);
