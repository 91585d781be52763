#include "ui/system_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <utility>

namespace ui {
namespace {

constexpr const char* kCommandProperty = "systemCommand";

// Qt's translations word these items for its own windows' menus.
QString StandardItemText(unsigned command) {
  switch (command) {
    case SC_MINIMIZE: return QCoreApplication::translate("QMdiSubWindow", "Mi&nimize");
    case SC_CLOSE: return QCoreApplication::translate("QMdiSubWindow", "&Close");
    default: return {};
  }
}

}  // namespace

SystemMenu::SystemMenu(QWidget* window, bool minimizeBox, CommandSink sink)
    : QMenu(window), window_(window), sink_(std::move(sink)) {
  setObjectName("systemMenu");
  if (minimizeBox) {
    AppendItem(SC_MINIMIZE, StandardItemText(SC_MINIMIZE));
    AppendSeparator();
  }
  AppendItem(SC_CLOSE, StandardItemText(SC_CLOSE));
}

void SystemMenu::AppendSeparator() { addSeparator(); }

void SystemMenu::AppendItem(unsigned command, const QString& text) {
  QAction* action = addAction(text);
  action->setProperty(kCommandProperty, command);
  // Queued to the window, not to the menu: the call then never runs inside
  // the menu's own handling, and is dropped with the window.
  connect(
      action, &QAction::triggered, window_, [sink = sink_, command] { sink(command); },
      Qt::QueuedConnection);
}

bool SystemMenu::ModifyItem(unsigned command, const QString& text) {
  for (QAction* action : actions()) {
    if (!action->isSeparator() && action->property(kCommandProperty).toUInt() == command) {
      action->setText(text);
      return true;
    }
  }
  return false;
}

void SystemMenu::Popup(const QPoint& globalPos) { popup(globalPos); }

void SystemMenu::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) NameStandardItems();
  QMenu::changeEvent(event);
}

void SystemMenu::NameStandardItems() {
  for (const unsigned command : {SC_MINIMIZE, SC_CLOSE}) ModifyItem(command, StandardItemText(command));
}

}  // namespace ui
