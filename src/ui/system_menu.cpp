#include "ui/system_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <utility>

namespace ui {
namespace {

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
    : window_(window), sink_(std::move(sink)) {
  if (minimizeBox) {
    AppendItem(SC_MINIMIZE, StandardItemText(SC_MINIMIZE));
    AppendSeparator();
  }
  AppendItem(SC_CLOSE, StandardItemText(SC_CLOSE));
  window_->installEventFilter(this);
}

SystemMenu::~SystemMenu() = default;

void SystemMenu::AppendSeparator() {
  items_.push_back({true, 0, {}});
  if (menu_) AddAction(items_.back());
}

void SystemMenu::AppendItem(unsigned command, const QString& text) {
  items_.push_back({false, command, text});
  if (menu_) AddAction(items_.back());
}

bool SystemMenu::ModifyItem(unsigned command, const QString& text) {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].separator || items_[i].command != command) continue;
    items_[i].text = text;
    if (menu_) menu_->actions().at(static_cast<qsizetype>(i))->setText(text);
    return true;
  }
  return false;
}

void SystemMenu::Popup(const QPoint& globalPos) { menu()->popup(globalPos); }

void SystemMenu::Hide() {
  if (menu_) menu_->hide();
}

QMenu* SystemMenu::menu() {
  if (!menu_) {
    menu_ = std::make_unique<QMenu>(window_);
    menu_->setObjectName("systemMenu");
    for (const Item& item : items_) AddAction(item);
  }
  return menu_.get();
}

void SystemMenu::AddAction(const Item& item) {
  if (item.separator) {
    menu_->addSeparator();
    return;
  }
  QAction* action = menu_->addAction(item.text);
  // Queued to the window, not to the menu: the call then never runs inside
  // the menu's own handling, and is dropped with the window.
  connect(
      action, &QAction::triggered, window_,
      [sink = sink_, command = item.command] { sink(command); }, Qt::QueuedConnection);
}

bool SystemMenu::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::LanguageChange) NameStandardItems();
  return QObject::eventFilter(watched, event);
}

void SystemMenu::NameStandardItems() {
  for (const unsigned command : {SC_MINIMIZE, SC_CLOSE})
    ModifyItem(command, StandardItemText(command));
}

}  // namespace ui
