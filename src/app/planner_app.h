// CPlannerApp: start-up loads the saved language and runs the calculator
// window as the whole visible life of the program, with a site plan window
// above it for each plan of the command line; shut-down saves the language
// chosen last. The command line is judged before (command_line.h).
#pragma once

#include <string>
#include <vector>

#include "ui/application.h"
#include "ui/language_code.h"

class CPlannerApp : public ui::CWinApp {
public:
  bool InitInstance() override;
  int ExitInstance() override;

  // The current language code: two letters and a terminating zero. The flag
  // buttons replace it through language_, shut-down saves it.
  char m_szLanguage[3] = {};
  ui::LanguageCode language_{m_szLanguage};

  // The plan files to open, their bytes as given; an empty one is a new
  // plan.
  std::vector<std::string> planFiles_;
};

extern CPlannerApp theApp;
