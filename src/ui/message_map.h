// A dialog's message map: one table that binds the window messages and the
// control notifications to the dialog's handlers, looked up the way a
// Windows dialog dispatches, first matching entry wins.
#pragma once

#include <QPoint>
#include <span>
#include <variant>

class QBrush;
class QWidget;

namespace ui {

class CDC;

enum Message {
  // Messages to the dialog window itself.
  WM_CREATE,
  WM_DESTROY,
  WM_CTLCOLOR,
  WM_CONTEXTMENU,
  WM_SYSCOMMAND,
  WM_MOUSEMOVE,
  WM_LBUTTONDOWN,
  // Notifications of a control, with the Windows meaning: BN_CLICKED when a
  // button is clicked, CBN_SELCHANGE when the user (never the program)
  // chooses an item, EN_CHANGE whenever an edit's text changes.
  BN_CLICKED,
  CBN_SELCHANGE,
  EN_CHANGE,
};

// Kind of control that asks for its colours with WM_CTLCOLOR.
inline constexpr unsigned CTLCOLOR_STATIC = 6;

// One message as it travels to a handler, with the result it gives back.
struct WindowMessage {
  explicit WindowMessage(Message m) : message(m) {}

  Message message;
  int controlId = 0;           // notifications: the control that sends it
  unsigned wParam = 0;         // system command, mouse key flags, control kind
  long lParam = 0;
  QPoint point;                // mouse messages: client; context menu: screen
  QWidget* window = nullptr;   // the window the message concerns
  CDC* dc = nullptr;           // WM_CTLCOLOR: the control's drawing context
  int result = 0;              // WM_CREATE: -1 fails the creation
  const QBrush* brush = nullptr;  // WM_CTLCOLOR: the background, or null
};

template <class Dlg>
struct MessageEntry {
  using Handler = std::variant<
      void (Dlg::*)(),                                   // notifications, WM_DESTROY
      int (Dlg::*)(),                                    // WM_CREATE
      void (Dlg::*)(unsigned, long),                     // WM_SYSCOMMAND
      void (Dlg::*)(unsigned, QPoint),                   // mouse messages
      void (Dlg::*)(QWidget*, QPoint),                   // WM_CONTEXTMENU
      const QBrush* (Dlg::*)(CDC&, QWidget*, unsigned)>;  // WM_CTLCOLOR
  Message message;
  int controlId;  // 0 for messages to the dialog itself
  Handler handler;
};

template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};

// Calls the handler that the map binds to the message; false when none is.
template <class Dlg>
bool Dispatch(Dlg& dlg, std::span<const MessageEntry<Dlg>> map, WindowMessage& m) {
  for (const MessageEntry<Dlg>& entry : map) {
    if (entry.message != m.message || entry.controlId != m.controlId) continue;
    std::visit(
        Overloaded{
            [&](void (Dlg::*h)()) { (dlg.*h)(); },
            [&](int (Dlg::*h)()) { m.result = (dlg.*h)(); },
            [&](void (Dlg::*h)(unsigned, long)) { (dlg.*h)(m.wParam, m.lParam); },
            [&](void (Dlg::*h)(unsigned, QPoint)) { (dlg.*h)(m.wParam, m.point); },
            [&](void (Dlg::*h)(QWidget*, QPoint)) { (dlg.*h)(m.window, m.point); },
            [&](const QBrush* (Dlg::*h)(CDC&, QWidget*, unsigned)) {
              m.brush = (dlg.*h)(*m.dc, m.window, m.wParam);
            },
        },
        entry.handler);
    return true;
  }
  return false;
}

}  // namespace ui
