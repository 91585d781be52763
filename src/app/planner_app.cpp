#include "app/planner_app.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "dialog/planner_dlg.h"
#include "texts/language_files.h"
#include "ui/toolkit_language.h"

CPlannerApp theApp;

namespace {

// What Qt left of the arguments after the program's name, once it took
// its own.
std::vector<std::string> LeftOverArguments() {
  std::vector<std::string> leftOver;
  const QStringList arguments = QCoreApplication::arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i)
    leftOver.push_back(arguments[i].toLocal8Bit().toStdString());
  return leftOver;
}

// The files to open, each in a plan window of its own: the one of
// --plan=FILE, those among the options and those after them; a new plan for
// --plan without a file.
QStringList PlanFiles(const std::optional<std::string>& plan,
                      const std::vector<std::string>& amongOptions,
                      const std::vector<std::string>& afterOptions) {
  QStringList files;
  for (const std::vector<std::string>* list : {&amongOptions, &afterOptions})
    for (const std::string& file : *list) files.append(QString::fromLocal8Bit(file));
  if (plan && (!plan->empty() || files.isEmpty())) files.prepend(QString::fromLocal8Bit(*plan));
  return files;
}

}  // namespace

bool CPlannerApp::InitInstance() {
  std::vector<std::string> leftOver = LeftOverArguments();
  const std::optional<std::string> plan = TakePlanOption(leftOver);
  const QStringList files = PlanFiles(plan, TakePlanFiles(leftOver), m_afterOptions);
  if (const std::optional<std::string> mistake = ArgumentMistake(leftOver)) {
    std::fprintf(stderr, "vardex: %s\n", mistake->c_str());
    m_exitStatus = kUsageStatus;
    return false;
  }
  std::strcpy(m_szLanguage, "EN");
  ReadLanguageId(m_szLanguage);
  if (LoadLanguageTexts(m_szLanguage, 0) > 0) ui::UseToolkitLanguage(m_szLanguage);

  CPlannerDlg dialog(nullptr, m_szLanguage);
  // Once the calculator runs, so that the plan windows come up above it.
  if (!files.isEmpty())
    QTimer::singleShot(0, &dialog, [&dialog, files] { dialog.OpenPlanWindows(files); });
  dialog.DoModal();
  return false;
}

int CPlannerApp::ExitInstance() {
  // A refused command line ends the program before it read a language:
  // there is none to save.
  if (m_exitStatus == 0) WriteLanguageId(m_szLanguage);
  ui::CWinApp::ExitInstance();
  return m_exitStatus;
}
