#include "app/planner_app.h"

#include <cstring>

#include "dialog/planner_dlg.h"
#include "texts/language_files.h"

CPlannerApp theApp;

bool CPlannerApp::InitInstance() {
  std::strcpy(m_szLanguage, "EN");
  ReadLanguageId(m_szLanguage);
  LoadLanguageFile(m_szLanguage, 0);

  CPlannerDlg dialog;
  dialog.DoModal();
  return false;
}

int CPlannerApp::ExitInstance() {
  WriteLanguageId(m_szLanguage);
  return ui::CWinApp::ExitInstance();
}
