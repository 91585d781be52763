// The window menu of a dialog. On this platform the title bar and its menu
// belong to the window manager, so the dialog carries a menu of its own that
// behaves like one: the window commands Qt can carry out here, in Qt's
// language, to which the dialog appends its own items, each sending its
// command to the dialog.
// As on Windows, a command arrives once the menu has closed and its own
// event handling has returned: a command may end the window, and the menu
// with it, or open a box that runs a loop of its own.
// The menu's widget is made the first time it is needed: most sessions
// never open the menu, and its widget and actions cost start-up a tenth of
// a megabyte.
#pragma once

#include <QMenu>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace ui {

// Standard window commands, with their Windows numbers.
inline constexpr unsigned SC_MINIMIZE = 0xF020;
inline constexpr unsigned SC_CLOSE = 0xF060;

class SystemMenu : public QObject {
  Q_OBJECT

public:
  using CommandSink = std::function<void(unsigned command)>;

  // A window without a minimize box has no Minimize item.
  SystemMenu(QWidget* window, bool minimizeBox, CommandSink sink);
  ~SystemMenu() override;

  void AppendSeparator();
  void AppendItem(unsigned command, const QString& text);
  // Gives the item of that command a new text, keeping its place; false
  // when no item has that command.
  bool ModifyItem(unsigned command, const QString& text);

  void Popup(const QPoint& globalPos);
  void Hide();
  // The menu's widget, made at the first call.
  QMenu* menu();

protected:
  // The standard items follow Qt's language, which the window hears of.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct Item {
    bool separator;
    unsigned command;
    QString text;
  };

  void AddAction(const Item& item);
  void NameStandardItems();

  QWidget* window_;
  CommandSink sink_;
  std::vector<Item> items_;
  std::unique_ptr<QMenu> menu_;
};

}  // namespace ui
