#include "ui/static_text.h"

#include <QPainter>
#include <utility>

namespace ui {

StaticText::StaticText(QWidget* parent, ColourRequest request)
    : QLabel(parent), request_(std::move(request)) {}

void StaticText::paintEvent(QPaintEvent* event) {
  CDC dc(font());
  const QBrush* background = request_ ? request_(dc, this) : nullptr;
  if (!background) {
    QLabel::paintEvent(event);
    return;
  }
  // The dialog chose the look: fill the whole control with its brush and
  // draw the text in its font; the text colour stays the static's own.
  QPainter painter(this);
  painter.fillRect(rect(), *background);
  // An opaque background mode fills the text's own cells, as on Windows.
  painter.setBackgroundMode(dc.transparent() ? Qt::TransparentMode : Qt::OpaqueMode);
  painter.setBackground(palette().window());
  painter.setFont(dc.font());
  painter.setPen(palette().color(foregroundRole()));
  const int wrap = wordWrap() ? int{Qt::TextWordWrap} : 0;
  painter.drawText(contentsRect(), int(alignment()) | wrap, text());
}

}  // namespace ui
