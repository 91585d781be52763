#include "plan_window/plan_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "plan_window/answers_model.h"
#include "plan_window/answers_table.h"
#include "plan_window/days_chart.h"
#include "plan_window/group_table.h"
#include "plan_window/name_field.h"
#include "plan_window/named.h"
#include "plan_window/plan_text.h"
#include "plan_window/recorder_editor.h"
#include "plan_window/recorder_list.h"
#include "ui/desktop_font.h"
#include "ui/path_text.h"
#include "ui/print_dialog.h"
#include "ui/table_text.h"

namespace plan_window {
namespace {

constexpr QSize kFirstSize{1000, 860};
constexpr int kLeastChartHeight = 260;
constexpr int kAnswerRowsShown = 5;

}  // namespace

PlanWindow::PlanWindow(const PlanWindowStart& start, QWidget* parent)
    : SitePlanWindow(parent),
      boxes_(&ui::AskPrinterBox),
      prompts_(start.prompts != nullptr ? *start.prompts : boxes_),
      texts_(start.language.plan),
      reportTexts_(start.language.report),
      numbers_(WindowNumbers::OfLanguage(start.language.code.c_str())),
      keptFolder_(start.keptFolder) {
  setObjectName(QStringLiteral("PlanWindow"));
  ui::FollowDesktopFont(this);
  MakeMenu();
  MakeLayout();
  ApplyTexts();
  resize(kFirstSize);
  NewPlan();
  // The session may end the program without another word once it has
  // asked it to save, and at its end it closes every window, which must
  // then ask nothing: there may be nobody left to answer.
  connect(qApp, &QGuiApplication::commitDataRequest, this, &PlanWindow::KeepUnsavedChanges);
  qApp->installEventFilter(this);
}

// The fields point into the plan and its texts, which would go before the
// widgets, and a closing window still asks them for what they show.
PlanWindow::~PlanWindow() { delete takeCentralWidget(); }

void PlanWindow::MakeMenu() {
  fileMenu_ = Named(menuBar()->addMenu(QString()), "fileMenu");
  const auto add = [this](const char* name, const QKeySequence& keys,
                          const std::function<void()>& slot) {
    QAction* action = fileMenu_->addAction(QString());
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  new_ = add("newPlan", QKeySequence::New, [this] { NewPlan(); });
  open_ = add("openPlan", QKeySequence::Open, [this] { Open(); });
  save_ = add("savePlan", QKeySequence::Save, [this] { Save(); });
  saveAs_ = add("savePlanAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { SaveAs(); });
  fileMenu_->addSeparator();
  exportCsv_ = add("exportCsv", {}, [this] { ExportCsv(); });
  exportPdf_ = add("exportPdf", {}, [this] { ExportPdf(); });
  print_ = add("printPlan", QKeySequence::Print, [this] { Print(); });
  fileMenu_->addSeparator();
  // Queued: the window may go while its menu still handles the click.
  close_ = add("closePlan", QKeySequence(Qt::CTRL | Qt::Key_W),
               [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); });
}

QWidget* PlanWindow::MakeRecorderList() {
  auto* column = new QWidget(this);
  recordersLabel_ = new QLabel(column);
  recorderList_ = new RecorderListModel(plan_, this);
  recorders_ = Named(new QListView(column), "recorderList");
  recorders_->setModel(recorderList_);
  // Every row one line: a thousand names are not measured one by one.
  recorders_->setUniformItemSizes(true);
  recordersLabel_->setBuddy(recorders_);
  addRecorder_ = Named(new QPushButton(column), "addRecorder");
  removeRecorder_ = Named(new QPushButton(column), "removeRecorder");
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(recordersLabel_);
  layout->addWidget(recorders_, 1);
  layout->addWidget(addRecorder_);
  layout->addWidget(removeRecorder_);
  connect(recorders_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { ChooseRecorder(current.row()); });
  connect(addRecorder_, &QPushButton::clicked, this, &PlanWindow::AddRecorder);
  connect(removeRecorder_, &QPushButton::clicked, this, &PlanWindow::RemoveRecorder);
  return column;
}

void PlanWindow::MakeLayout() {
  auto* central = new QWidget(this);
  setCentralWidget(central);
  nameLabel_ = new QLabel(central);
  name_ = Named(new NameField(central), "planName");
  nameLabel_->setBuddy(name_);
  editor_ = Named(new RecorderEditor(texts_, numbers_, central), "recorderEditor");
  answersLabel_ = new QLabel(central);
  answersModel_ = new AnswersModel(plan_, texts_, reportTexts_, numbers_, this);
  answers_ = Named(new AnswersTable(central), "answersTable");
  answers_->setModel(answersModel_);
  answers_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  answers_->setTabKeyNavigation(false);
  answers_->verticalHeader()->hide();
  answersLabel_->setBuddy(answers_);
  answers_->setMaximumHeight(answers_->horizontalHeader()->sizeHint().height() +
                             kAnswerRowsShown * answers_->verticalHeader()->defaultSectionSize() +
                             2 * answers_->frameWidth());
  message_ = Named(new QLabel(central), "planMessage");
  message_->setWordWrap(true);
  message_->setTextFormat(Qt::PlainText);
  QPalette palette = message_->palette();
  palette.setColor(QPalette::WindowText, Qt::darkRed);
  message_->setPalette(palette);
  chart_ = Named(new DaysChart(texts_, reportTexts_, numbers_, central), "daysChart");
  chart_->setMinimumHeight(kLeastChartHeight);
  // A picture of the answers, with nothing to do by the keys.
  chart_->setFocusPolicy(Qt::NoFocus);

  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(nameLabel_);
  nameRow->addWidget(name_, 1);
  auto* editing = new QHBoxLayout;
  editing->addWidget(MakeRecorderList(), 1);
  editing->addWidget(editor_, 4);
  auto* layout = new QVBoxLayout(central);
  layout->addLayout(nameRow);
  layout->addLayout(editing, 2);
  layout->addWidget(answersLabel_);
  layout->addWidget(answers_);
  layout->addWidget(message_);
  layout->addWidget(chart_, 3);

  connect(name_, &NameField::NameEdited, this, [this](const std::string& name) {
    plan_.name = name;
    Modified();
  });
  connect(editor_, &RecorderEditor::NameChanged, this,
          [this] { recorderList_->NameChanged(CurrentRow()); });
  connect(editor_, &RecorderEditor::Changed, this, &PlanWindow::RecorderEdited);
  SetTabOrder();
}

// Top to bottom, and left to right in each row.
void PlanWindow::SetTabOrder() {
  QList<QWidget*> order{name_, recorders_, addRecorder_, removeRecorder_};
  order << editor_->TabOrder() << answers_;
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

QString PlanWindow::PlanText(PlanTextId id) const { return plan_window::PlanText(texts_, id); }

void PlanWindow::SetLanguage(const LanguageTexts& language) {
  texts_ = language.plan;
  reportTexts_ = language.report;
  numbers_ = WindowNumbers::OfLanguage(language.code.c_str());
  ApplyTexts();
}

void PlanWindow::ApplyTexts() {
  fileMenu_->setTitle(PlanText(PLAN_FILE_MENU));
  for (const auto& [action, id] : {std::pair{new_, PLAN_NEW},
                                   {open_, PLAN_OPEN},
                                   {save_, PLAN_SAVE},
                                   {saveAs_, PLAN_SAVE_AS},
                                   {exportCsv_, PLAN_EXPORT_CSV},
                                   {exportPdf_, PLAN_EXPORT_PDF},
                                   {print_, PLAN_PRINT},
                                   {close_, PLAN_CLOSE}})
    action->setText(PlanText(id));
  nameLabel_->setText(PlanText(PLAN_NAME));
  recordersLabel_->setText(PlanText(PLAN_RECORDERS));
  NameForReader(recorders_, recordersLabel_->text());
  addRecorder_->setText(PlanText(PLAN_ADD_RECORDER));
  removeRecorder_->setText(PlanText(PLAN_REMOVE_RECORDER));
  answersLabel_->setText(PlanText(PLAN_ANSWERS));
  NameForReader(answers_, answersLabel_->text());
  editor_->ApplyTexts();
  UpdateTitle();
  answersModel_->Reset();
  chart_->TextsChanged();
  ShowAnswers();
}

// The file's name, the modified mark and the plan's name; Qt reads "[*]"
// as the place of the mark, so the names show as they stand.
void PlanWindow::UpdateTitle() {
  const QString file =
      path_.isEmpty() ? PlanText(PLAN_UNTITLED) : ui::ShownPath(QFileInfo(path_).fileName());
  setWindowTitle(ui::AsWindowTitle(file) + QStringLiteral("[*] - ") +
                 ui::AsWindowTitle(QString::fromStdString(plan_.name)) + QStringLiteral(" - ") +
                 ui::AsWindowTitle(PlanText(PLAN_TITLE)));
}

void PlanWindow::ShowPlan() {
  name_->ShowName(plan_.name);
  colours_.Reset(plan_.recorders.size());
  recorderList_->Reset();
  answersModel_->Reset();
  recorders_->setCurrentIndex(recorderList_->index(0));
  ChooseRecorder(0);
  UpdateTitle();
  ShowAnswers();
}

int PlanWindow::CurrentRow() const { return recorders_->currentIndex().row(); }

void PlanWindow::ChooseRecorder(int row) {
  const bool chosen = row >= 0 && row < static_cast<int>(plan_.recorders.size());
  editor_->SetRecorder(chosen ? &plan_.recorders[static_cast<std::size_t>(row)] : nullptr);
  removeRecorder_->setEnabled(plan_.recorders.size() > 1);
}

plan::Recorder PlanWindow::NewRecorder() const {
  const std::string number = std::to_string(plan_.recorders.size() + 1);
  return {.name = reportTexts_[REPORT_RECORDER] + " " + number,
          .model = &kRecorderModels.front(),
          .groups = {NewGroup()},
          .drives = {},
          .targetDays = {}};
}

void PlanWindow::AddRecorder() {
  plan_.recorders.push_back(NewRecorder());
  colours_.Add();
  recorderList_->Added();
  // The editor points into the grown list.
  recorders_->setCurrentIndex(recorderList_->index(recorderList_->rowCount() - 1));
  answersModel_->Added();
  Modified();
  ShowAnswers();
}

// A plan keeps one recorder at least, as its file must.
void PlanWindow::RemoveRecorder() {
  const int row = CurrentRow();
  if (plan_.recorders.size() <= 1 || row < 0) return;
  editor_->SetRecorder(nullptr);
  plan_.recorders.erase(plan_.recorders.begin() + row);
  const auto index = static_cast<std::size_t>(row);
  colours_.Remove(index);
  recorderList_->Removed(row);
  answersModel_->Removed(index);
  ChooseRecorder(CurrentRow());
  Modified();
  ShowAnswers();
}

void PlanWindow::RecorderEdited() {
  answersModel_->Changed(static_cast<std::size_t>(CurrentRow()));
  Modified();
  ShowAnswers();
}

void PlanWindow::Modified() {
  setWindowModified(true);
  UpdateTitle();
}

void PlanWindow::ShowAnswers() {
  const QString wrong = answersModel_->WrongLines();
  message_->setText(wrong);
  message_->setVisible(!wrong.isEmpty());
  const std::vector<RecorderState>& states = answersModel_->States();
  std::vector<ChartBar> bars;
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].answers)
      AddChartBar(bars, plan_.recorders[i], *states[i].answers, colours_.Of(i));
  chart_->SetBars(std::move(bars));
}

void PlanWindow::closeEvent(QCloseEvent* event) {
  if (sessionEnds_ || MayDiscardChanges())
    event->accept();
  else
    event->ignore();
}

// The application's Quit comes before it closes the windows.
bool PlanWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == qApp && event->type() == QEvent::Quit && !sessionEnds_) {
    sessionEnds_ = true;
    KeepUnsavedChanges();
  }
  return SitePlanWindow::eventFilter(watched, event);
}

}  // namespace plan_window
