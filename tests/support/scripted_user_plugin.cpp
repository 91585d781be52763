// A Qt generic plugin that plays a user of the real program: loaded with
// QT_QPA_GENERIC_PLUGINS=vardexscripteduser, it reads the steps of
// VARDEX_USER_SCRIPT and, once a window of the program is active, carries
// them out one after the other with real mouse and key events on the
// program's own windows, as the window system would deliver a user's.
//
// Steps, separated by ";":
//   wait NAME       until the active window is named NAME (its object name,
//                   or its class for the boxes, "QMessageBox"); "wait menu"
//                   until a menu is open
//   click NAME      a left click in the middle of the control NAME of the
//                   active window
//   rightclick X,Y  a right click at that point of the active window
//   activate NAME   once a window named NAME shows, makes it the active
//                   one, as a user does who clicks its title bar
//   key KEYS        a key press and release on the window with the keyboard
//                   focus, the open menu first ("Shift+F10", "Down")
//   item TEXT       a left click on the item TEXT of the open menu
//   button TEXT     a left click on the button TEXT of the active message
//                   box, its shortcut mark left out ("Discard")
//   signal NAME     sends the process SIGTERM, SIGINT or SIGHUP
//   quit            the application's Quit event, as a session manager's
//                   "die" message sends it
//   say TEXT        writes "scripted user: TEXT" to standard error, for a
//                   test that waits until the steps before have been done
//   title           writes "scripted user: title TITLE" there, the title
//                   of the active window as the window system shows it
//   text            writes "scripted user: text TEXT" there, the text of
//                   the active message box
//   font            writes "scripted user: font FAMILY PIXELS" there, the
//                   font that the open menu, or else the active window,
//                   draws
//   cell NAME R,C   writes "scripted user: cell TEXT" there, the text of
//                   row R, column C of the item view NAME of the active
//                   window
// Each step gets its own timer: a step that opens a box runs the box's loop
// inside it, and the next step then runs inside that loop; but while a step
// is still sending its events (which may process others), the next waits.
// A step that cannot be carried out within the limit ends the program with
// status 3.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QGenericPlugin>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kStepPauseMs = 50;
// Reached only by a script that fails; under valgrind on a busy machine a
// step may take many seconds.
constexpr qint64 kStepLimitMs = 60000;

struct Step {
  QString verb;
  QString argument;
};

QList<Step> ParseScript(const QString& script) {
  QList<Step> steps;
  for (const QString& text : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString step = text.trimmed();
    const qsizetype space = step.indexOf(QLatin1Char(' '));
    steps.append({step.left(space), space < 0 ? QString() : step.mid(space + 1).trimmed()});
  }
  return steps;
}

QMenu* OpenMenu() {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  return menu && menu->isVisible() ? menu : nullptr;
}

bool IsNamed(const QWidget* widget, const QString& name) {
  return widget &&
         (widget->objectName() == name || QLatin1String(widget->metaObject()->className()) == name);
}

int SignalNamed(const QString& name) {
  if (name == QLatin1String("SIGTERM")) return SIGTERM;
  if (name == QLatin1String("SIGINT")) return SIGINT;
  if (name == QLatin1String("SIGHUP")) return SIGHUP;
  return 0;
}

class ScriptedUser : public QObject {
public:
  explicit ScriptedUser(QList<Step> steps) : steps_(std::move(steps)) { Schedule(); }

private:
  void Schedule() {
    QTimer::singleShot(kStepPauseMs, this, [this] { RunStep(); });
  }

  void RunStep() {
    if (next_ >= steps_.size()) return;
    if (StepBeforeBusy()) return Schedule();
    if (!clock_.isValid()) clock_.start();
    // Nothing happens before a window of the program is active.
    const Step& step = steps_[next_];
    if (QApplication::activeWindow() == nullptr) ActivateAWindow();
    if (QApplication::activeWindow() == nullptr || !Ready(step)) {
      if (clock_.elapsed() > kStepLimitMs) Fail(step, "its moment never came");
      return Schedule();
    }
    ++next_;
    clock_.invalidate();
    // The next step is on its way before this one may open a box.
    Schedule();
    performing_.append(QApplication::activeModalWidget());
    const bool done = Perform(step);
    performing_.removeLast();
    if (!done) Fail(step, "it failed");
  }

  // A step still on the stack is busy unless it has opened a box, whose
  // loop is now the one that runs.
  bool StepBeforeBusy() const {
    return !performing_.isEmpty() && QApplication::activeModalWidget() == performing_.last();
  }

  // Without a window manager nothing activates a window that maps, or the
  // window below a box that has gone: do what one would do, the box on top
  // first. An open menu keeps the window it belongs to.
  static void ActivateAWindow() {
    if (OpenMenu() != nullptr) return;
    if (QWidget* box = QApplication::activeModalWidget()) return box->activateWindow();
    for (QWidget* window : QApplication::topLevelWidgets())
      if (qobject_cast<QDialog*>(window) && window->isVisible()) return window->activateWindow();
  }

  // Whether the step can be carried out now.
  static bool Ready(const Step& step) {
    if (step.verb == QLatin1String("wait")) {
      if (step.argument == QLatin1String("menu")) return OpenMenu() != nullptr;
      return OpenMenu() == nullptr && IsNamed(QApplication::activeWindow(), step.argument);
    }
    if (step.verb == QLatin1String("item")) return OpenMenu() != nullptr;
    if (step.verb == QLatin1String("button"))
      return qobject_cast<QMessageBox*>(QApplication::activeWindow()) != nullptr;
    if (step.verb == QLatin1String("activate")) return ShownWindow(step.argument) != nullptr;
    // A window that has just become active may not have the focus yet.
    if (step.verb == QLatin1String("key"))
      return OpenMenu() != nullptr || QGuiApplication::focusWindow() != nullptr;
    return true;
  }

  static bool Perform(const Step& step) {
    const QString& verb = step.verb;
    if (verb == QLatin1String("wait")) return true;
    if (verb == QLatin1String("click")) return Click(step.argument);
    if (verb == QLatin1String("rightclick")) return RightClick(step.argument);
    if (verb == QLatin1String("activate")) return Activate(step.argument);
    if (verb == QLatin1String("key")) return Key(step.argument);
    if (verb == QLatin1String("item")) return ChooseItem(step.argument);
    if (verb == QLatin1String("button")) return ClickButton(step.argument);
    if (verb == QLatin1String("signal")) {
      const int number = SignalNamed(step.argument);
      return number != 0 && std::raise(number) == 0;
    }
    if (verb == QLatin1String("say")) {
      std::fprintf(stderr, "scripted user: %s\n", qPrintable(step.argument));
      std::fflush(stderr);
      return true;
    }
    if (verb == QLatin1String("title")) {
      std::fprintf(stderr, "scripted user: title %s\n",
                   qPrintable(QApplication::activeWindow()->windowHandle()->title()));
      std::fflush(stderr);
      return true;
    }
    if (verb == QLatin1String("text")) {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeWindow());
      if (box == nullptr) return false;
      std::fprintf(stderr, "scripted user: text %s\n", qPrintable(box->text()));
      std::fflush(stderr);
      return true;
    }
    if (verb == QLatin1String("font")) {
      const QWidget* shown = OpenMenu() != nullptr ? OpenMenu() : QApplication::activeWindow();
      const QFontInfo font(shown->font());
      std::fprintf(stderr, "scripted user: font %s %d\n", qPrintable(font.family()),
                   font.pixelSize());
      std::fflush(stderr);
      return true;
    }
    if (verb == QLatin1String("cell")) return WriteCell(step.argument);
    if (verb == QLatin1String("quit")) {
      QEvent quit(QEvent::Quit);
      QCoreApplication::sendEvent(qApp, &quit);
      return true;
    }
    return false;
  }

  static bool WriteCell(const QString& argument) {
    const QStringList parts = argument.split(QLatin1Char(' '));
    const QStringList rowColumn = parts.value(1).split(QLatin1Char(','));
    auto* view = QApplication::activeWindow()->findChild<QAbstractItemView*>(parts[0]);
    if (parts.size() != 2 || rowColumn.size() != 2 || view == nullptr) return false;
    const QModelIndex cell = view->model()->index(rowColumn[0].toInt(), rowColumn[1].toInt());
    std::fprintf(stderr, "scripted user: cell %s\n", qPrintable(cell.data().toString()));
    std::fflush(stderr);
    return true;
  }

  static bool Click(const QString& name) {
    QWidget* window = QApplication::activeWindow();
    auto* control = window->findChild<QWidget*>(name);
    if (control == nullptr || !control->isVisible()) return false;
    const QPoint centre = control->mapTo(window, control->rect().center());
    QTest::mouseMove(window->windowHandle(), centre);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, centre);
    return true;
  }

  static QWidget* ShownWindow(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (IsNamed(window, name) && window->isVisible()) return window;
    return nullptr;
  }

  static bool Activate(const QString& name) {
    ShownWindow(name)->activateWindow();
    return true;
  }

  static bool RightClick(const QString& point) {
    const QStringList xy = point.split(QLatin1Char(','));
    if (xy.size() != 2) return false;
    const QPoint where(xy[0].toInt(), xy[1].toInt());
    QWindow* window = QApplication::activeWindow()->windowHandle();
    QTest::mouseMove(window, where);
    QTest::mouseClick(window, Qt::RightButton, {}, where);
    return true;
  }

  static bool Key(const QString& keys) {
    const QKeySequence sequence = QKeySequence::fromString(keys, QKeySequence::PortableText);
    if (sequence.isEmpty()) return false;
    QWindow* window = OpenMenu() ? OpenMenu()->windowHandle() : QGuiApplication::focusWindow();
    if (window == nullptr) return false;
    QTest::keyClick(window, sequence[0].key(), sequence[0].keyboardModifiers());
    return true;
  }

  static bool ClickButton(const QString& text) {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeWindow());
    if (box == nullptr) return false;
    for (QAbstractButton* button : box->buttons()) {
      if (button->text().remove(QLatin1Char('&')) != text) continue;
      const QPoint centre = button->mapTo(box, button->rect().center());
      QTest::mouseMove(box->windowHandle(), centre);
      QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, centre);
      return true;
    }
    return false;
  }

  static bool ChooseItem(const QString& text) {
    QMenu* menu = OpenMenu();
    for (QAction* action : menu->actions()) {
      if (action->isSeparator() || action->text().remove(QLatin1Char('&')) != text) continue;
      const QPoint centre = menu->actionGeometry(action).center();
      QTest::mouseMove(menu->windowHandle(), centre);
      QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, centre);
      return true;
    }
    return false;
  }

  [[noreturn]] static void Fail(const Step& step, const char* why) {
    QWidget* active = QApplication::activeWindow();
    std::fprintf(stderr, "scripted user: \"%s %s\" could not be carried out: %s (active: %s)\n",
                 qPrintable(step.verb), qPrintable(step.argument), why,
                 active ? qPrintable(active->objectName()) : "none");
    std::_Exit(3);
  }

  QList<Step> steps_;
  qsizetype next_ = 0;
  // The box on top when each step still on the stack began.
  QList<QPointer<QWidget>> performing_;
  QElapsedTimer clock_;
};

}  // namespace

class ScriptedUserPlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "scripted_user_plugin.json")

public:
  QObject* create(const QString& /*key*/, const QString& /*arguments*/) override {
    // Qt deletes the plugin's object itself, at the application's end.
    return new ScriptedUser(ParseScript(qEnvironmentVariable("VARDEX_USER_SCRIPT")));
  }
};

#include "scripted_user_plugin.moc"
