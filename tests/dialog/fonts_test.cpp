// One font for the calculator, its menus and its boxes: the dialog's, which
// the program makes the application's. The site plan window opened from it,
// and every window that the plan window opens, draw the desktop's font.
#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QToolTip>
#include <functional>
#include <utility>
#include <vector>

#include "dialog_fixture.h"
#include "support/named_rows.h"
#include "support/plan_windows.h"
#include "support/tool_tips.h"
#include "support/window_menu.h"
#include "ui/desktop_font.h"
#include "ui/dialog_font.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

// A font as it is drawn: the family installed that stands for it, at its
// size in pixels.
struct Drawn {
  QString family;
  int pixelSize;
  friend bool operator==(const Drawn&, const Drawn&) = default;
  friend void PrintTo(const Drawn& drawn, std::ostream* out) {
    *out << drawn.family.toStdString() << " " << drawn.pixelSize << " px";
  }
};

Drawn DrawnIn(const QFont& font) {
  const QFontInfo info(font);
  return {info.family(), info.pixelSize()};
}

// What each widget of a window draws its text in.
struct Seen {
  QString widget;
  Drawn drawn;
};

std::vector<Seen> FontsOf(QWidget* window) {
  std::vector<Seen> seen{
      {QString::fromLatin1(window->metaObject()->className()), DrawnIn(window->font())}};
  for (const QWidget* widget : window->findChildren<QWidget*>()) {
    const QString name = QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') +
                         widget->objectName();
    seen.push_back({name, DrawnIn(widget->font())});
    // The texts of a picture drawn as a scene, such as the plan's chart.
    const auto* view = qobject_cast<const QGraphicsView*>(widget);
    for (const QGraphicsItem* item :
         view && view->scene() ? view->scene()->items() : QList<QGraphicsItem*>()) {
      if (const auto* text = qgraphicsitem_cast<const QGraphicsTextItem*>(item))
        seen.push_back({name + QStringLiteral(": ") + text->toPlainText(), DrawnIn(text->font())});
    }
  }
  return seen;
}

// The fonts of the menu that has come up, which is then closed with Escape.
std::vector<Seen> FontsOfOpenMenu(const char* what) {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr) {
    ADD_FAILURE() << what << " did not come up";
    return {};
  }
  std::vector<Seen> seen = FontsOf(menu);
  QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
  return seen;
}

// The fonts of the modal box that the action brings up, read once it is on
// screen; then the box is answered, by default with Escape.
std::vector<Seen> FontsOfBoxOpenedBy(
    const std::function<void()>& action,
    const std::function<void(QWidget*)>& answer = window_menu::PressEscapeOn) {
  std::vector<Seen> seen;
  QWidget* before = QApplication::activeModalWidget();
  QTimer reader;
  QObject::connect(&reader, &QTimer::timeout, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr || box == before || !box->isVisible()) return;
    reader.stop();
    seen = FontsOf(box);
    answer(box);
  });
  reader.start(0);
  action();
  reader.stop();
  if (seen.empty()) ADD_FAILURE() << "no box came up";
  return seen;
}

class FontsFixture;

enum class Font { kDialogs, kDesktops };

struct FontRow {
  const char* name;
  std::vector<Seen> (*read)(FontsFixture& user);
  Font font;
};

// The site plan window, opened by the calculator's window menu.
QWidget* OpenPlanWindow(DialogDriver& user) {
  QMenu* menu = window_menu::OpenByKeys(&user.dlg());
  const QList<QAction*> items = menu ? menu->actions() : QList<QAction*>();
  window_menu::KeyToItem(menu, items.size() >= 2 ? items[items.size() - 2] : nullptr);
  QWidget* window = PlanWindows().value(0);
  if (window == nullptr || !window_menu::Active(window)) {
    ADD_FAILURE() << "no site plan window came up";
    return nullptr;
  }
  return window;
}

class FontsFixture : public DialogFixture<testing::TestWithParam<FontRow>> {
public:
  QWidget* PlanWindow() { return OpenPlanWindow(*this); }

  // The menu that comes up when a field is clicked with the right button.
  static std::vector<Seen> FieldMenu(QWidget* field) {
    QTest::mouseClick(field->window()->windowHandle(), Qt::RightButton, {},
                      pointer::InWindow(field, QPoint(8, field->height() / 2)));
    return FontsOfOpenMenu("the field's menu");
  }

  // Chooses an item of the plan window's File menu with the keys.
  static void FileMenuItem(QWidget* window, const char* item) {
    QTest::keyClick(window->windowHandle(), Qt::Key_F, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    window_menu::KeyToItem(menu, window->findChild<QAction*>(QLatin1String(item)));
  }

  ProgramFolder folder_;
  tool_tips::Clock clock_;
};

std::vector<Seen> CalculatorWindow(FontsFixture& user) { return FontsOf(&user.dlg()); }

std::vector<Seen> CalculatorMenu(FontsFixture& user) {
  window_menu::OpenByKeys(&user.dlg());
  return FontsOfOpenMenu("the window menu");
}

std::vector<Seen> CalculatorFieldMenu(FontsFixture& user) {
  QWidget* field = user.Control(IDC_DISKSIZE);
  return field ? FontsFixture::FieldMenu(field) : std::vector<Seen>();
}

// The box that Calculate brings up without a disk size.
std::vector<Seen> CalculatorMessageBox(FontsFixture& user) {
  const auto recorder = std::exchange(user.prompts_.message, nullptr);
  std::vector<Seen> seen = FontsOfBoxOpenedBy([&] { user.Click(IDC_CALCULATE); });
  user.prompts_.message = recorder;
  return seen;
}

std::vector<Seen> AboutBox(FontsFixture& user) {
  return FontsOfBoxOpenedBy([&] {
    QMenu* menu = window_menu::OpenByKeys(&user.dlg());
    window_menu::KeyToItem(menu, window_menu::Item(menu));
  });
}

std::vector<Seen> BannerTip(FontsFixture& user) {
  user.MoveTo({300, 50});
  user.MoveTo({302, 52});
  if (!user.clock_.ComesUp()) {
    ADD_FAILURE() << "the banner's tip did not come up";
    return {};
  }
  std::vector<Seen> seen;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->inherits("QTipLabel") && window->isVisible()) seen = FontsOf(window);
  QToolTip::hideText();
  return seen;
}

std::vector<Seen> PlanWindow(FontsFixture& user) {
  QWidget* window = user.PlanWindow();
  return window ? FontsOf(window) : std::vector<Seen>();
}

std::vector<Seen> PlanFileMenu(FontsFixture& user) {
  QWidget* window = user.PlanWindow();
  if (window == nullptr) return {};
  QTest::keyClick(window->windowHandle(), Qt::Key_F, Qt::AltModifier);
  return FontsOfOpenMenu("the File menu");
}

std::vector<Seen> PlanFieldMenu(FontsFixture& user) {
  QWidget* window = user.PlanWindow();
  QWidget* field = window ? window->findChild<QWidget*>(QStringLiteral("planName")) : nullptr;
  return field ? FontsFixture::FieldMenu(field) : std::vector<Seen>();
}

std::vector<Seen> PlanOpenBox(FontsFixture& user) {
  QWidget* window = user.PlanWindow();
  if (window == nullptr) return {};
  return FontsOfBoxOpenedBy([&] { FontsFixture::FileMenuItem(window, "openPlan"); });
}

std::vector<Seen> PlanSaveBox(FontsFixture& user) {
  QWidget* window = user.PlanWindow();
  if (window == nullptr) return {};
  return FontsOfBoxOpenedBy([&] { FontsFixture::FileMenuItem(window, "savePlanAs"); });
}

// The question before changes not saved go, answered Discard.
std::vector<Seen> PlanQuestion(FontsFixture& user) {
  QWidget* window = user.PlanWindow();
  if (window == nullptr) return {};
  QTest::keyClick(window->windowHandle(), Qt::Key_X);
  return FontsOfBoxOpenedBy(
      [&] { QTest::keyClick(window->windowHandle(), Qt::Key_W, Qt::ControlModifier); },
      [](QWidget* box) {
        auto* question = qobject_cast<QMessageBox*>(box);
        QAbstractButton* discard = question ? question->button(QMessageBox::Discard) : nullptr;
        if (discard == nullptr) return window_menu::PressEscapeOn(box);
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {},
                          pointer::InWindow(discard, discard->rect().center()));
      });
}

const FontRow kFontRows[] = {
    {"CalculatorControls", CalculatorWindow, Font::kDialogs},
    {"CalculatorWindowMenu", CalculatorMenu, Font::kDialogs},
    {"CalculatorFieldMenu", CalculatorFieldMenu, Font::kDialogs},
    {"CalculatorMessageBox", CalculatorMessageBox, Font::kDialogs},
    {"AboutBox", AboutBox, Font::kDialogs},
    {"BannerTip", BannerTip, Font::kDialogs},
    {"PlanWindow", PlanWindow, Font::kDesktops},
    {"PlanFileMenu", PlanFileMenu, Font::kDesktops},
    {"PlanFieldMenu", PlanFieldMenu, Font::kDesktops},
    {"PlanOpenBox", PlanOpenBox, Font::kDesktops},
    {"PlanSaveAsBox", PlanSaveBox, Font::kDesktops},
    {"PlanQuestion", PlanQuestion, Font::kDesktops},
};

using FontsTest = FontsFixture;

TEST_P(FontsTest, DrawnInTheWindowsFont) {
  ASSERT_TRUE(Open());
  const Drawn expected =
      DrawnIn(GetParam().font == Font::kDialogs ? ui::DialogFont() : ui::DesktopFont());
  // The test means something only where the two differ.
  ASSERT_NE(DrawnIn(ui::DialogFont()), DrawnIn(ui::DesktopFont()));
  const std::vector<Seen> read = GetParam().read(*this);
  ASSERT_FALSE(read.empty());
  for (const Seen& seen : read) EXPECT_EQ(seen.drawn, expected) << seen.widget.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, FontsTest, testing::ValuesIn(kFontRows), RowName<FontRow>);

// A change of the desktop's settings, as the platform tells it to each
// window, brings the plan window to the desktop's font of now, whatever it
// drew before.
TEST_F(DialogTest, PlanWindowTakesTheDesktopsFontAgainWhenTheDesktopChanges) {
  ProgramFolder folder;
  ASSERT_TRUE(Open());
  QWidget* window = OpenPlanWindow(*this);
  ASSERT_NE(window, nullptr);
  window->setFont(ui::DialogFont());
  ASSERT_NE(DrawnIn(window->font()), DrawnIn(ui::DesktopFont()));

  QEvent themeChange(QEvent::ThemeChange);
  QCoreApplication::sendEvent(window->windowHandle(), &themeChange);

  EXPECT_EQ(DrawnIn(window->font()), DrawnIn(ui::DesktopFont()));
}

}  // namespace
