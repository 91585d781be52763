// A dialog's message map: one table that binds the notifications of its
// controls to the dialog's handlers, looked up the way a Windows dialog
// dispatches, the first matching row winning. Window messages to the
// dialog itself are virtual methods of ui::CDialog instead, overridden as
// Qt's own event handlers are.
#pragma once

#include <span>

namespace ui {

// With the Windows meaning: BN_CLICKED when a button is clicked,
// CBN_SELCHANGE when the user (never the program) chooses another item,
// EN_CHANGE whenever an edit's text changes, also by the program.
enum Notification { BN_CLICKED, CBN_SELCHANGE, EN_CHANGE };

template <class Dlg>
struct MessageEntry {
  Notification notification;
  int controlId;
  void (Dlg::*handler)();
};

// Calls the handler that the map binds to the control's notification;
// false when none is.
template <class Dlg>
bool Dispatch(Dlg& dlg, std::span<const MessageEntry<Dlg>> map, Notification notification,
              int controlId) {
  for (const MessageEntry<Dlg>& entry : map) {
    if (entry.notification != notification || entry.controlId != controlId) continue;
    (dlg.*entry.handler)();
    return true;
  }
  return false;
}

}  // namespace ui
