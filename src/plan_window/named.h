// The window's widgets carry object names, by which tests and screen
// readers' tools find them.
#pragma once

#include <QLatin1String>
#include <QObject>

namespace plan_window {

template <class Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QLatin1String(name));
  return widget;
}

}  // namespace plan_window
