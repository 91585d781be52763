// The calculator window written directly in Qt (bench/direct_dialog.h),
// the yardstick of the window's start, shows what the program's window
// shows: for every control of the template, a widget of the same kind at
// the same place, with the same text, items, state and image.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <memory>

#include "dialog/main_dialog_template.h"
#include "dialog_fixture.h"
#include "direct_dialog.h"
#include "support/named_rows.h"

namespace ui {
// A control of the template, named in a failure by its identifier's name.
void PrintTo(const ControlTemplate& control, std::ostream* out);
void PrintTo(const ControlTemplate& control, std::ostream* out) { *out << control.name; }
}  // namespace ui

namespace {

using named_rows::RowName;

// What a user sees of a control.
struct Shown {
  QString kind;
  QRect geometry;
  QString text;
  QStringList items;
  int current = -1;
  bool enabled = false;
  bool checked = false;
  QImage image;

  friend bool operator==(const Shown&, const Shown&) = default;
  friend void PrintTo(const Shown& shown, std::ostream* out) {
    const QRect& r = shown.geometry;
    *out << shown.kind.toStdString() << " at " << r.x() << "," << r.y() << " " << r.width() << "x"
         << r.height() << " \"" << shown.text.toStdString() << "\" items ["
         << shown.items.join(QLatin1Char('|')).toStdString() << "] current " << shown.current
         << (shown.enabled ? " enabled" : " disabled") << (shown.checked ? " checked" : "")
         << " image " << shown.image.width() << "x" << shown.image.height();
  }
};

bool TakesDigitsOnly(const QLineEdit* field) {
  if (field->validator() == nullptr) return false;
  QString digits = QStringLiteral("0123456789");
  QString letter = QStringLiteral("1a");
  int at = 0;
  return field->validator()->validate(digits, at) == QValidator::Acceptable &&
         field->validator()->validate(letter, at) == QValidator::Invalid;
}

QString KindOf(const QWidget* control) {
  if (qobject_cast<const QComboBox*>(control)) return QStringLiteral("list");
  if (auto* field = qobject_cast<const QLineEdit*>(control))
    return TakesDigitsOnly(field) ? QStringLiteral("number field") : QStringLiteral("field");
  if (auto* label = qobject_cast<const QLabel*>(control)) {
    if (!label->pixmap().isNull()) return QStringLiteral("picture");
    const Qt::Alignment across = label->alignment() & Qt::AlignHorizontal_Mask;
    return across == Qt::AlignRight     ? QStringLiteral("label")
           : across == Qt::AlignHCenter ? QStringLiteral("centred text")
                                        : QStringLiteral("text");
  }
  if (qobject_cast<const QGroupBox*>(control) || qobject_cast<const ui::GroupFrame*>(control))
    return QStringLiteral("group");
  if (qobject_cast<const QRadioButton*>(control)) return QStringLiteral("radio button");
  if (qobject_cast<const QCheckBox*>(control)) return QStringLiteral("check box");
  if (auto* button = qobject_cast<const QPushButton*>(control)) {
    if (button->isFlat()) return QStringLiteral("flag");
    return button->isDefault() ? QStringLiteral("default button") : QStringLiteral("button");
  }
  return QString::fromLatin1(control->metaObject()->className());
}

QString TextOf(const QWidget* control) {
  if (auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
  return Caption(control);
}

QImage ImageOf(const QWidget* control) {
  QPixmap pixmap;
  if (auto* label = qobject_cast<const QLabel*>(control)) pixmap = label->pixmap();
  if (auto* button = qobject_cast<const QAbstractButton*>(control);
      button && !button->icon().isNull())
    pixmap = button->icon().pixmap(button->iconSize());
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

Shown ShownOf(const QWidget* control) {
  Shown shown;
  shown.kind = KindOf(control);
  shown.geometry = control->geometry();
  shown.text = TextOf(control);
  if (auto* list = qobject_cast<const QComboBox*>(control)) {
    shown.items = Items(list);
    shown.current = list->currentIndex();
  }
  shown.enabled = control->isEnabled();
  if (auto* button = qobject_cast<const QAbstractButton*>(control))
    shown.checked = button->isChecked();
  shown.image = ImageOf(control);
  return shown;
}

class DirectDialogTest : public DialogFixture<testing::TestWithParam<ui::ControlTemplate>> {
protected:
  void SetUp() override {
    ASSERT_TRUE(Make());
    direct_ = std::make_unique<DirectDialog>();
  }

  std::unique_ptr<DirectDialog> direct_;
};

TEST_P(DirectDialogTest, ShowsTheControlAsTheProgramDoes) {
  const QString name =
      QString::fromLatin1(GetParam().name.data(), static_cast<qsizetype>(GetParam().name.size()));
  const QWidget* real = dlg().findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
  const QWidget* direct = direct_->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
  ASSERT_NE(real, nullptr);
  ASSERT_NE(direct, nullptr) << "the direct window has no " << name.toStdString();
  EXPECT_EQ(ShownOf(direct), ShownOf(real));
}

INSTANTIATE_TEST_SUITE_P(Template, DirectDialogTest,
                         testing::ValuesIn(kMainDialogTemplate.controls.begin(),
                                           kMainDialogTemplate.controls.end()),
                         RowName<ui::ControlTemplate>);

// Nothing more than the template's controls, in a window of the same size
// and title.
TEST_F(DialogTest, DirectWindowHasTheTemplatesControlsAloneAtTheWindowsSize) {
  ASSERT_TRUE(Make());
  const DirectDialog direct;
  int controls = 0;
  for (const QObject* child : direct.children())
    if (child->isWidgetType() && !static_cast<const QWidget*>(child)->isWindow()) ++controls;
  EXPECT_EQ(controls, static_cast<int>(kMainDialogTemplate.controls.size()));
  EXPECT_EQ(direct.size(), dlg().size());
  EXPECT_EQ(direct.windowTitle(), dlg().windowTitle());
}

}  // namespace
