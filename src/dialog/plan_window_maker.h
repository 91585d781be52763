// Where the calculator gets its site plan windows from. The program makes
// them with the module beside itself (plan_window/site_plan_window.h),
// loaded at the first call; a test program that links the window hands the
// calculator a maker that makes it directly.
#pragma once

#include "plan_window/site_plan_window.h"
#include "texts/language.h"
#include "ui/prompts.h"

class QWidget;

// A window of a new plan in the language, asking the user through prompts
// (the real boxes when null), or null when none can be made, which the
// maker has then told the user.
using PlanWindowMaker = plan_window::SitePlanWindow* (*)(const LanguageTexts& language,
                                                         ui::Prompts* prompts, QWidget* parent);

// The module's window.
plan_window::SitePlanWindow* MakePlanWindowFromModule(const LanguageTexts& language,
                                                      ui::Prompts* prompts, QWidget* parent);
