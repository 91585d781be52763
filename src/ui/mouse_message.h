// A mouse message as a dialog's pre-translation and a tooltip see it: the
// window it is meant for, and the point in that window's client pixels.
#pragma once

#include <QPoint>

class QWidget;

namespace ui {

struct MouseMessage {
  enum Kind { Move, LeftButtonDown, LeftButtonUp };

  Kind kind;
  QWidget* window;
  QPoint point;
};

}  // namespace ui
