// The entry of the module vardex-plan, under the name that
// kMakeSitePlanWindowEntry gives, which the calculator loads to open its
// site plan window.
#include <QtGlobal>
#include <type_traits>

#include "plan_window/plan_window.h"
#include "plan_window/site_plan_window.h"

extern "C" Q_DECL_EXPORT plan_window::SitePlanWindow* vardex_make_site_plan_window(
    const plan_window::PlanWindowStart& start, QWidget* parent) {
  return new plan_window::PlanWindow(start, parent);
}

static_assert(
    std::is_same_v<decltype(vardex_make_site_plan_window), plan_window::MakeSitePlanWindow>);
