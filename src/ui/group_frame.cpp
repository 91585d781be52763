#include "ui/group_frame.h"

#include <QPainter>

namespace ui {

GroupFrame::GroupFrame(const QString& title, QWidget* parent)
    : QWidget(parent), title_(title) {
  setAccessibleName(title);
}

void GroupFrame::setTitle(const QString& title) {
  title_ = title;
  setAccessibleName(title);
  update();
}

void GroupFrame::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QFontMetrics metrics = fontMetrics();
  const int top = metrics.height() / 2;
  const QRect frame(0, top, width() - 2, height() - top - 2);
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawRect(frame);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(frame.translated(1, 1));
  if (title_.isEmpty()) return;

  constexpr int kIndent = 6;
  constexpr int kGap = 2;
  const QRect caption(kIndent, 0, metrics.horizontalAdvance(title_) + 2 * kGap,
                      metrics.height());
  painter.fillRect(caption, palette().window());
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(caption, Qt::AlignCenter, title_);
}

}  // namespace ui
