#include "ui/dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>

#include "ui/bitmaps.h"
#include "ui/dialog_units.h"
#include "ui/group_frame.h"
#include "ui/static_text.h"
#include "ui/table_text.h"

namespace ui {
namespace {

// Statics without the notify style let the mouse through to the dialog, as
// Windows statics do; the dialog then sees moves and clicks over them.
void LetMouseThrough(QWidget* widget) {
  widget->setAttribute(Qt::WA_TransparentForMouseEvents);
}

constexpr const char* kControlIdProperty = "controlId";

unsigned KeyFlags(const QMouseEvent* event) {
  // MK_LBUTTON, MK_RBUTTON, MK_SHIFT, MK_CONTROL, MK_MBUTTON
  unsigned flags = 0;
  if (event->buttons() & Qt::LeftButton) flags |= 0x0001;
  if (event->buttons() & Qt::RightButton) flags |= 0x0002;
  if (event->modifiers() & Qt::ShiftModifier) flags |= 0x0004;
  if (event->modifiers() & Qt::ControlModifier) flags |= 0x0008;
  if (event->buttons() & Qt::MiddleButton) flags |= 0x0010;
  return flags;
}

// Qt makes the radio button that gets the focus a stop of the Tab key, and
// takes that stop from the others of its group; in a dialog the template
// alone says which controls Tab visits.
class RadioButton : public QRadioButton {
public:
  using QRadioButton::QRadioButton;

protected:
  void focusInEvent(QFocusEvent* event) override {
    const QList<QRadioButton*> group =
        parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    QList<Qt::FocusPolicy> policies;
    for (const QRadioButton* radio : group) policies << radio->focusPolicy();
    QRadioButton::focusInEvent(event);
    for (qsizetype i = 0; i < group.size(); ++i) group[i]->setFocusPolicy(policies[i]);
  }
};

}  // namespace

CDialog::CDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent), template_(dialogTemplate) {
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  font.setPixelSize(11);
  setFont(font);
  setFixedSize(DluToPixelsX(template_.dlu.width()), DluToPixelsY(template_.dlu.height()));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setSizeGripEnabled(false);
  setMouseTracking(true);
}

CDialog::~CDialog() = default;

int CDialog::DoModal() {
  if (!Create()) return -1;
  return exec();
}

bool CDialog::Create() {
  if (created_) return true;
  WindowMessage create{WM_CREATE};
  if (OnWndMsg(create) ? create.result == -1 : OnCreate() == -1) return false;
  created_ = true;
  systemMenu_ = std::make_unique<SystemMenu>(
      this, [this](unsigned command) { SendSysCommand(command); });
  // The keys that open a window menu; Alt+Space only where the window
  // manager passes it on.
  for (const QKeySequence& keys : {QKeySequence(Qt::ALT | Qt::Key_Space),
                                   QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
    auto* shortcut = new QShortcut(keys, this);
    connect(shortcut, &QShortcut::activated, this,
            [this] { OpenSystemMenu(mapToGlobal(QPoint(0, 0))); });
  }
  CreateControls();
  // As on Windows, true from OnInitDialog gives the focus to the first
  // control in tab order.
  if (OnInitDialog() && firstTabStop_) firstTabStop_->setFocus();
  return true;
}

bool CDialog::OnInitDialog() { return true; }

QWidget* CDialog::GetDlgItem(int id) const { return controls_.value(id, nullptr); }

int CDialog::GetDlgCtrlID(const QWidget* control) {
  const QVariant id = control ? control->property(kControlIdProperty) : QVariant();
  return id.isValid() ? id.toInt() : 0;
}

void CDialog::SetDlgItemText(int id, const char* text) {
  QWidget* control = GetDlgItem(id);
  const QString qtext = FromTableText(text);
  if (auto* label = qobject_cast<QLabel*>(control)) label->setText(qtext);
  else if (auto* edit = qobject_cast<QLineEdit*>(control)) edit->setText(qtext);
  else if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(qtext);
  else if (auto* group = dynamic_cast<GroupFrame*>(control)) group->setTitle(qtext);
}

std::string CDialog::GetDlgItemText(int id, int maxCount) const {
  QWidget* control = GetDlgItem(id);
  QString text;
  if (auto* label = qobject_cast<QLabel*>(control)) text = label->text();
  else if (auto* edit = qobject_cast<QLineEdit*>(control)) text = edit->text();
  else if (auto* button = qobject_cast<QAbstractButton*>(control)) text = button->text();
  else if (auto* group = dynamic_cast<GroupFrame*>(control)) text = group->title();
  std::string bytes = text.toStdString();
  if (maxCount > 0 && bytes.size() >= static_cast<std::size_t>(maxCount))
    bytes.resize(static_cast<std::size_t>(maxCount - 1));
  return bytes;
}

int CDialog::IsDlgButtonChecked(int id) const {
  auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id));
  return button && button->isChecked() ? 1 : 0;
}

void CDialog::CheckDlgButton(int id, bool checked) {
  if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id)))
    button->setChecked(checked);
}

void CDialog::SetWindowText(const char* text) { setWindowTitle(FromTableText(text)); }

SystemMenu* CDialog::GetSystemMenu() { return systemMenu_.get(); }

int CDialog::OnCreate() { return 0; }

void CDialog::OnDestroy() {}

void CDialog::OnSysCommand(unsigned id, long /*lParam*/) {
  switch (id & 0xFFF0u) {
    case SC_MINIMIZE: showMinimized(); break;
    case SC_CLOSE: close(); break;
    default: break;
  }
}

void CDialog::OnContextMenu(QWidget* window, QPoint screenPoint) {
  // On Windows a right click on the title bar opens the window menu; here
  // the title bar is the window manager's, so the dialog's own background
  // stands in for it.
  if (window == this && !childAt(mapFromGlobal(screenPoint))) OpenSystemMenu(screenPoint);
}

const QBrush* CDialog::OnCtlColor(CDC& /*dc*/, QWidget* /*control*/, unsigned /*kind*/) {
  return nullptr;
}

void CDialog::OnMouseMove(unsigned /*flags*/, QPoint /*point*/) {}

void CDialog::OnLButtonDown(unsigned /*flags*/, QPoint /*point*/) {}

void CDialog::DestroyWindow() {
  if (!created_ || destroyed_) return;
  destroyed_ = true;
  WindowMessage destroy{WM_DESTROY};
  if (!OnWndMsg(destroy)) OnDestroy();
  systemMenu_.reset();
  controls_.clear();
  // Only the template's controls: a box that the dialog owns may still be
  // open on a handler's stack when the dialog ends.
  qDeleteAll(templateControls_);
  templateControls_.clear();
  firstTabStop_ = nullptr;
}

void CDialog::done(int result) {
  QDialog::done(result);
  DestroyWindow();
}

void CDialog::contextMenuEvent(QContextMenuEvent* event) {
  WindowMessage message{WM_CONTEXTMENU};
  message.window = this;
  message.point = event->globalPos();
  if (!OnWndMsg(message)) OnContextMenu(this, event->globalPos());
}

void CDialog::mouseMoveEvent(QMouseEvent* event) {
  WindowMessage message{WM_MOUSEMOVE};
  message.wParam = KeyFlags(event);
  message.point = event->position().toPoint();
  if (!OnWndMsg(message)) OnMouseMove(message.wParam, message.point);
}

void CDialog::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QDialog::mousePressEvent(event);
  WindowMessage message{WM_LBUTTONDOWN};
  message.wParam = KeyFlags(event);
  message.point = event->position().toPoint();
  if (!OnWndMsg(message)) OnLButtonDown(message.wParam, message.point);
}

void CDialog::CreateControls() {
  QWidget* previousTabStop = nullptr;
  for (const ControlTemplate& control : template_.controls) {
    QWidget* widget = CreateControl(control);
    templateControls_.push_back(widget);
    widget->setObjectName(QString::fromLatin1(control.name.data(),
                                              static_cast<qsizetype>(control.name.size())));
    widget->setProperty(kControlIdProperty, control.id);
    widget->setGeometry(DluToPixels(control.dlu));
    // A picture shows its bitmap at the bitmap's own size; a drop-down
    // list's template height is its height when dropped down.
    if (control.kind == ControlKind::Picture) widget->resize(widget->sizeHint());
    if (control.kind == ControlKind::DropDownList)
      widget->resize(widget->width(), widget->sizeHint().height());
    // Windows puts the first control of a template on top, Qt the last
    // child made: lowering each new control gives the Windows order.
    widget->lower();
    if (control.tabStop) {
      widget->setFocusPolicy(Qt::StrongFocus);
      if (previousTabStop) setTabOrder(previousTabStop, widget);
      else firstTabStop_ = widget;
      previousTabStop = widget;
    } else if (widget->focusPolicy() != Qt::NoFocus) {
      widget->setFocusPolicy(Qt::ClickFocus);
    }
    if (control.id != kNoId) controls_.insert(control.id, widget);
    ConnectNotifications(widget, control.id);
  }
}

QWidget* CDialog::CreateControl(const ControlTemplate& control) {
  const QString caption = FromTableText(control.caption);
  auto colours = [this](CDC& dc, QWidget* widget) -> const QBrush* {
    WindowMessage message{WM_CTLCOLOR};
    message.window = widget;
    message.dc = &dc;
    message.wParam = CTLCOLOR_STATIC;
    if (!OnWndMsg(message)) return OnCtlColor(dc, widget, CTLCOLOR_STATIC);
    return message.brush;
  };
  switch (control.kind) {
    case ControlKind::DropDownList: {
      auto* list = new QComboBox(this);
      list->setEditable(false);
      list->setMaxVisibleItems(qMax(1, DluToPixelsY(control.dlu.height()) / 16));
      return list;
    }
    case ControlKind::NumericField: {
      auto* edit = new QLineEdit(caption, this);
      edit->setValidator(new QRegularExpressionValidator(
          QRegularExpression(QStringLiteral("[0-9]*")), edit));
      return edit;
    }
    case ControlKind::Label:
    case ControlKind::ResultField: {
      auto* text = new StaticText(this, colours);
      text->setText(caption);
      text->setWordWrap(true);
      text->setAlignment(control.kind == ControlKind::Label
                             ? Qt::AlignRight | Qt::AlignTop
                             : Qt::AlignHCenter | Qt::AlignTop);
      LetMouseThrough(text);
      return text;
    }
    case ControlKind::Picture: {
      auto* picture = new QLabel(this);
      const QPixmap bitmap = LoadBitmap(control.bitmap);
      picture->setPixmap(bitmap);
      LetMouseThrough(picture);
      return picture;
    }
    case ControlKind::GroupBox: {
      auto* group = new GroupFrame(caption, this);
      LetMouseThrough(group);
      return group;
    }
    case ControlKind::RadioButton: return new RadioButton(caption, this);
    case ControlKind::CheckBox: return new QCheckBox(caption, this);
    case ControlKind::PushButton: return new QPushButton(caption, this);
    case ControlKind::DefaultPushButton: {
      auto* button = new QPushButton(caption, this);
      button->setDefault(true);
      return button;
    }
    case ControlKind::FlagButton: {
      auto* button = new QPushButton(this);
      button->setFlat(true);
      return button;
    }
  }
  return nullptr;
}

void CDialog::ConnectNotifications(QWidget* widget, int id) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    connect(button, &QAbstractButton::clicked, this, [this, id] { SendCommand(BN_CLICKED, id); });
  } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
    connect(list, &QComboBox::activated, this, [this, id] { SendCommand(CBN_SELCHANGE, id); });
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    connect(edit, &QLineEdit::textChanged, this, [this, id] { SendCommand(EN_CHANGE, id); });
  }
}

void CDialog::SendCommand(Message notification, int id) {
  WindowMessage message{notification};
  message.controlId = id;
  if (OnWndMsg(message) || notification != BN_CLICKED) return;
  // OK and Cancel end the dialog unless the map binds them otherwise.
  if (id == IDOK) accept();
  if (id == IDCANCEL) reject();
}

void CDialog::SendSysCommand(unsigned command) {
  WindowMessage message{WM_SYSCOMMAND};
  message.wParam = command;
  if (!OnWndMsg(message)) OnSysCommand(command, 0);
}

void CDialog::OpenSystemMenu(const QPoint& globalPos) {
  if (systemMenu_) systemMenu_->Popup(globalPos);
}

}  // namespace ui
