#include "ui/accessible_link.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>

namespace ui {
namespace {

// The press of each link widget. Qt makes an accessible interface only when
// a screen reader first asks for one, so the factory looks the widget up here.
QHash<const QObject*, std::function<void()>>& Presses() {
  static QHash<const QObject*, std::function<void()>> presses;
  return presses;
}

class AccessibleLink : public QAccessibleWidget {
public:
  explicit AccessibleLink(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Link) {}

  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty())
      if (const auto* label = qobject_cast<const QLabel*>(widget())) text = label->text();
    return text;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    return state;
  }

  QStringList actionNames() const override { return {pressAction()}; }

  void doAction(const QString& action) override {
    if (action != pressAction()) return;
    const auto press = Presses().constFind(object());
    if (press != Presses().constEnd()) (*press)();
  }
};

QAccessibleInterface* LinkFactory(const QString& /*className*/, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  return widget && Presses().contains(widget) ? new AccessibleLink(widget) : nullptr;
}

}  // namespace

void MakeAccessibleLink(QWidget* widget, std::function<void()> press) {
  static const bool installed = [] {
    QAccessible::installFactory(LinkFactory);
    return true;
  }();
  static_cast<void>(installed);
  Presses().emplace(widget, std::move(press));
  QObject::connect(widget, &QObject::destroyed, [widget] { Presses().remove(widget); });
  // A label makes its interface as soon as its text is set; dropping it
  // lets the next question reach the factory.
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace ui
