#include "ui/system_menu.h"

#include <QAction>
#include <utility>

namespace ui {
namespace {

constexpr const char* kCommandProperty = "systemCommand";

}  // namespace

SystemMenu::SystemMenu(QWidget* window, bool minimizeBox, CommandSink sink)
    : window_(window), menu_(window), sink_(std::move(sink)) {
  menu_.setObjectName("systemMenu");
  if (minimizeBox) {
    AppendItem(SC_MINIMIZE, QStringLiteral("Mi&nimize"));
    AppendSeparator();
  }
  AppendItem(SC_CLOSE, QStringLiteral("&Close"));
}

void SystemMenu::AppendSeparator() { menu_.addSeparator(); }

void SystemMenu::AppendItem(unsigned command, const QString& text) {
  QAction* action = menu_.addAction(text);
  action->setProperty(kCommandProperty, command);
  // Queued to the window, not to the menu: the call then never runs inside
  // the menu's own handling, and is dropped with the window.
  QObject::connect(
      action, &QAction::triggered, window_, [sink = sink_, command] { sink(command); },
      Qt::QueuedConnection);
}

bool SystemMenu::ModifyItem(unsigned command, const QString& text) {
  for (QAction* action : menu_.actions()) {
    if (!action->isSeparator() &&
        action->property(kCommandProperty).toUInt() == command) {
      action->setText(text);
      return true;
    }
  }
  return false;
}

void SystemMenu::Popup(const QPoint& globalPos) { menu_.popup(globalPos); }

}  // namespace ui
