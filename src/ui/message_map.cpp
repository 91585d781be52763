/*
 * Packs a Qt mouse event into a window message, with the held buttons and modifier keys as flag
 * bits in wParam.
 */
#include "ui/message_map.h"

#include <QMouseEvent>

namespace ui {
namespace {

// A left drag with Shift gives 0x0001 | 0x0004 = 0x0005. On a release, the button let go no longer
// counts as held.
unsigned MouseKeyFlags(const QMouseEvent& event) {
  // MK_LBUTTON, MK_RBUTTON, MK_SHIFT, MK_CONTROL, MK_MBUTTON
  unsigned flags = 0;
  if (event.buttons() & Qt::LeftButton) flags |= 0x0001;
  if (event.buttons() & Qt::RightButton) flags |= 0x0002;
  if (event.modifiers() & Qt::ShiftModifier) flags |= 0x0004;
  if (event.modifiers() & Qt::ControlModifier) flags |= 0x0008;
  if (event.buttons() & Qt::MiddleButton) flags |= 0x0010;
  return flags;
}

}  // namespace

WindowMessage MouseMessage(Message kind, QWidget* window, QPoint point,
                           const QMouseEvent& event) {
  WindowMessage message{kind};
  message.window = window;
  message.wParam = MouseKeyFlags(event);
  message.point = point;
  return message;
}

}  // namespace ui
