#include "app/planner_app.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <cstring>

#include "dialog/planner_dlg.h"
#include "texts/language_files.h"
#include "ui/dialog_font.h"
#include "ui/path_text.h"
#include "ui/toolkit_language.h"

CPlannerApp theApp;

bool CPlannerApp::InitInstance() {
  // The calculator, its menus and its boxes draw one font, the dialog's.
  // Set before any widget exists, it is also the font each control is made
  // in: a line edit lays out its empty text in the application's font
  // before it takes its dialog's, and Qt's own default would cost a second
  // font and fontconfig's search for "Sans Serif". The site plan window
  // keeps to the desktop's font (ui/desktop_font.h).
  QApplication::setFont(ui::DialogFont());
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
