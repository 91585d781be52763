// The pointer, moved and pressed through the window system as a user's is:
// each event passes the window's pre-translation before a widget gets it.
// Points are in the client pixels of the window's top-level widget.
#pragma once

#include <QColor>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace pointer {

inline void MoveTo(QWidget* window, QPoint point) {
  QTest::mouseMove(window->windowHandle(), point);
}
inline void PressAt(QWidget* window, QPoint point) {
  QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, point);
}
inline void ReleaseAt(QWidget* window, QPoint point) {
  QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, point);
}
inline void ClickAt(QWidget* window, QPoint point) {
  PressAt(window, point);
  ReleaseAt(window, point);
}

// The pointer goes off the window, to its title bar or beyond: the window
// system tells the window it has left, as it does after such a move.
inline void LeaveWindow(QWidget* window) {
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(window->windowHandle(), &leave);
}

// A point of a control, in its window's client pixels.
inline QPoint InWindow(const QWidget* control, QPoint point) {
  return control->mapTo(control->window(), point);
}

// Shows the window, waits until it is on screen and active, and puts the
// pointer on its top-left corner: Qt drops a move to where the pointer
// already is, and an earlier test may have left it anywhere.
inline bool ShowActive(QWidget* window) {
  window->show();
  window->activateWindow();
  if (!QTest::qWaitForWindowExposed(window) || !QTest::qWaitForWindowActive(window)) return false;
  MoveTo(window, QPoint(0, 0));
  return true;
}

}  // namespace pointer

// The colours a widget paints, pixel for pixel.
inline QSet<QRgb> PaintedColours(QWidget* widget) {
  const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y) | 0xFF000000u);
  return colours;
}
