#include "ui/group_frame.h"

#include <QPainter>

namespace ui {

GroupFrame::GroupFrame(const QString& title, QWidget* parent) : QWidget(parent), title_(title) {
  setAccessibleName(title);
}

void GroupFrame::setTitle(const QString& title) {
  title_ = title;
  setAccessibleName(title);
  update();
}

namespace {

// What drawRect(rect) paints with a one-pixel pen. Qt strokes such a
// rectangle a pixel at a time, which took the window's six frames an
// eighth of its first frame; where the painter does not scale, the same
// pixels fill as four lines, span by span.
void DrawOutline(QPainter& painter, const QRect& rect, const QColor& colour) {
  if (painter.deviceTransform().type() > QTransform::TxTranslate) {
    painter.setPen(colour);
    painter.drawRect(rect);
    return;
  }
  // The pen's lines run along the rectangle's left and top edges and one
  // pixel beyond its right and bottom ones.
  const int width = rect.width() + 1;
  const int height = rect.height() + 1;
  painter.fillRect(rect.x(), rect.y(), width, 1, colour);
  painter.fillRect(rect.x(), rect.y() + rect.height(), width, 1, colour);
  painter.fillRect(rect.x(), rect.y(), 1, height, colour);
  painter.fillRect(rect.x() + rect.width(), rect.y(), 1, height, colour);
}

}  // namespace

void GroupFrame::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QFontMetrics metrics = fontMetrics();
  const int top = metrics.height() / 2;
  const QRect frame(0, top, width() - 2, height() - top - 2);
  DrawOutline(painter, frame, palette().color(QPalette::Dark));
  DrawOutline(painter, frame.translated(1, 1), palette().color(QPalette::Light));
  if (title_.isEmpty()) return;

  constexpr int kIndent = 6;
  constexpr int kGap = 2;
  const QRect caption(kIndent, 0, metrics.horizontalAdvance(title_) + 2 * kGap, metrics.height());
  painter.fillRect(caption, palette().window());
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(caption, Qt::AlignCenter, title_);
}

}  // namespace ui
