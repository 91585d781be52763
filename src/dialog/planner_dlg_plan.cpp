// The window menu's Site plan item and the site plan window it opens,
// which shows its texts in the language of this window: a flag that
// switches this window switches the plan window too. The plan window ends
// with this window: its changes not saved are asked about, or kept where
// the program ends without a question.
#include "dialog/planner_dlg.h"
#include "plan_window/site_plan_window.h"
#include "resource.h"
#include "texts/language_files.h"
#include "ui/application.h"

void CPlannerDlg::AppendPlanItem() {
  const PlanTexts& texts = g_loadedLanguage.texts.plan;
  if (ui::SystemMenu* menu = GetSystemMenu())
    menu->AppendItem(IDM_SITEPLAN, QString::fromStdString(texts[PLAN_MENU_ITEM]));
}

// Closed plan windows go only now, when none of their own handlers can be
// running: a window deleted as it closes would still get the rest of the
// keys that closed it. Without a window to show (its module missing), the
// maker has said so, and this window goes on alone.
plan_window::SitePlanWindow* CPlannerDlg::NewPlanWindow() {
  std::erase_if(planWindows_, [](const QPointer<plan_window::SitePlanWindow>& window) {
    plan_window::SitePlanWindow* closed = window.data();
    if (closed != nullptr && closed->isVisible()) return false;
    delete closed;
    return true;
  });
  plan_window::SitePlanWindow* window =
      makePlanWindow_({g_loadedLanguage.texts, SettingsFolder(), prompts_}, this);
  if (window != nullptr) planWindows_.emplace_back(window);
  return window;
}

namespace {

// A window of a new plan offers the changes an earlier run kept; one the
// user asked to open a file in shows that file.
void ShowWithFile(plan_window::SitePlanWindow& window, const QString& file) {
  window.show();
  window.raise();
  window.activateWindow();
  if (file.isEmpty())
    window.OfferKeptChanges();
  else
    window.OpenFile(file);
}

}  // namespace

void CPlannerDlg::OpenPlanWindow(const QString& file) {
  plan_window::SitePlanWindow* last = planWindows_.empty() ? nullptr : planWindows_.back().data();
  if (last != nullptr && last->isVisible()) {
    last->show();
    last->raise();
    last->activateWindow();
    if (!file.isEmpty()) last->OpenFile(file);
    return;
  }
  if (plan_window::SitePlanWindow* window = NewPlanWindow()) ShowWithFile(*window, file);
}

// One box at most when the module is missing.
void CPlannerDlg::OpenPlanWindows(const QStringList& files) {
  for (const QString& file : files) {
    plan_window::SitePlanWindow* window = NewPlanWindow();
    if (window == nullptr) return;
    ShowWithFile(*window, file);
  }
}

// A signal ends the program without a question, as there may be nobody to
// answer one: the plans' changes are kept instead. Each open window asks in
// turn, and the first Cancel keeps it and this window open.
bool CPlannerDlg::PlanWindowMayClose() {
  if (ui::EndedBySignal()) return true;
  for (const QPointer<plan_window::SitePlanWindow>& open : planWindows_) {
    plan_window::SitePlanWindow* window = open.data();
    if (window == nullptr || !window->isVisible()) continue;
    if (window->isWindowModified()) {
      window->raise();
      window->activateWindow();
    }
    if (!window->close()) return false;
  }
  return true;
}

void CPlannerDlg::KeepUnsavedPlan() {
  for (const QPointer<plan_window::SitePlanWindow>& open : planWindows_)
    if (plan_window::SitePlanWindow* window = open.data(); window != nullptr && window->isVisible())
      window->KeepUnsavedChanges();
}
