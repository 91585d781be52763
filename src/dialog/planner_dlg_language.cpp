// The three flag buttons switch the language while the window is open.
#include <QString>

#include "dialog/planner_dlg.h"
#include "resource.h"
#include "texts/language_files.h"
#include "texts/plan_texts.h"
#include "texts/text_table.h"
#include "ui/table_text.h"
#include "ui/toolkit_language.h"

void CPlannerDlg::OnLangEn() { SwitchLanguage("EN"); }
void CPlannerDlg::OnLangDe() { SwitchLanguage("DE"); }
void CPlannerDlg::OnLangEs() { SwitchLanguage("ES"); }

void CPlannerDlg::SwitchLanguage(const char* code) {
  LoadLanguageFile(code, 1);
  // The load found no file: told here, before the switch goes on, in
  // English, by a box that belongs to no window.
  if (g_loadedLanguage.tellFileMissing)
    Ask().Inform(nullptr, QStringLiteral("Language File not found"),
                 ui::FromTableText(Text(MAIN_WINDOWTITLE)));
  // The code counts even when its file is missing: it is saved at the end.
  language_.Set(code);
  ApplyTexts();
  RefreshLanguageDependents();
}

void CPlannerDlg::RefreshLanguageDependents() {
  if (ui::SystemMenu* menu = GetSystemMenu())
    menu->ModifyItem(IDM_ABOUTBOX, ui::FromTableText(Text(CONTEXT_MENU_ABOUT)));
  m_bannerTip.UpdateTipText(ui::FromTableText(Text(TELVARA_LNK_INFOTXT)), this, 0);
  NameBanner();
}

// Qt's own texts, the window menu's site plan item and the site plan
// windows follow a language whose file was found; without one they keep
// theirs, as this window keeps its own.
void CPlannerDlg::FollowLanguage() {
  ui::FollowLoadedLanguage(language_.Get());
  const LoadedLanguage& loaded = g_loadedLanguage;
  if (!loaded.fileFound) return;
  if (ui::SystemMenu* menu = GetSystemMenu())
    menu->ModifyItem(IDM_SITEPLAN, QString::fromStdString(loaded.texts.plan[PLAN_MENU_ITEM]));
  for (const QPointer<plan_window::SitePlanWindow>& window : planWindows_)
    if (plan_window::SitePlanWindow* open = window.data()) open->SetLanguage(loaded.texts);
}
