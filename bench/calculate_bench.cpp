// One press of Calculate on the real window: with the choices the window
// opens with and a disk size of 500, and with each kind of smart recording.
// On Qt's offscreen platform unless QT_QPA_PLATFORM names another.
//
// Two measures of the press: BM_Calculate times the button's clicked
// signal, which the message map hands to CPlannerDlg::OnCalculate, and
// nothing of the window around it; BM_PressCalculate times what the user
// waits for, a mouse press and release through the window, as the window
// system delivers them, until the result field has painted the answer.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QTest>

#include "dialog/planner_dlg.h"
#include "resource.h"
#include "support/pointer.h"
#include "ui/prompts.h"

namespace {

// What a user enters before pressing Calculate; null leaves a control as
// the window opens it.
struct Entry {
  const char* name;
  bool smart;
  const char* motion;
  const char* eventCount;
  const char* eventDuration;
};

const Entry kEntries[] = {
    {"StartUpChoices", false, nullptr, nullptr, nullptr},
    {"SmartRecordingMotion", true, "30%", nullptr, nullptr},
    {"SmartRecordingEvents", true, nullptr, "10", "6"},
};

template <class Widget>
Widget* Control(CPlannerDlg& dlg, int id) {
  return qobject_cast<Widget*>(dlg.GetDlgItem(id));
}

// Typing into a field, and typing an item's text on a list, which picks it
// as a choice of the user's.
void TypeInto(QWidget* control, const char* text) {
  control->setFocus();
  QTest::keyClicks(control, QString::fromLatin1(text));
}

bool Enter(CPlannerDlg& dlg, const Entry& entry) {
  if (entry.smart) Control<QAbstractButton>(dlg, IDC_SMART)->click();
  if (entry.motion) TypeInto(Control<QComboBox>(dlg, IDC_MOTION), entry.motion);
  if (entry.eventCount) TypeInto(Control<QLineEdit>(dlg, IDC_EVENTCOUNT), entry.eventCount);
  if (entry.eventDuration)
    TypeInto(Control<QLineEdit>(dlg, IDC_EVENTDURATION), entry.eventDuration);
  TypeInto(Control<QLineEdit>(dlg, IDC_DISKSIZE), "500");
  return dlg.GetDlgItemText(IDC_DISKSIZE) == "500" &&
         (!entry.motion || dlg.GetComboText(IDC_MOTION) == entry.motion);
}

// Each box the window would show is counted instead of waiting for a user;
// the calculator asks nothing else.
class CountedBoxes final : public ui::Prompts {
public:
  void ShowMessage(const ui::MessageBoxCall&) override { ++count; }
  ui::SaveAnswer AskToSaveChanges(const ui::QuestionCall&) override {
    return ui::SaveAnswer::kCancel;
  }
  ui::KeptAnswer AskToOpenKeptChanges(const ui::QuestionCall&) override {
    return ui::KeptAnswer::kLater;
  }
  QString AskFileName(const ui::FileDialogCall&) override { return {}; }
  bool AskPrinter(QWidget*, QPrinter&, const ui::PrintFileCheck&) override { return false; }
  bool ShowPrintPreview(QWidget*, QPrinter&, const ui::PagePainter&) override { return false; }

  int count = 0;
};

// Counts the paint events of a widget.
class PaintCounter : public QObject {
  Q_OBJECT

public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }

  int count = 0;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return QObject::eventFilter(watched, event);
  }
};

// Handles the window's events until the widget has painted once more than
// before; false if it has not within a second. The window's repaint flushes
// its pixels in the same pass as the paint, so they have gone to the screen
// (under xcb, to the X server) when this returns.
bool WaitForPaint(const PaintCounter& paints, int before) {
  const QDeadlineTimer deadline(1000);
  while (paints.count == before) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents();
  }
  return true;
}

// The window shown and active, the entry typed, and one press of Calculate
// that gave an answer; false if any of it failed.
bool Ready(CPlannerDlg& dlg, const Entry& entry, const CountedBoxes& boxes) {
  auto* calculate = dlg.Create() ? Control<QAbstractButton>(dlg, IDC_CALCULATE) : nullptr;
  if (!calculate || !pointer::ShowActive(&dlg) || !Enter(dlg, entry)) return false;
  Q_EMIT calculate->clicked();
  return boxes.count == 0 && !dlg.GetDlgItemText(IDC_RESULT).empty();
}

void BM_Calculate(benchmark::State& state, const Entry& entry) {
  CountedBoxes boxes;
  char code[3] = "EN";
  ui::LanguageCode language(code);
  CPlannerDlg dlg(nullptr, language, &boxes);
  if (!Ready(dlg, entry, boxes)) {
    state.SkipWithError("the window gave no answer");
    return;
  }
  auto* calculate = Control<QAbstractButton>(dlg, IDC_CALCULATE);
  for (auto _ : state) {
    Q_EMIT calculate->clicked();
    // As between two presses of a user: an input changes, the answer goes
    // and the window paints.
    state.PauseTiming();
    dlg.ClearResult();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

void BM_PressCalculate(benchmark::State& state, const Entry& entry) {
  CountedBoxes boxes;
  char code[3] = "EN";
  ui::LanguageCode language(code);
  CPlannerDlg dlg(nullptr, language, &boxes);
  if (!Ready(dlg, entry, boxes)) {
    state.SkipWithError("the window gave no answer");
    return;
  }
  const QWidget* calculate = dlg.GetDlgItem(IDC_CALCULATE);
  const QPoint point = pointer::InWindow(calculate, calculate->rect().center());
  PaintCounter paints(dlg.GetDlgItem(IDC_RESULT));
  for (auto _ : state) {
    // As between two presses of a user: an input changes, the answer goes
    // and the window paints. A field that kept its text would not repaint.
    state.PauseTiming();
    dlg.ClearResult();
    const bool cleared = WaitForPaint(paints, paints.count);
    const int before = paints.count;
    state.ResumeTiming();
    pointer::ClickAt(&dlg, point);
    if (!cleared || !WaitForPaint(paints, before)) {
      state.SkipWithError("the result field did not repaint");
      return;
    }
  }
  if (boxes.count > 0 || dlg.GetDlgItemText(IDC_RESULT).empty())
    state.SkipWithError("the press gave no answer");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (const Entry& entry : kEntries) {
    benchmark::RegisterBenchmark((std::string("BM_Calculate/") + entry.name).c_str(), BM_Calculate,
                                 entry)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("BM_PressCalculate/") + entry.name).c_str(),
                                 BM_PressCalculate, entry)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

#include "calculate_bench.moc"
