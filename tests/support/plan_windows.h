// The site plan windows that the calculator has opened, as a user sees
// them: the ones on screen.
#pragma once

#include <QApplication>
#include <QList>
#include <QWidget>

inline QList<QWidget*> PlanWindows() {
  QList<QWidget*> windows;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == QLatin1String("PlanWindow") && window->isVisible())
      windows << window;
  return windows;
}
