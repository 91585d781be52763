// The three flag buttons switch the language while the window is open.
#include <cstring>

#include "dialog/planner_dlg.h"
#include "resource.h"
#include "texts/language_files.h"
#include "texts/text_table.h"
#include "ui/table_text.h"
#include "ui/toolkit_language.h"

void CPlannerDlg::OnLangEn() { SwitchLanguage("EN"); }
void CPlannerDlg::OnLangDe() { SwitchLanguage("DE"); }
void CPlannerDlg::OnLangEs() { SwitchLanguage("ES"); }

void CPlannerDlg::SwitchLanguage(const char* code) {
  // Qt's own texts follow a language whose file was found; without one the
  // window keeps the language it shows.
  if (LoadLanguageTexts(code, 1) > 0) ui::UseToolkitLanguage(code);
  // The code counts even when its file is missing: it is saved at the end.
  if (m_languageCode) std::strcpy(m_languageCode, code);
  ApplyTexts();
  RefreshLanguageDependents();
  PlanWindowFollowsLanguage(code);
}

void CPlannerDlg::RefreshLanguageDependents() {
  if (ui::SystemMenu* menu = GetSystemMenu())
    menu->ModifyItem(IDM_ABOUTBOX, ui::FromTableText(Text(CONTEXT_MENU_ABOUT)));
  m_bannerTip.UpdateTipText(ui::FromTableText(Text(TELVARA_LNK_INFOTXT)), this, 0);
  NameBanner();
}
