// A Qt generic plugin that closes the first top-level window once it is on
// screen, as a press on its close box would. Loaded through
// QT_QPA_GENERIC_PLUGINS=vardexcloseonshow, it lets the start-up benchmark
// run any Qt Widgets program from exec to its first shown window and
// through its normal shut-down, without an option of the program's own.
#include <QApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace {

class CloseOnShow : public QObject {
protected:
  // The expose event is where a window first has pixels on screen. The
  // close is queued, so the window paints for it before it goes.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!closing_ && event->type() == QEvent::Expose) {
      auto* window = qobject_cast<QWindow*>(watched);
      if (QWidget* widget = WidgetOf(window); widget && window->isExposed()) {
        closing_ = true;
        std::fprintf(stderr, "close-on-show: closing \"%s\"\n", qPrintable(window->title()));
        QMetaObject::invokeMethod(widget, &QWidget::close, Qt::QueuedConnection);
      }
    }
    return QObject::eventFilter(watched, event);
  }

private:
  static QWidget* WidgetOf(const QWindow* window) {
    if (window == nullptr) return nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->windowHandle() == window) return widget;
    return nullptr;
  }

  bool closing_ = false;
};

}  // namespace

class CloseOnShowPlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "close_on_show_plugin.json")

public:
  QObject* create(const QString& /*key*/, const QString& /*arguments*/) override {
    // Qt deletes the plugin's object itself, at the application's end.
    auto* watcher = new CloseOnShow;
    qApp->installEventFilter(watcher);
    return watcher;
  }
};

#include "close_on_show_plugin.moc"
