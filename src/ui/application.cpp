#include "ui/application.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cstdlib>
#include <utility>

#include "ui/font_scan.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#endif

namespace ui {

namespace {

// The application whose shut-down has not run yet.
CWinApp* g_unfinished = nullptr;

bool g_endedBySignal = false;

extern "C" void FinishOnExit() {
  if (CWinApp* app = std::exchange(g_unfinished, nullptr)) app->ExitInstance();
}

}  // namespace

int CWinApp::Run(int argc, char** argv) {
#ifdef __GLIBC__
  // The font scan's thread would get a heap of its own from glibc's
  // malloc, 0.2 MiB more peak memory for no gain: what it builds outlives
  // it and belongs in the one heap.
  mallopt(M_ARENA_MAX, 1);
#endif
  BeginFontScan();
  QApplication application(argc, argv);
  QGuiApplication::setDesktopFileName(QStringLiteral(VARDEX_APP_ID));
  EndDialogsOnTermination();
  QObject::connect(&application, &QGuiApplication::commitDataRequest,
                   [this](QSessionManager&) { ExitInstance(); });
  g_unfinished = this;
  std::atexit(FinishOnExit);

  if (InitInstance()) application.exec();
  g_unfinished = nullptr;
  return ExitInstance();
}

int CWinApp::ExitInstance() { return 0; }

bool EndedBySignal() { return g_endedBySignal; }

#ifndef _WIN32
namespace {

int g_signalPipe[2] = {-1, -1};

extern "C" void OnTerminationSignal(int) {
  const char byte = 1;
  // Nothing to do when the pipe is full: an end is already on its way.
  [[maybe_unused]] const ssize_t written = write(g_signalPipe[1], &byte, 1);
}

// Closes every open dialog, the boxes above the main dialog included, so
// that each modal loop returns in turn. Closing a dialog deletes windows of
// its own (its window menu, the pop-ups of its lists), so the dialogs are
// picked first and each is closed only while it still exists.
void EndOpenDialogs() {
  QList<QPointer<QDialog>> dialogs;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
      dialogs.append(dialog);
  }
  for (const QPointer<QDialog>& dialog : dialogs) {
    if (QDialog* open = dialog.data(); open != nullptr && open->isVisible()) open->reject();
  }
}

}  // namespace

void EndDialogsOnTermination() {
  if (g_signalPipe[0] >= 0 || pipe(g_signalPipe) != 0) return;
  for (const int fd : g_signalPipe) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
    char bytes[16];
    while (read(g_signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    g_endedBySignal = true;
    EndOpenDialogs();
  });
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) sigaction(number, &action, nullptr);
}
#else
void EndDialogsOnTermination() {}
#endif

}  // namespace ui
