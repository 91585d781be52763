// The dialog tests run on a real QApplication, on the offscreen platform
// unless the environment names another.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

#include "ui/dialog_font.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // The calculator's font is the application's, as the program sets it.
  QApplication::setFont(ui::DialogFont());
  // Qt sets the locale from the environment; the tests pin it.
  std::setlocale(LC_ALL, "C");
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
