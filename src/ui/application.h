// The application stand-in: the one object where the program begins and
// ends. Run() makes the Qt application, calls InitInstance() and, as the
// program has no message loop of its own, goes straight to ExitInstance()
// when InitInstance() returns false.
#pragma once

namespace ui {

class CWinApp {
public:
  CWinApp() = default;
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;
  virtual ~CWinApp() = default;

  // The process's exit status.
  int Run(int argc, char** argv);

  virtual bool InitInstance() = 0;
  virtual int ExitInstance();
};

// Makes SIGINT and SIGTERM end the open dialogs, as if the user closed them,
// so that the program's own shut-down still runs.
void EndDialogsOnTermination();

}  // namespace ui
