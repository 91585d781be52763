// The focus as Windows draws it: a dotted rectangle inverted around a
// control's inside, which shows on any picture or colour below it.
#pragma once

#include <QPainter>
#include <QWidget>

namespace ui {

inline void DrawFocusRect(QWidget* control) {
  QPainter painter(control);
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
  painter.drawRect(control->rect().adjusted(0, 0, -1, -1));
}

}  // namespace ui
