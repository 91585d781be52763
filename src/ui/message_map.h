// A dialog's message map: one table that binds the window messages and the
// control notifications to the dialog's handlers, looked up the way a
// Windows dialog dispatches, first matching entry wins.
#pragma once

#include <QPoint>
#include <span>
#include <variant>

class QBrush;
class QMouseEvent;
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
  WM_LBUTTONUP,
  WM_SETCURSOR,
  // Notifications of a control, with the Windows meaning: BN_CLICKED when a
  // button is clicked, CBN_SELCHANGE when the user (never the program)
  // chooses an item, EN_CHANGE whenever an edit's text changes.
  BN_CLICKED,
  CBN_SELCHANGE,
  EN_CHANGE,
  STN_CLICKED,  // a static with the notify style was clicked
  // What the parent reflects back to the control object that sent it.
  WM_CTLCOLOR_REFLECT,
  STN_CLICKED_REFLECT,
};

// Kind of control that asks for its colours with WM_CTLCOLOR.
inline constexpr unsigned CTLCOLOR_STATIC = 6;
// WM_SETCURSOR: the pointer is over the window's client area.
inline constexpr unsigned HTCLIENT = 1;

// One message as it travels to a handler, with the result it gives back.
struct WindowMessage {
  explicit WindowMessage(Message m) : message(m) {}

  Message message;
  int controlId = 0;           // notifications: the control that sends it
  unsigned wParam = 0;         // system command, mouse key flags, control kind,
                               // WM_SETCURSOR: hit-test code
  long lParam = 0;             // WM_SETCURSOR: the mouse message that set it off
  QPoint point;                // mouse messages: in window's client area;
                               // context menu: screen
  QWidget* window = nullptr;   // the window the message concerns
  CDC* dc = nullptr;           // WM_CTLCOLOR: the control's drawing context
  int result = 0;              // WM_CREATE: -1 fails the creation;
                               // WM_SETCURSOR: 1 when the cursor was set
  const QBrush* brush = nullptr;  // WM_CTLCOLOR: the background, or null
};

// The mouse message for an event, meant for window, at a point of its
// client area; the key flags (MK_LBUTTON, MK_SHIFT ...) come from the event.
WindowMessage MouseMessage(Message kind, QWidget* window, QPoint point,
                           const QMouseEvent& event);

template <class Dlg>
struct MessageEntry {
  using Handler = std::variant<
      void (Dlg::*)(),                                   // notifications, WM_DESTROY
      int (Dlg::*)(),                                    // WM_CREATE
      void (Dlg::*)(unsigned, long),                     // WM_SYSCOMMAND
      void (Dlg::*)(unsigned, QPoint),                   // mouse messages
      void (Dlg::*)(QWidget*, QPoint),                   // WM_CONTEXTMENU
      bool (Dlg::*)(QWidget*, unsigned, unsigned),       // WM_SETCURSOR
      const QBrush* (Dlg::*)(CDC&, QWidget*, unsigned),  // WM_CTLCOLOR
      const QBrush* (Dlg::*)(CDC&, unsigned)>;           // WM_CTLCOLOR_REFLECT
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
            [&](bool (Dlg::*h)(QWidget*, unsigned, unsigned)) {
              m.result = (dlg.*h)(m.window, m.wParam, static_cast<unsigned>(m.lParam)) ? 1 : 0;
            },
            [&](const QBrush* (Dlg::*h)(CDC&, QWidget*, unsigned)) {
              m.brush = (dlg.*h)(*m.dc, m.window, m.wParam);
            },
            [&](const QBrush* (Dlg::*h)(CDC&, unsigned)) { m.brush = (dlg.*h)(*m.dc, m.wParam); },
        },
        entry.handler);
    return true;
  }
  return false;
}

}  // namespace ui
