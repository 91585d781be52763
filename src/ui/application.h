// The application stand-in: the one object where the program begins and
// ends. Run() makes the Qt application, calls InitInstance() and, as the
// program has no message loop of its own, goes straight to ExitInstance()
// when InitInstance() returns false.
//
// However the process ends, ExitInstance() runs: when the desktop session
// ends, the session manager may end the process without another word once
// it has asked it to save, so the shut-down work runs then too, as a
// Windows framework runs it at the end of a session; and when the display
// goes away, Qt ends the process at once, so it runs on the way out.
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
  // May run more than once, see above.
  virtual int ExitInstance();
};

// Makes SIGINT, SIGTERM and SIGHUP end the open dialogs, as if the user
// closed them, so that the program's own shut-down still runs.
void EndDialogsOnTermination();

// Whether such a signal is ending the program, which then asks the user
// nothing more: there may be nobody left to answer.
bool EndedBySignal();

}  // namespace ui
