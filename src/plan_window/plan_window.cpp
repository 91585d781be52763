#include "plan_window/plan_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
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
#include "plan_window/target_status.h"
#include "ui/desktop_font.h"
#include "ui/path_text.h"
#include "ui/print_dialog.h"
#include "ui/table_text.h"

namespace plan_window {
namespace {

// The size the window asks for where the screen has room: the editing, a
// dozen rows of answers and the chart.
constexpr QSize kFirstSize{1000, 860};
// The share of the screen's free area the window takes at most as it opens.
constexpr double kMostScreenShare = 0.9;
// The shares of the splitter's height: the editing, the answers, the chart.
constexpr int kEditingShare = 420;
constexpr int kAnswersShare = 300;
constexpr int kChartShare = 280;
constexpr int kLeastChartHeight = 120;

}  // namespace

PlanWindow::PlanWindow(const PlanWindowStart& start, QWidget* parent)
    : SitePlanWindow(parent),
      boxes_(&ui::AskPrinterBox, &ui::ShowPrintPreviewBox),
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
  FitToScreen();
  NewPlan();
  connect(&edits_, &QUndoStack::cleanChanged, this, [this](bool clean) {
    setWindowModified(!clean);
    UpdateTitle();
  });
  connect(&edits_, &QUndoStack::canUndoChanged, undo_, &QAction::setEnabled);
  connect(&edits_, &QUndoStack::canRedoChanged, redo_, &QAction::setEnabled);
  connect(qApp, &QApplication::focusChanged, this, [this] { ++focusMoves_; });
  // The session may end the program without another word once it has
  // asked it to save, and at its end it closes every window, which must
  // then ask nothing: there may be nobody left to answer.
  connect(qApp, &QGuiApplication::commitDataRequest, this, &PlanWindow::KeepUnsavedChanges);
  qApp->installEventFilter(this);
}

// The fields point into the plan and its texts, which would go before the
// widgets, and a closing window still asks them for what they show; the
// stack's edits point into the window. The window's closing in QWidget's
// own destructor moves the focus, which must no longer reach this part.
PlanWindow::~PlanWindow() {
  edits_.disconnect(this);
  disconnect(qApp, nullptr, this, nullptr);
  qApp->removeEventFilter(this);
  delete takeCentralWidget();
}

QAction* PlanWindow::AddAction(QMenu* menu, const char* name, const QList<QKeySequence>& keys,
                               const std::function<void()>& slot) {
  QAction* action = menu->addAction(QString());
  action->setObjectName(QLatin1String(name));
  action->setShortcuts(keys);
  connect(action, &QAction::triggered, this, slot);
  return action;
}

void PlanWindow::MakeMenu() {
  fileMenu_ = Named(menuBar()->addMenu(QString()), "fileMenu");
  new_ = AddAction(fileMenu_, "newPlan", {QKeySequence::New}, [this] { NewPlan(); });
  open_ = AddAction(fileMenu_, "openPlan", {QKeySequence::Open}, [this] { Open(); });
  save_ = AddAction(fileMenu_, "savePlan", {QKeySequence::Save}, [this] { Save(); });
  saveAs_ = AddAction(fileMenu_, "savePlanAs", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                      [this] { SaveAs(); });
  fileMenu_->addSeparator();
  exportCsv_ = AddAction(fileMenu_, "exportCsv", {}, [this] { ExportCsv(); });
  exportPdf_ = AddAction(fileMenu_, "exportPdf", {}, [this] { ExportPdf(); });
  printPreview_ = AddAction(fileMenu_, "printPreview", {}, [this] { PrintPreview(); });
  print_ = AddAction(fileMenu_, "printPlan", {QKeySequence::Print}, [this] { Print(); });
  fileMenu_->addSeparator();
  // Queued: the window may go while its menu still handles the click.
  close_ = AddAction(fileMenu_, "closePlan", {QKeySequence(Qt::CTRL | Qt::Key_W)}, [this] {
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  });

  editMenu_ = Named(menuBar()->addMenu(QString()), "editMenu");
  undo_ =
      AddAction(editMenu_, "undo", {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { edits_.undo(); });
  redo_ = AddAction(
      editMenu_, "redo",
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
      [this] { edits_.redo(); });
  undo_->setEnabled(false);
  redo_->setEnabled(false);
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
  duplicateRecorder_ = Named(new QPushButton(column), "duplicateRecorder");
  removeRecorder_ = Named(new QPushButton(column), "removeRecorder");
  moveUp_ = Named(new QToolButton(column), "moveRecorderUp");
  moveDown_ = Named(new QToolButton(column), "moveRecorderDown");
  moveUp_->setArrowType(Qt::UpArrow);
  moveDown_->setArrowType(Qt::DownArrow);
  moveUp_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
  moveDown_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));
  auto* labelRow = new QHBoxLayout;
  labelRow->addWidget(recordersLabel_, 1);
  labelRow->addWidget(moveUp_);
  labelRow->addWidget(moveDown_);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(labelRow);
  layout->addWidget(recorders_, 1);
  for (QPushButton* button : {addRecorder_, duplicateRecorder_, removeRecorder_})
    layout->addWidget(button);
  connect(recorders_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { ChooseRecorder(current.row()); });
  connect(addRecorder_, &QPushButton::clicked, this, &PlanWindow::AddRecorder);
  connect(duplicateRecorder_, &QPushButton::clicked, this, &PlanWindow::DuplicateRecorder);
  connect(removeRecorder_, &QPushButton::clicked, this, &PlanWindow::RemoveRecorder);
  connect(moveUp_, &QToolButton::clicked, this, [this] { MoveRecorder(-1); });
  connect(moveDown_, &QToolButton::clicked, this, [this] { MoveRecorder(1); });
  return column;
}

// The summary above the table, the lines of wrong recorders and the units
// below it.
QWidget* PlanWindow::MakeAnswers() {
  auto* part = new QWidget(this);
  answersLabel_ = new QLabel(part);
  summary_ = Named(new QLabel(part), "planSummary");
  summary_->setTextFormat(Qt::PlainText);
  summary_->setWordWrap(true);
  answersModel_ = new AnswersModel(plan_, texts_, reportTexts_, numbers_, this);
  totalsModel_ = new TotalsModel(*answersModel_, this);
  answers_ = Named(new AnswersTable(part), "answersTable");
  answers_->SetModels(answersModel_, totalsModel_);
  answers_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  answers_->setTabKeyNavigation(false);
  answers_->verticalHeader()->hide();
  answersLabel_->setBuddy(answers_);
  units_ = Named(new QLabel(part), "planUnits");
  units_->setTextFormat(Qt::PlainText);
  units_->setWordWrap(true);
  answersLayout_ = new QVBoxLayout(part);
  answersLayout_->setContentsMargins(0, 0, 0, 0);
  answersLayout_->addWidget(answersLabel_);
  answersLayout_->addWidget(summary_);
  answersLayout_->addWidget(answers_, 1);
  answersLayout_->addWidget(answers_->Totals());
  answersLayout_->addWidget(answers_->ColumnsBar());
  answersLayout_->addWidget(units_);
  return part;
}

// The name above a splitter of the editing, the answers and the chart,
// which scroll as a whole where the window is smaller than they need.
void PlanWindow::MakeLayout() {
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("planScroll"));
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // The fields inside take the keys, not the area around them.
  scroll->setFocusPolicy(Qt::NoFocus);
  setCentralWidget(scroll);
  auto* central = new QWidget(scroll);
  nameLabel_ = new QLabel(central);
  name_ = Named(new NameField(central), "planName");
  nameLabel_->setBuddy(name_);
  editor_ = Named(new RecorderEditor(texts_, numbers_, central), "recorderEditor");
  chart_ = Named(new DaysChart(texts_, reportTexts_, numbers_, central), "daysChart");
  chart_->setMinimumHeight(kLeastChartHeight);
  // A picture of the answers, with nothing to do by the keys.
  chart_->setFocusPolicy(Qt::NoFocus);

  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(nameLabel_);
  nameRow->addWidget(name_, 1);
  observed_ = Named(new QLabel(central), "observedLine");
  observed_->setTextFormat(Qt::PlainText);
  observed_->setWordWrap(true);
  observed_->hide();
  auto* editing = new QWidget(central);
  auto* editingRow = new QHBoxLayout(editing);
  editingRow->setContentsMargins(0, 0, 0, 0);
  editingRow->addWidget(MakeRecorderList(), 1);
  auto* editorColumn = new QVBoxLayout;
  editorColumn->addWidget(editor_, 1);
  editorColumn->addWidget(observed_);
  editingRow->addLayout(editorColumn, 4);
  splitter_ = Named(new QSplitter(Qt::Vertical, central), "planSplitter");
  splitter_->setChildrenCollapsible(false);
  splitter_->addWidget(editing);
  splitter_->addWidget(MakeAnswers());
  splitter_->addWidget(chart_);
  // In these shares of its height as it opens, and as it grows.
  splitter_->setSizes({kEditingShare, kAnswersShare, kChartShare});
  auto* layout = new QVBoxLayout(central);
  layout->addLayout(nameRow);
  layout->addWidget(splitter_, 1);
  scroll->setWidget(central);

  connect(name_, &NameField::NameEdited, this, &PlanWindow::PlanNameEdited);
  connect(editor_, &RecorderEditor::NameChanged, this,
          [this] { recorderList_->NameChanged(CurrentRow()); });
  connect(editor_, &RecorderEditor::Changed, this, &PlanWindow::RecorderEdited);
  SetTabOrder();
}

// The size it asks for, within the free area of its screen at any scale,
// and its contents scroll where that is smaller than they need.
void PlanWindow::FitToScreen() {
  const QScreen* screen =
      this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
  QSize size = kFirstSize;
  if (screen != nullptr) {
    const QRect free = screen->availableGeometry();
    size = size.boundedTo(QSize(static_cast<int>(free.width() * kMostScreenShare),
                                static_cast<int>(free.height() * kMostScreenShare)));
    resize(size);
    move(free.topLeft() +
         QPoint((free.width() - size.width()) / 2, (free.height() - size.height()) / 2));
    return;
  }
  resize(size);
}

// Top to bottom, and left to right in each row.
void PlanWindow::SetTabOrder() {
  QList<QWidget*> order{name_,        recorders_,         moveUp_,        moveDown_,
                        addRecorder_, duplicateRecorder_, removeRecorder_};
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
  editMenu_->setTitle(PlanText(PLAN_EDIT_MENU));
  for (const auto& [action, id] : {std::pair{new_, PLAN_NEW},
                                   {open_, PLAN_OPEN},
                                   {save_, PLAN_SAVE},
                                   {saveAs_, PLAN_SAVE_AS},
                                   {exportCsv_, PLAN_EXPORT_CSV},
                                   {exportPdf_, PLAN_EXPORT_PDF},
                                   {printPreview_, PLAN_PRINT_PREVIEW},
                                   {print_, PLAN_PRINT},
                                   {close_, PLAN_CLOSE},
                                   {undo_, PLAN_UNDO},
                                   {redo_, PLAN_REDO}})
    action->setText(PlanText(id));
  nameLabel_->setText(PlanText(PLAN_NAME));
  recordersLabel_->setText(PlanText(PLAN_RECORDERS));
  NameForReader(recorders_, recordersLabel_->text());
  addRecorder_->setText(PlanText(PLAN_ADD_RECORDER));
  duplicateRecorder_->setText(PlanText(PLAN_DUPLICATE_RECORDER));
  removeRecorder_->setText(PlanText(PLAN_REMOVE_RECORDER));
  for (const auto& [button, id] : {std::pair{moveUp_, PLAN_MOVE_UP}, {moveDown_, PLAN_MOVE_DOWN}}) {
    button->setToolTip(PlanText(id) + QStringLiteral(" (") +
                       button->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')'));
    button->setAccessibleName(PlanText(id));
  }
  answersLabel_->setText(PlanText(PLAN_ANSWERS));
  NameForReader(answers_, answersLabel_->text());
  answers_->Totals()->setAccessibleName(QString::fromStdString(reportTexts_[REPORT_TOTAL]));
  units_->setText(PlanText(PLAN_UNITS));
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

// A plan anew: nothing to undo, the title's mark as the stack is clean.
void PlanWindow::ShowPlan() {
  edits_.clear();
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
  plan::Recorder* recorder = chosen ? &plan_.recorders[static_cast<std::size_t>(row)] : nullptr;
  editor_->SetRecorder(recorder);
  if (recorder) shown_ = *recorder;
  EnableRecorderButtons();
  ShowObserved();
}

plan::Recorder PlanWindow::NewRecorder() const {
  const std::string number = std::to_string(plan_.recorders.size() + 1);
  return {.name = reportTexts_[REPORT_RECORDER] + " " + number,
          .model = &kRecorderModels.front(),
          .groups = {NewGroup()},
          .drives = {},
          .targetDays = {}};
}

void PlanWindow::ShowAnswers() {
  ShowMessage(answersModel_->WrongLines());
  summary_->setText(answersModel_->Summary());
  const std::vector<RecorderState>& states = answersModel_->States();
  std::vector<ChartBar> bars;
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].answers)
      AddChartBar(bars, plan_.recorders[i], *states[i].answers, colours_.Of(i), reportTexts_,
                  numbers_);
  chart_->SetBars(std::move(bars));
  ShowObserved();
}

// Hidden where there is nothing to say, so that no empty line is found.
void PlanWindow::ShowObserved() {
  const int row = CurrentRow();
  const std::vector<RecorderState>& states = answersModel_->States();
  QString text;
  if (row >= 0 && static_cast<std::size_t>(row) < states.size())
    if (const auto& answers = states[static_cast<std::size_t>(row)].answers)
      text = ObservedText(plan_.recorders[static_cast<std::size_t>(row)], *answers, texts_,
                          reportTexts_, numbers_);
  observed_->setText(text);
  observed_->setVisible(!text.isEmpty());
}

// In dark red, below the table, and gone when there is nothing to say.
void PlanWindow::ShowMessage(const QString& wrong) {
  if (wrong.isEmpty()) {
    delete message_;
    message_ = nullptr;
    return;
  }
  if (!message_) {
    message_ = Named(new QLabel(answers_->parentWidget()), "planMessage");
    message_->setWordWrap(true);
    message_->setTextFormat(Qt::PlainText);
    QPalette palette = message_->palette();
    palette.setColor(QPalette::WindowText, Qt::darkRed);
    message_->setPalette(palette);
    answersLayout_->insertWidget(answersLayout_->indexOf(answers_->ColumnsBar()) + 1, message_);
    message_->show();
  }
  message_->setText(wrong);
}

void PlanWindow::closeEvent(QCloseEvent* event) {
  if (sessionEnds_ || MayDiscardChanges())
    event->accept();
  else
    event->ignore();
}

bool PlanWindow::IsUndoKey(const QKeyEvent& key) const {
  const QKeySequence pressed(key.keyCombination());
  for (const QAction* action : {undo_, redo_})
    if (action->shortcuts().contains(pressed)) return true;
  return false;
}

// The application's Quit comes before it closes the windows. Undo's keys
// go to the window's stack from every field of the window, which would
// otherwise take them for its own undo.
bool PlanWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == qApp && event->type() == QEvent::Quit && !sessionEnds_) {
    sessionEnds_ = true;
    KeepUnsavedChanges();
  }
  if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this &&
      IsUndoKey(*static_cast<QKeyEvent*>(event)))
    return true;
  return SitePlanWindow::eventFilter(watched, event);
}

}  // namespace plan_window
