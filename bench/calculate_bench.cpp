// One press of Calculate on the real window, on Qt's offscreen platform:
// with the choices the window opens with and a disk size of 500, and with
// each kind of smart recording. The press is the button's clicked signal,
// which the message map hands to CPlannerDlg::OnCalculate.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "dialog/planner_dlg.h"
#include "resource.h"
#include "support/pointer.h"
#include "ui/message_box.h"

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

// Each box the window would show is counted instead of waiting for a user.
class CountedBoxes {
public:
  CountedBoxes()
      : previous_(ui::SetMessageBoxHook([this](const ui::MessageBoxCall&) { ++count; })) {}
  ~CountedBoxes() { ui::SetMessageBoxHook(std::move(previous_)); }
  CountedBoxes(const CountedBoxes&) = delete;
  CountedBoxes& operator=(const CountedBoxes&) = delete;

  int count = 0;

private:
  ui::MessageBoxHook previous_;
};

void BM_Calculate(benchmark::State& state, const Entry& entry) {
  const CountedBoxes boxes;
  char language[3] = "EN";
  CPlannerDlg dlg(nullptr, language);
  auto* calculate = dlg.Create() ? Control<QAbstractButton>(dlg, IDC_CALCULATE) : nullptr;
  if (!calculate || !pointer::ShowActive(&dlg) || !Enter(dlg, entry)) {
    state.SkipWithError("the window could not be made ready");
    return;
  }
  Q_EMIT calculate->clicked();
  if (boxes.count > 0 || dlg.GetDlgItemText(IDC_RESULT).empty()) {
    state.SkipWithError("Calculate gave no answer");
    return;
  }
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

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (const Entry& entry : kEntries)
    benchmark::RegisterBenchmark((std::string("BM_Calculate/") + entry.name).c_str(),
                                 BM_Calculate, entry)
        ->Unit(benchmark::kMicrosecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
