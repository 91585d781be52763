// The window menu's Site plan item and the site plan window it opens,
// which shows its texts in the language of this window: a flag that
// switches this window switches the plan window too. The plan window ends
// with this window: its changes not saved are asked about, or kept where
// the program ends without a question.
#include "dialog/plan_window_maker.h"
#include "dialog/planner_dlg.h"
#include "plan_window/site_plan_window.h"
#include "resource.h"
#include "texts/plan_texts.h"
#include "ui/application.h"

namespace {

const char* CodeOrNone(const char* code) { return code ? code : ""; }

QString MenuItemText(const PlanTexts& texts) {
  return QString::fromStdString(texts[PLAN_MENU_ITEM]);
}

}  // namespace

void CPlannerDlg::AppendPlanItem() {
  const PlanTexts texts = LoadPlanTexts(CodeOrNone(m_languageCode)).value_or(EnglishPlanTexts());
  if (ui::SystemMenu* menu = GetSystemMenu()) menu->AppendItem(IDM_SITEPLAN, MenuItemText(texts));
}

// Without the language's file the item and the plan window keep their
// texts, as this window keeps its own.
void CPlannerDlg::PlanWindowFollowsLanguage(const char* code) {
  const std::optional<PlanTexts> texts = LoadPlanTexts(code);
  if (!texts) return;
  if (ui::SystemMenu* menu = GetSystemMenu()) menu->ModifyItem(IDM_SITEPLAN, MenuItemText(*texts));
  if (m_planWindow) m_planWindow->SetLanguage(code);
}

// A closed plan window goes only now, when none of its own handlers can be
// running: a window deleted as it closes would still get the rest of the
// keys that closed it. Without a window to show (its module missing), the
// maker has said so, and this window goes on alone.
void CPlannerDlg::OpenPlanWindow(const QString& file) {
  plan_window::SitePlanWindow* window = m_planWindow.data();
  if (window != nullptr && !window->isVisible()) {
    delete window;
    window = nullptr;
  }
  const bool made = window == nullptr;
  if (made) {
    window = MakePlanWindow(CodeOrNone(m_languageCode), this);
    if (window == nullptr) return;
    m_planWindow = window;
  }
  window->show();
  window->raise();
  window->activateWindow();
  if (!file.isEmpty()) window->OpenFile(file);
  if (made) window->OfferKeptChanges();
}

// A signal ends the program without a question, as there may be nobody to
// answer one: the plan's changes are kept instead.
bool CPlannerDlg::PlanWindowMayClose() {
  plan_window::SitePlanWindow* window = m_planWindow.data();
  if (window == nullptr || !window->isVisible() || ui::EndedBySignal()) return true;
  if (window->isWindowModified()) {
    window->raise();
    window->activateWindow();
  }
  return window->close();
}

void CPlannerDlg::KeepUnsavedPlan() {
  plan_window::SitePlanWindow* window = m_planWindow.data();
  if (window != nullptr && window->isVisible()) window->KeepUnsavedChanges();
}
