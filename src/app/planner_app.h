// CPlannerApp: start-up loads the saved language and runs the calculator
// window as the whole visible life of the program, with the site plan
// window above it for --plan; shut-down saves the language chosen last.
// The command line is judged before (command_line.h).
#pragma once

#include <optional>
#include <string>

#include "ui/application.h"

class CPlannerApp : public ui::CWinApp {
public:
  bool InitInstance() override;
  int ExitInstance() override;

  // The current language code: two letters and a terminating zero. The flag
  // buttons replace it, shut-down saves it.
  char m_szLanguage[3] = {};

  // The file of --plan, its bytes as given, empty for a new plan; nothing
  // without --plan.
  std::optional<std::string> m_planFile;
};

extern CPlannerApp theApp;
