// The dialog tests run on a real QApplication, on the offscreen platform
// unless the environment names another. The calculator makes its site plan
// window from the code linked in, where the program loads its module.
#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

#include "dialog/plan_window_maker.h"
#include "plan_window/plan_window.h"
#include "ui/dialog_font.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // The calculator's font is the application's, as the program sets it.
  QApplication::setFont(ui::DialogFont());
  // Qt sets the locale from the environment; the tests pin it.
  std::setlocale(LC_ALL, "C");
  SetPlanWindowMaker([](const char* languageCode, QWidget* parent) -> plan_window::SitePlanWindow* {
    return new plan_window::PlanWindow(languageCode, parent);
  });
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
