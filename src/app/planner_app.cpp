#include "app/planner_app.h"

#include <QStringList>
#include <QTimer>
#include <cstring>

#include "dialog/planner_dlg.h"
#include "texts/language_files.h"
#include "ui/path_text.h"
#include "ui/toolkit_language.h"

CPlannerApp theApp;

bool CPlannerApp::InitInstance() {
  std::strcpy(m_szLanguage, "EN");
  ReadLanguageId(m_szLanguage);
  LoadLanguageFile(m_szLanguage, 0);
  ui::FollowLoadedLanguage(m_szLanguage);

  CPlannerDlg dialog(nullptr, language_);
  // Once the calculator runs, so that the plan windows come up above it.
  if (!planFiles_.empty()) {
    QStringList files;
    for (const std::string& file : planFiles_) files.append(ui::PathText(file));
    QTimer::singleShot(0, &dialog, [&dialog, files] { dialog.OpenPlanWindows(files); });
  }
  dialog.DoModal();
  return false;
}

int CPlannerApp::ExitInstance() {
  WriteLanguageId(m_szLanguage);
  return ui::CWinApp::ExitInstance();
}
