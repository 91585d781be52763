// The site plan window as the calculator opens it: by its window menu's
// item, above the About item, in the calculator's language; a flag that
// switches the calculator switches the open plan window too.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>
#include <functional>
#include <tuple>

#include "dialog/dialog_fixture.h"
#include "support/named_rows.h"
#include "support/plan_windows.h"
#include "support/window_menu.h"
#include "ui/dialog_template.h"

namespace {

using named_rows::PrintTo;
using named_rows::RowName;

template <class Base = testing::Test>
class LinkFixture : public DialogFixture<Base> {
protected:
  // The shipped language files beside the program.
  void ShipLanguages(std::initializer_list<const char*> codes) {
    for (const char* code : codes) {
      const std::string file = std::string("Vardex_") + code + ".ini";
      folder_.WriteLanguageFile(code, ReadBytes(std::filesystem::path(VARDEX_RES_DIR) / file));
    }
  }

  // Chooses the item with the keys or the mouse, as the row says.
  QWidget* OpenPlanWindow(bool byKeys) {
    QMenu* menu = byKeys
                      ? window_menu::OpenByKeys(&this->dlg())
                      : window_menu::OpenByRightClick(&this->dlg(), window_menu::kMainBackground);
    QAction* item = window_menu::Item(menu, PlanItemText());
    if (byKeys)
      window_menu::KeyToItem(menu, item);
    else
      window_menu::ClickItem(menu, item);
    return PlanWindows().value(0);
  }

  QString PlanItemText() {
    const QList<QAction*> actions = this->dlg().GetSystemMenu()->menu()->actions();
    return actions.size() >= 2 ? actions[actions.size() - 2]->text() : QString();
  }

  ProgramFolder folder_;
};

using CalculatorLink = LinkFixture<>;

TEST_F(CalculatorLink, MenuItemOpensOnePlanWindowAboveTheCalculator) {
  ASSERT_TRUE(Open());
  EXPECT_EQ(PlanItemText(), QStringLiteral("Site plan..."));

  QWidget* plan = OpenPlanWindow(true);
  ASSERT_NE(plan, nullptr);
  EXPECT_TRUE(QTest::qWaitForWindowActive(plan));
  EXPECT_EQ(plan->parentWidget(), &dlg());
  // Again, with the mouse: the window open comes up, no second one.
  ASSERT_TRUE(window_menu::Active(&dlg()));
  EXPECT_EQ(OpenPlanWindow(false), plan);
  EXPECT_EQ(PlanWindows().size(), 1);
  EXPECT_TRUE(boxes_.empty());
}

// A closed plan window goes when the item makes the next one.
TEST_F(CalculatorLink, ClosedPlanWindowMakesWayForANewOne) {
  ASSERT_TRUE(Open());
  QWidget* first = OpenPlanWindow(true);
  ASSERT_NE(first, nullptr);
  const QPointer<QWidget> closed = first;
  QTest::keyClick(first->windowHandle(), Qt::Key_W, Qt::ControlModifier);
  QCoreApplication::processEvents();
  ASSERT_FALSE(first->isVisible());

  ASSERT_TRUE(window_menu::Active(&dlg()));
  QWidget* next = OpenPlanWindow(true);
  EXPECT_TRUE(closed.isNull());
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(PlanWindows().size(), 1);
}

struct LanguageRow {
  const char* name;
  int flag;
  QString item;         // of the window menu
  QString titleEnd;     // of the plan window
  QString nameLabel;    // of the plan's name
  QString firstColumn;  // of the answers
  QString picture;      // of the first group, from the calculator's table
  QString driveSize;    // as its field shows it
};

const LanguageRow kLanguageRows[] = {
    {"German", IDC_LANG_DE, "Standortplan...", " - Standortplan", "Plan&name:", "Rekorder",
     QString::fromUtf8("Volle Größe (25KB)"), "4,000"},
    {"Spanish", IDC_LANG_ES, "Plan del sitio...", " - Plan del sitio",
     "&Nombre del plan:", "Grabador", "Completo (25KB)", "4,000"},
    {"English", IDC_LANG_EN, "Site plan...", " - Site plan", "Plan &name:", "Recorder",
     "Full Size (25KB)", "4.000"},
};

using PlanWindowLanguage = LinkFixture<testing::TestWithParam<LanguageRow>>;

TEST_P(PlanWindowLanguage, FollowsTheCalculatorsFlag) {
  ShipLanguages({"EN", "DE", "ES"});
  ASSERT_TRUE(Open());
  // From another language, so that the row's own is a change.
  Click(GetParam().flag == IDC_LANG_DE ? IDC_LANG_ES : IDC_LANG_DE);
  QWidget* plan = OpenPlanWindow(true);
  ASSERT_NE(plan, nullptr);
  ASSERT_TRUE(window_menu::Active(&dlg()));
  Click(GetParam().flag);

  EXPECT_EQ(PlanItemText(), GetParam().item);
  EXPECT_TRUE(plan->windowTitle().endsWith(GetParam().titleEnd))
      << plan->windowTitle().toStdString();
  auto* name = plan->findChild<QWidget*>(QStringLiteral("planName"));
  QLabel* label = nullptr;
  for (QLabel* each : plan->findChildren<QLabel*>())
    if (each->buddy() == name) label = each;
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), GetParam().nameLabel);
  auto* answers = plan->findChild<QTableView*>(QStringLiteral("answersTable"));
  EXPECT_EQ(answers->model()->headerData(0, Qt::Horizontal).toString(), GetParam().firstColumn);
  auto* groups = plan->findChild<QTableView*>(QStringLiteral("groupTable"));
  EXPECT_EQ(groups->model()->index(0, 2).data().toString(), GetParam().picture);
  EXPECT_EQ(plan->findChild<QAbstractSpinBox*>(QStringLiteral("driveSize"))->text(),
            GetParam().driveSize);
}

INSTANTIATE_TEST_SUITE_P(Flags, PlanWindowLanguage, testing::ValuesIn(kLanguageRows),
                         RowName<LanguageRow>);

// Without the language's file the calculator keeps its texts, and so does
// the plan window.
TEST_F(CalculatorLink, MissingFileLeavesThePlanWindowsLanguage) {
  ShipLanguages({"DE"});
  ASSERT_TRUE(Open());
  Click(IDC_LANG_DE);
  QWidget* plan = OpenPlanWindow(true);
  ASSERT_NE(plan, nullptr);
  ASSERT_TRUE(window_menu::Active(&dlg()));
  Click(IDC_LANG_ES);

  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_TRUE(plan->windowTitle().endsWith(QStringLiteral(" - Standortplan")));
  EXPECT_EQ(PlanItemText(), QStringLiteral("Standortplan..."));
}

// The calculator's own ends with a plan not saved: each asks the plan
// window's question first, Cancel keeps both windows open, Save and
// Discard end both.
struct EndRow {
  const char* name;
  std::function<void(CPlannerDlg& calculator)> end;
};

const EndRow kEndRows[] = {
    {"OkButton",
     [](CPlannerDlg& calculator) {
       auto* ok = qobject_cast<QAbstractButton*>(calculator.GetDlgItem(ui::IDOK));
       ASSERT_NE(ok, nullptr);
       QTest::mouseClick(ok, Qt::LeftButton);
     }},
    {"Escape",
     [](CPlannerDlg& calculator) { QTest::keyClick(calculator.windowHandle(), Qt::Key_Escape); }},
    // As the window manager asks when its close box is clicked.
    {"CloseBox", [](CPlannerDlg& calculator) { calculator.windowHandle()->close(); }},
    {"WindowMenuClose",
     [](CPlannerDlg& calculator) {
       QMenu* menu = window_menu::OpenByKeys(&calculator);
       window_menu::ClickItem(menu, window_menu::Item(menu, QStringLiteral("Close")));
     }},
};

struct AnswerRow {
  const char* name;
  ui::SaveAnswer answer;
  bool ends;
  bool saved;
};

const AnswerRow kAnswerRows[] = {
    {"Cancel", ui::SaveAnswer::kCancel, false, false},
    {"Discard", ui::SaveAnswer::kDiscard, true, false},
    {"Save", ui::SaveAnswer::kSave, true, true},
};

class CalculatorEnd : public LinkFixture<testing::TestWithParam<std::tuple<EndRow, AnswerRow>>> {
protected:
  CalculatorEnd() {
    prompts_.saveQuestion = [this](const ui::QuestionCall& call) {
      questions_.push_back(call);
      return std::get<1>(GetParam()).answer;
    };
    prompts_.fileName = [this](const ui::FileDialogCall&) {
      return QString::fromStdString((saved_ / "site.json").string());
    };
  }

  std::vector<ui::QuestionCall> questions_;
  TempDir saved_;
};

TEST_P(CalculatorEnd, AsksThePlanWindowsQuestionFirst) {
  const auto& [end, answer] = GetParam();
  ASSERT_TRUE(Open());
  QWidget* plan = OpenPlanWindow(true);
  ASSERT_NE(plan, nullptr);
  auto* name = plan->findChild<QLineEdit*>(QStringLiteral("planName"));
  QTest::mouseClick(name, Qt::LeftButton);
  QTest::keyClick(name, Qt::Key_X);
  ASSERT_TRUE(plan->isWindowModified());
  ASSERT_TRUE(window_menu::Active(&dlg()));

  end.end(dlg());
  QCoreApplication::processEvents();

  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_EQ(questions_[0].owner, plan);
  EXPECT_EQ(dlg().isVisible(), !answer.ends);
  EXPECT_EQ(plan->isVisible(), !answer.ends);
  EXPECT_EQ(std::filesystem::exists(saved_ / "site.json"), answer.saved);
}

std::string EndAndAnswerName(const testing::TestParamInfo<std::tuple<EndRow, AnswerRow>>& info) {
  return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Ends, CalculatorEnd,
                         testing::Combine(testing::ValuesIn(kEndRows),
                                          testing::ValuesIn(kAnswerRows)),
                         EndAndAnswerName);

// Without changes the calculator ends at once, the plan window with it.
TEST_F(CalculatorLink, EndsWithoutAQuestionWhenThePlanIsSaved) {
  prompts_.saveQuestion = [](const ui::QuestionCall&) {
    ADD_FAILURE() << "a question without changes";
    return ui::SaveAnswer::kCancel;
  };
  ASSERT_TRUE(Open());
  QWidget* plan = OpenPlanWindow(true);
  ASSERT_NE(plan, nullptr);
  ASSERT_TRUE(window_menu::Active(&dlg()));

  QTest::keyClick(dlg().windowHandle(), Qt::Key_Escape);

  EXPECT_FALSE(dlg().isVisible());
  EXPECT_FALSE(plan->isVisible());
}

}  // namespace
