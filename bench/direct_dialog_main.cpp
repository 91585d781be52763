// The calculator window written directly in Qt (direct_dialog.h), run as
// the program runs its window.
#include <QApplication>

#include "direct_dialog.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setFont(DirectDialog::WindowFont());
  DirectDialog dialog;
  dialog.exec();
  return 0;
}
