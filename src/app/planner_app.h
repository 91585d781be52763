// CPlannerApp: start-up refuses arguments that Qt did not take, loads the
// saved language and runs the calculator window as the whole visible life
// of the program, with the site plan window above it for --plan; shut-down
// saves the language chosen last.
#pragma once

#include <string>
#include <vector>

#include "ui/application.h"

class CPlannerApp : public ui::CWinApp {
public:
  bool InitInstance() override;
  int ExitInstance() override;

  // The current language code: two letters and a terminating zero. The flag
  // buttons replace it, shut-down saves it.
  char m_szLanguage[3] = {};

  // The process's: 0, or kUsageStatus for a command line it refuses.
  int m_exitStatus = 0;

  // The arguments after "--", all plan files, which Qt does not see.
  std::vector<std::string> m_afterOptions;
};

extern CPlannerApp theApp;
