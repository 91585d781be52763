// A dialog's window menu used as a user uses it: opened with a right click
// on the window's background or with Shift+F10, its items chosen with the
// mouse or the keys on the menu's own window. The menu hands its command to
// the window once its own handling has returned, so choosing an item also
// lets the window take the command, and whatever box that opens run its
// loop, before the call returns.
#pragma once

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace window_menu {

// A point of the calculator window where no control lies.
inline constexpr QPoint kMainBackground{8, 300};

// The open menu, or null after a failure.
inline QMenu* Opened() {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu || !QTest::qWaitForWindowExposed(menu)) {
    ADD_FAILURE() << "no window menu came up";
    return nullptr;
  }
  return menu;
}

// Once a box over the window has gone, a window manager makes the window
// active again; the offscreen platform has none, so this does what it would.
inline bool Active(QWidget* window) {
  if (!window->isActiveWindow()) window->activateWindow();
  if (QTest::qWaitForWindowActive(window)) return true;
  ADD_FAILURE() << "the window is not the active one";
  return false;
}

inline QMenu* OpenByRightClick(QWidget* window, QPoint background) {
  if (!Active(window)) return nullptr;
  QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, background);
  return Opened();
}

inline QMenu* OpenByKeys(QWidget* window) {
  if (!Active(window)) return nullptr;
  QTest::keyClick(window->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
  return Opened();
}

// The item with that text, mnemonic marks left out; the last item when
// text is empty.
inline QAction* Item(QMenu* menu, const QString& text = {}) {
  if (!menu) return nullptr;
  const QList<QAction*> actions = menu->actions();
  if (text.isEmpty()) return actions.isEmpty() ? nullptr : actions.back();
  for (QAction* action : actions)
    if (!action->isSeparator() && action->text().remove(QLatin1Char('&')) == text) return action;
  ADD_FAILURE() << "no item \"" << text.toStdString() << "\" in the window menu";
  return nullptr;
}

// Lets the window take the command of the item chosen.
inline void Deliver() { QCoreApplication::processEvents(); }

inline void ClickItem(QMenu* menu, QAction* item) {
  if (!menu || !item) return;
  const QPoint centre = menu->actionGeometry(item).center();
  QTest::mouseMove(menu->windowHandle(), centre);
  QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, centre);
  Deliver();
}

// Down through the items until the item is the active one, then Enter.
inline void KeyToItem(QMenu* menu, QAction* item) {
  if (!menu || !item) return;
  for (qsizetype step = 0; menu->activeAction() != item && step <= menu->actions().size(); ++step)
    QTest::keyClick(menu->windowHandle(), Qt::Key_Down);
  if (menu->activeAction() != item) {
    ADD_FAILURE() << "the keys never reached the item";
    return;
  }
  QTest::keyClick(menu->windowHandle(), Qt::Key_Return);
  Deliver();
}

// Closes a dialog with Escape on its own window, as a user ends a box.
inline void PressEscapeOn(QWidget* dialog) {
  QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
}

}  // namespace window_menu
