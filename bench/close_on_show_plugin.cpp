// A Qt generic plugin that closes the first top-level window once it is on
// screen, as a press on its close box would. Loaded through
// QT_QPA_GENERIC_PLUGINS=vardexcloseonshow, it lets the start-up benchmark
// run any Qt Widgets program from exec to its first shown window and
// through its normal shut-down, without an option of the program's own.
//
// With a window's object name, QT_QPA_GENERIC_PLUGINS=vardexcloseonshow:NAME,
// it waits for that window instead and then closes every window, which ends
// the program; it prints when the window came on screen and how long the
// end took from there, both in milliseconds.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGenericPlugin>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <utility>

namespace {

class CloseOnShow : public QObject {
public:
  explicit CloseOnShow(QString name) : name_(std::move(name)) { clock_.start(); }
  // Qt deletes the object once the program's windows are gone.
  ~CloseOnShow() override {
    if (!name_.isEmpty() && closing_)
      std::fprintf(stderr, "close-on-show: ended %.3f ms after the close\n",
                   static_cast<double>(clock_.nsecsElapsed() - closedAt_) / 1e6);
  }
  CloseOnShow(const CloseOnShow&) = delete;
  CloseOnShow& operator=(const CloseOnShow&) = delete;

protected:
  // The expose event is where a window first has pixels on screen. The
  // close is queued, so the window paints for it before it goes.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!closing_ && event->type() == QEvent::Expose) {
      auto* window = qobject_cast<QWindow*>(watched);
      if (QWidget* widget = WidgetOf(window);
          widget && window->isExposed() && (name_.isEmpty() || widget->objectName() == name_)) {
        closing_ = true;
        std::fprintf(stderr, "close-on-show: closing \"%s\"\n", qPrintable(window->title()));
        if (name_.isEmpty())
          QMetaObject::invokeMethod(widget, &QWidget::close, Qt::QueuedConnection);
        else
          QMetaObject::invokeMethod(this, &CloseOnShow::CloseAll, Qt::QueuedConnection);
      }
    }
    return QObject::eventFilter(watched, event);
  }

private:
  // After the expose event, whose handling paints the window.
  void CloseAll() {
    closedAt_ = clock_.nsecsElapsed();
    std::fprintf(stderr, "close-on-show: %s shown at %.3f ms\n", qPrintable(name_),
                 static_cast<double>(closedAt_) / 1e6);
    QApplication::closeAllWindows();
  }

  static QWidget* WidgetOf(const QWindow* window) {
    if (window == nullptr) return nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->windowHandle() == window) return widget;
    return nullptr;
  }

  const QString name_;
  QElapsedTimer clock_;
  qint64 closedAt_ = 0;
  bool closing_ = false;
};

}  // namespace

class CloseOnShowPlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "close_on_show_plugin.json")

public:
  QObject* create(const QString& /*key*/, const QString& windowName) override {
    // Qt deletes the plugin's object itself, at the application's end.
    auto* watcher = new CloseOnShow(windowName);
    qApp->installEventFilter(watcher);
    return watcher;
  }
};

#include "close_on_show_plugin.moc"
