// The window menu's Site plan item and the site plan window it opens,
// which shows its texts in the language of this window: a flag that
// switches this window switches the plan window too.
#include "dialog/planner_dlg.h"
#include "resource.h"
#include "texts/plan_texts.h"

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

void CPlannerDlg::OpenPlanWindow(const QString& file) {
  if (!m_planWindow) m_planWindow = new plan_window::PlanWindow(CodeOrNone(m_languageCode), this);
  m_planWindow->show();
  m_planWindow->raise();
  m_planWindow->activateWindow();
  if (!file.isEmpty()) m_planWindow->OpenFile(file);
}
