// The site plan window with plans of 10 and 1,000 recorders (site_plan_file.h)
// in a temporary folder, on Qt's offscreen platform unless QT_QPA_PLATFORM
// names another:
//   BM_OpenPlan      a window made, the file opened and the window shown,
//                    until its answers and its chart have painted;
//   BM_ClosePlan     a shown window closed and deleted, as the calculator
//                    deletes a closed one;
//   BM_TypeCameras   a digit typed into the first group's cameras through
//                    the window, as a key press comes from the window
//                    system, until the answers and the chart have painted
//                    it.
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTableView>
#include <QTest>
#include <memory>
#include <string>

#include "plan_window/plan_window.h"
#include "site_plan_file.h"
#include "support/pointer.h"
#include "support/temp_dir.h"
#include "support/test_prompts.h"
#include "texts/language.h"

namespace {

constexpr int kRecorders[] = {10, 1000};

// The folder of the plans, written once.
const TempDir& Plans() {
  static const TempDir folder;
  return folder;
}

QString PlanFile(int recorders) {
  return QString::fromStdString(
      (Plans() / ("plan-" + std::to_string(recorders) + ".json")).string());
}

// Counts the paint events of a widget and of everything inside it.
class PaintCounter : public QObject {
public:
  explicit PaintCounter(QWidget* widget) {
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(this);
  }

  int count = 0;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return QObject::eventFilter(watched, event);
  }
};

// The answers table and the chart, each counted.
struct Painted {
  explicit Painted(QWidget& window)
      : answers(window.findChild<QWidget*>(QStringLiteral("answersTable"))),
        chart(window.findChild<QWidget*>(QStringLiteral("daysChart"))) {}

  // Handles events until both have painted since the counts of before;
  // false if they have not within ten seconds.
  bool Since(int answersBefore, int chartBefore) {
    const QDeadlineTimer deadline(10'000);
    while (answers.count == answersBefore || chart.count == chartBefore) {
      if (deadline.hasExpired()) return false;
      QCoreApplication::processEvents();
    }
    return true;
  }

  PaintCounter answers;
  PaintCounter chart;
};

// Every box is a failure: none comes up while a plan opens and is edited.
class NoBoxes {
public:
  NoBoxes() {
    prompts.message = [this](const ui::MessageBoxCall&) { ++count; };
  }

  int count = 0;
  TestPrompts prompts;
};

// The timed parts, apart and by name, so that callgrind can count their
// instructions alone (--toggle-collect, see README.md).

// A window of the plan, shown and painted; null when any of it failed.
[[gnu::noinline]] plan_window::PlanWindow* ShownPlan(int recorders, NoBoxes& boxes) {
  static const LanguageTexts kEnglish = BuiltInLanguageTexts();
  auto* window = new plan_window::PlanWindow({kEnglish, std::nullopt, &boxes.prompts}, nullptr);
  Painted painted(*window);
  if (!window->OpenFile(PlanFile(recorders)) || !pointer::ShowActive(window) ||
      !painted.Since(0, 0)) {
    delete window;
    return nullptr;
  }
  return window;
}

[[gnu::noinline]] void ClosePlan(plan_window::PlanWindow* window) {
  window->close();
  delete window;
}

// The digit typed into the open editor, until the answers and the chart
// have painted it.
[[gnu::noinline]] bool TypeDigit(QWindow* window, char digit, Painted& painted) {
  const int answersBefore = painted.answers.count;
  const int chartBefore = painted.chart.count;
  QTest::keyClick(window, digit);
  return painted.Since(answersBefore, chartBefore);
}

void BM_OpenPlan(benchmark::State& state) {
  NoBoxes boxes;
  const int recorders = static_cast<int>(state.range(0));
  for (auto _ : state) {
    plan_window::PlanWindow* window = ShownPlan(recorders, boxes);
    state.PauseTiming();
    const bool shown = window != nullptr && boxes.count == 0;
    delete window;
    QCoreApplication::processEvents();
    state.ResumeTiming();
    if (!shown) return state.SkipWithError("the plan did not show");
  }
}

void BM_ClosePlan(benchmark::State& state) {
  NoBoxes boxes;
  const int recorders = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    plan_window::PlanWindow* window = ShownPlan(recorders, boxes);
    if (!window || boxes.count > 0) return state.SkipWithError("the plan did not show");
    state.ResumeTiming();
    ClosePlan(window);
  }
}

void BM_TypeCameras(benchmark::State& state) {
  NoBoxes boxes;
  const std::unique_ptr<plan_window::PlanWindow> window(
      ShownPlan(static_cast<int>(state.range(0)), boxes));
  if (!window) return state.SkipWithError("the plan did not show");
  auto* groups = window->findChild<QTableView*>(QStringLiteral("groupTable"));
  const QModelIndex cameras = groups->model()->index(0, 0);
  const QPoint cell = pointer::InWindow(groups->viewport(), groups->visualRect(cameras).center());
  pointer::MoveTo(window.get(), cell);
  pointer::ClickAt(window.get(), cell);
  Painted painted(*window);
  // The first key opens the cell's editor, which then takes the others.
  char digit = '5';
  if (!TypeDigit(window->windowHandle(), digit, painted))
    return state.SkipWithError("the cell took no key");
  // Four and five cameras in turn, so that each key changes the first
  // recorder's answers and the totals.
  for (auto _ : state) {
    state.PauseTiming();
    QTest::keyClick(window->windowHandle(), Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::processEvents();
    digit = digit == '4' ? '5' : '4';
    state.ResumeTiming();
    if (!TypeDigit(window->windowHandle(), digit, painted))
      return state.SkipWithError("the answers and the chart did not repaint");
  }
  if (groups->model()->index(0, 0).data().toString() != QString(QLatin1Char(digit)) ||
      boxes.count > 0)
    state.SkipWithError("the cameras were not typed in");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (const int recorders : kRecorders)
    WriteBytes(PlanFile(recorders).toStdString(), site_plan_file::SiteFile(recorders));
  using Run = void (*)(benchmark::State&);
  for (const auto& [name, run] : {std::pair<const char*, Run>{"BM_OpenPlan", BM_OpenPlan},
                                  {"BM_ClosePlan", BM_ClosePlan},
                                  {"BM_TypeCameras", BM_TypeCameras}})
    benchmark::RegisterBenchmark(name, run)
        ->Arg(kRecorders[0])
        ->Arg(kRecorders[1])
        ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
