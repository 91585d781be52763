#include "ui/static_text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "ui/focus_rect.h"
#include "ui/readable_colour.h"

namespace ui {

const QBrush* NullBrush() {
  static const QBrush hollow(Qt::NoBrush);
  return &hollow;
}

StaticText::StaticText(QWidget* parent, ColourRequest request, ClickSink clicked)
    : QLabel(parent), request_(std::move(request)), clicked_(std::move(clicked)) {
  // A static shows its text as it stands; a language file's text that
  // looks like HTML must not draw links or load pictures.
  setTextFormat(Qt::PlainText);
  SetNotify(false);
}

void StaticText::SetNotify(bool notify) {
  notify_ = notify;
  setAttribute(Qt::WA_TransparentForMouseEvents, !notify);
  // A Windows static with the notify style hears every move over it.
  setMouseTracking(notify);
}

void StaticText::paintEvent(QPaintEvent* event) {
  CDC dc(font());
  const QBrush* background = request_ ? request_(dc, this) : nullptr;
  if (!background) {
    QLabel::paintEvent(event);
  } else {
    PaintAsChosen(dc, *background);
  }
  if (hasFocus()) DrawFocusRect(this);
}

void StaticText::PaintAsChosen(const CDC& dc, const QBrush& background) {
  // The dialog chose the look: fill the whole control with its brush and
  // draw the text in its font and colour.
  QPainter painter(this);
  painter.fillRect(rect(), background);
  // Without a text there is no colour to work out; the result field starts
  // empty, and its first frame then never reads the maths library's pages.
  if (text().isEmpty()) return;
  // An opaque background mode fills the text's own cells, as on Windows.
  painter.setBackgroundMode(dc.transparent() ? Qt::TransparentMode : Qt::OpaqueMode);
  painter.setBackground(palette().window());
  painter.setFont(dc.font());
  painter.setPen(TextColour(dc, background));
  const int wrap = wordWrap() ? int{Qt::TextWordWrap} : 0;
  painter.drawText(contentsRect(), int(alignment()) | wrap, text());
}

// The default text colour goes with the background: on a brush of the
// dialog's own the system's text colour is black on its light grey, and a
// dark palette's light text would not read there. A colour the dialog
// chose stays as it is on a light palette, and becomes a shade that reads
// on a dark one.
QColor StaticText::TextColour(const CDC& dc, const QBrush& background) const {
  const bool ownGround = background.style() == Qt::SolidPattern;
  const QColor ground = ownGround ? background.color() : palette().color(QPalette::Window);
  if (!dc.textColour()) return ownGround ? TextColourOn(ground) : palette().color(foregroundRole());
  const bool darkPalette = palette().color(QPalette::Window).lightness() <
                           palette().color(QPalette::WindowText).lightness();
  return darkPalette ? ReadableOn(*dc.textColour(), ground) : *dc.textColour();
}

// A static reports a click when the button goes down, not when it comes up.
void StaticText::mousePressEvent(QMouseEvent* event) {
  if (!notify_ || event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
  event->accept();
  if (clicked_) clicked_();
}

// A static with the notify style that has the keyboard focus takes Enter
// and Space as a click.
void StaticText::keyPressEvent(QKeyEvent* event) {
  const bool press = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                     event->key() == Qt::Key_Space;
  if (!notify_ || !press || event->modifiers() != Qt::NoModifier)
    return QLabel::keyPressEvent(event);
  event->accept();
  if (clicked_) clicked_();
}

// The second press of a double click reports a double click, which nothing
// here binds, not a second click.
void StaticText::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!notify_) return QLabel::mouseDoubleClickEvent(event);
  event->accept();
}

}  // namespace ui
