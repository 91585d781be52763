#include "ui/desktop_font.h"

#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QWidget>

namespace ui {
namespace {

// Watches the application's events for the window it belongs to: a window
// being readied for its first showing (its polish) that was opened from
// that window, directly or through another such window, takes its font
// from the one that opened it, before it is laid out.
class FontFollower : public QObject {
public:
  explicit FontFollower(QWidget* window) : QObject(window), window_(window) {
    window_->setFont(DesktopFont());
    qApp->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Polish && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      if (widget->isWindow() && OpenedFromWindow(widget))
        widget->setAttribute(Qt::WA_WindowPropagation);
    } else if (event->type() == QEvent::ThemeChange && watched == window_) {
      window_->setFont(DesktopFont());
    }
    return QObject::eventFilter(watched, event);
  }

private:
  bool OpenedFromWindow(const QWidget* window) const {
    for (const QWidget* opener = window->parentWidget(); opener != nullptr;
         opener = opener->window()->parentWidget()) {
      if (opener->window() == window_) return true;
    }
    return false;
  }

  QWidget* window_;
};

}  // namespace

QFont DesktopFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  // Whole as the desktop gives it: what it leaves unsaid, such as the
  // hinting, is Qt's default and not the application's font's.
  font.setResolveMask(QFont::AllPropertiesResolved);
  return font;
}

void FollowDesktopFont(QWidget* window) { new FontFollower(window); }

}  // namespace ui
