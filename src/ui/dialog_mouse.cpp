// A dialog's mouse input as Windows delivers it, its pre-translation, and
// the window menu that stands in for the title bar's.
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QShortcut>
#include <QWindow>

#include "ui/dialog.h"
#include "ui/static_control.h"

namespace ui {

void CDialog::CreateSystemMenu() {
  // The window's own mouse input passes PreTranslateMessage before any
  // widget of it sees it.
  windowHandle()->installEventFilter(this);
  systemMenu_ = std::make_unique<SystemMenu>(this, template_.minimizeBox,
                                             [this](unsigned command) { OnSysCommand(command); });
  // The keys that open a window menu; Alt+Space only where the window
  // manager passes it on.
  for (const QKeySequence& keys :
       {QKeySequence(Qt::ALT | Qt::Key_Space), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this,
            [this] { OpenSystemMenu(mapToGlobal(QPoint(0, 0))); });
  }
}

// On Windows a right click on the title bar opens the window menu; here the
// title bar is the window manager's, so the dialog's own background stands
// in for it.
void CDialog::contextMenuEvent(QContextMenuEvent* event) {
  if (!childAt(event->pos())) OpenSystemMenu(event->globalPos());
}

void CDialog::OpenSystemMenu(const QPoint& globalPos) {
  if (SystemMenu* menu = GetSystemMenu()) menu->Popup(globalPos);
}

// Qt passes a control's unwanted mouse input on to the dialog; on Windows
// the message stays with the control, so the dialog only takes its own.
void CDialog::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (MessageTarget(point) == this) OnMouseMove(point);
}

void CDialog::mousePressEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (event->button() != Qt::LeftButton || MessageTarget(point) != this)
    return QDialog::mousePressEvent(event);
  OnLButtonDown(point);
}

// The second press of a double click is WM_LBUTTONDBLCLK on Windows, not a
// second WM_LBUTTONDOWN; the dialog binds nothing to it. Qt would hand it
// to mousePressEvent.
void CDialog::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

bool CDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched != windowHandle()) return QDialog::eventFilter(watched, event);
  MouseMessage::Kind kind;
  switch (event->type()) {
    case QEvent::MouseMove: kind = MouseMessage::Move; break;
    case QEvent::MouseButtonPress: kind = MouseMessage::LeftButtonDown; break;
    case QEvent::MouseButtonRelease: kind = MouseMessage::LeftButtonUp; break;
    default: return false;
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (kind != MouseMessage::Move && mouse->button() != Qt::LeftButton) return false;
  const QPoint point = mouse->position().toPoint();
  QWidget* target = MessageTarget(point);
  return WalkPreTranslateTree({kind, target, target->mapFrom(this, point)});
}

// From the window the message is meant for up to the dialog, each with an
// object of its own gets a look; the first that takes the message ends it.
bool CDialog::WalkPreTranslateTree(const MouseMessage& message) {
  for (QWidget* window = message.window; window && window != this;
       window = window->parentWidget()) {
    CStatic* attached = CStatic::FromHandlePermanent(window);
    if (attached && attached->PreTranslateMessage(message)) return true;
  }
  return PreTranslateMessage(message);
}

// The window Windows sends a mouse message at that point to: the window
// holding the capture, else the enabled control under the pointer (statics
// without the notify style let it through), else the dialog.
QWidget* CDialog::MessageTarget(QPoint point) {
  QWidget* grabber = QWidget::mouseGrabber();
  if (grabber && grabber->window() == this) return grabber;
  QWidget* control = childAt(point);
  while (control && control != this && !control->isEnabled()) control = control->parentWidget();
  return control ? control : this;
}

}  // namespace ui
