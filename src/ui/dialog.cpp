#include "ui/dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QWindow>

#include "calc/storage_calc.h"
#include "ui/bitmaps.h"
#include "ui/dialog_units.h"
#include "ui/group_frame.h"
#include "ui/static_control.h"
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

Qt::Alignment TextAlignment(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label: return Qt::AlignRight;
    case ControlKind::ResultField: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

// A flat button draws no frame, and Qt's styles draw its focus too faintly
// to see over a picture: the flag with the keyboard focus gets the dotted
// rectangle that Windows inverts around a button's inside.
class FlagButton : public QPushButton {
public:
  using QPushButton::QPushButton;

protected:
  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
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
  setObjectName(QString::fromLatin1(template_.name.data(),
                                    static_cast<qsizetype>(template_.name.size())));
  setWindowTitle(AsWindowTitle(FromTableText(template_.caption)));
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (template_.minimizeBox) flags |= Qt::WindowMinimizeButtonHint;
  setWindowFlags(flags);
  setSizeGripEnabled(false);
  setMouseTracking(true);
}

CDialog::~CDialog() { ReleaseDestroyedWidgets(); }

int CDialog::DoModal() {
  if (!Create()) return -1;
  const int result = exec();
  // The loop may also end without the dialog's own ending, when the whole
  // application is told to quit.
  DestroyWindow();
  ReleaseDestroyedWidgets();
  return result;
}

bool CDialog::Create() {
  if (created_) return true;
  WindowMessage creation{WM_CREATE};
  if (OnWndMsg(creation) ? creation.result == -1 : OnCreate() == -1) return false;
  created_ = true;
  // The window's own mouse input passes PreTranslateMessage before any
  // widget of it sees it.
  create();
  windowHandle()->installEventFilter(this);
  systemMenu_ = std::make_unique<SystemMenu>(
      this, template_.minimizeBox, [this](unsigned command) { SendSysCommand(command); });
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

bool CDialog::OnInitDialog() {
  DoDataExchange();
  return true;
}

void CDialog::DoDataExchange() {}

void CDialog::DDX_Control(int id, CStatic& control) {
  if (!control.GetSafeHwnd()) control.SubclassWindow(dynamic_cast<StaticText*>(GetDlgItem(id)));
}

bool CDialog::PreTranslateMessage(WindowMessage& /*message*/) { return false; }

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
  return ToWindowTextBytes(text, maxCount);
}

int CDialog::IsDlgButtonChecked(int id) const {
  auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id));
  return button && button->isChecked() ? 1 : 0;
}

void CDialog::CheckDlgButton(int id, bool checked) {
  if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id)))
    button->setChecked(checked);
}

void CDialog::SetWindowText(const char* text) {
  setWindowTitle(AsWindowTitle(FromTableText(text)));
}

SystemMenu* CDialog::GetSystemMenu() { return destroyed_ ? nullptr : systemMenu_.get(); }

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

// A control object that handles its own colours gets the request back.
const QBrush* CDialog::OnCtlColor(CDC& dc, QWidget* control, unsigned kind) {
  CStatic* attached = CStatic::FromHandlePermanent(control);
  if (!attached) return nullptr;
  WindowMessage reflected{WM_CTLCOLOR_REFLECT};
  reflected.window = control;
  reflected.dc = &dc;
  reflected.wParam = kind;
  return attached->OnWndMsg(reflected) ? reflected.brush : nullptr;
}

void CDialog::OnMouseMove(unsigned /*flags*/, QPoint /*point*/) {}

void CDialog::OnLButtonDown(unsigned /*flags*/, QPoint /*point*/) {}

void CDialog::DestroyWindow() {
  if (!created_ || destroyed_) return;
  destroyed_ = true;
  WindowMessage destroy{WM_DESTROY};
  if (!OnWndMsg(destroy)) OnDestroy();
  controls_.clear();
  firstTabStop_ = nullptr;
  // A control or the menu may still be handling the event that ended the
  // dialog, or be waiting below a box that one of its handlers opened: the
  // window looks destroyed at once, and its widgets are freed only once the
  // dialog's loop has returned.
  if (systemMenu_) systemMenu_->menu()->hide();
}

void CDialog::ReleaseDestroyedWidgets() {
  if (!destroyed_) return;
  systemMenu_.reset();
  // Only the template's controls: a box that the dialog owns may still be
  // open on a handler's stack when the dialog ends.
  qDeleteAll(templateControls_);
  templateControls_.clear();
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

// Qt passes a control's unwanted mouse input on to the dialog; on Windows
// the message stays with the control, so the dialog only takes its own.
void CDialog::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (MessageTarget(point) != this) return;
  WindowMessage message = MouseMessage(WM_MOUSEMOVE, this, point, *event);
  if (!OnWndMsg(message)) OnMouseMove(message.wParam, message.point);
}

void CDialog::mousePressEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (event->button() != Qt::LeftButton || MessageTarget(point) != this)
    return QDialog::mousePressEvent(event);
  WindowMessage message = MouseMessage(WM_LBUTTONDOWN, this, point, *event);
  if (!OnWndMsg(message)) OnLButtonDown(message.wParam, message.point);
}

bool CDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched != windowHandle()) return QDialog::eventFilter(watched, event);
  Message kind;
  switch (event->type()) {
    case QEvent::MouseMove: kind = WM_MOUSEMOVE; break;
    case QEvent::MouseButtonPress: kind = WM_LBUTTONDOWN; break;
    case QEvent::MouseButtonRelease: kind = WM_LBUTTONUP; break;
    default: return false;
  }
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (kind != WM_MOUSEMOVE && mouse->button() != Qt::LeftButton) return false;
  const QPoint point = mouse->position().toPoint();
  QWidget* target = MessageTarget(point);
  WindowMessage message = MouseMessage(kind, target, target->mapFrom(this, point), *mouse);
  return WalkPreTranslateTree(message);
}

// From the window the message is meant for up to the dialog, each with an
// object of its own gets a look; the first that takes the message ends it.
bool CDialog::WalkPreTranslateTree(WindowMessage& message) {
  for (QWidget* window = message.window; window && window != this;
       window = window->parentWidget()) {
    CStatic* attached = CStatic::FromHandlePermanent(window);
    if (attached && attached->PreTranslateMessage(message)) return true;
  }
  return PreTranslateMessage(message);
}

// The window Windows sends a mouse message at that point to: the window
// holding the capture, else the enabled control under the pointer (statics
// without the notify style let it through), else the dialog.
QWidget* CDialog::MessageTarget(QPoint point) {
  QWidget* grabber = QWidget::mouseGrabber();
  if (grabber && grabber->window() == this) return grabber;
  QWidget* control = childAt(point);
  while (control && control != this && !control->isEnabled()) control = control->parentWidget();
  return control ? control : this;
}

void CDialog::CreateControls() {
  QWidget* previousFocusable = nullptr;
  for (const ControlTemplate& control : template_.controls) {
    QWidget* widget = CreateControl(control);
    templateControls_.push_back(widget);
    widget->setObjectName(QString::fromLatin1(control.name.data(),
                                              static_cast<qsizetype>(control.name.size())));
    widget->setProperty(kControlIdProperty, control.id);
    widget->setGeometry(DluToPixels(control.dlu));
    // A picture or an icon shows its image at the image's own size; a
    // drop-down list's template height is its height when dropped down.
    if (control.kind == ControlKind::Picture || control.kind == ControlKind::Icon)
      widget->resize(widget->sizeHint());
    if (control.kind == ControlKind::DropDownList)
      widget->resize(widget->width(), widget->sizeHint().height());
    // Windows puts the first control of a template on top, Qt the last
    // child made: lowering each new control gives the Windows order.
    widget->lower();
    // A Windows control shows its own class's cursor; a Qt widget without
    // one would show whatever the dialog shows at the moment.
    if (!widget->testAttribute(Qt::WA_SetCursor)) widget->setCursor(Qt::ArrowCursor);
    if (control.tabStop) {
      widget->setFocusPolicy(Qt::StrongFocus);
      if (!firstTabStop_) firstTabStop_ = widget;
    } else if (widget->focusPolicy() != Qt::NoFocus) {
      widget->setFocusPolicy(Qt::ClickFocus);
    }
    // Every control that can take the focus keeps its template place in
    // the focus chain: a radio button may become its group's tab stop.
    if (widget->focusPolicy() != Qt::NoFocus) {
      if (previousFocusable) setTabOrder(previousFocusable, widget);
      previousFocusable = widget;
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
      // No more digits than the calculation takes exactly.
      edit->setMaxLength(kMaxInputDigits);
      return edit;
    }
    case ControlKind::Label:
    case ControlKind::Text:
    case ControlKind::ResultField: {
      const int id = control.id;
      auto* text = new StaticText(this, colours, [this, id] { SendCommand(STN_CLICKED, id); });
      text->setText(caption);
      text->setWordWrap(true);
      text->setAlignment(TextAlignment(control.kind) | Qt::AlignTop);
      return text;
    }
    case ControlKind::Icon: {
      // The system's icon size; the icon brings larger images for screens
      // that scale, taken for the screen the window opens on.
      constexpr QSize kIconSize(32, 32);
      auto* icon = new QLabel(this);
      icon->setPixmap(LoadIcon(control.bitmap).pixmap(kIconSize, devicePixelRatio()));
      LetMouseThrough(icon);
      return icon;
    }
    case ControlKind::Picture: {
      auto* picture = new QLabel(this);
      const QPixmap bitmap = LoadBitmap(control.bitmap, devicePixelRatio());
      picture->setPixmap(bitmap);
      LetMouseThrough(picture);
      return picture;
    }
    case ControlKind::GroupBox: {
      auto* group = new GroupFrame(caption, this);
      LetMouseThrough(group);
      return group;
    }
    case ControlKind::RadioButton: return new QRadioButton(caption, this);
    case ControlKind::CheckBox: return new QCheckBox(caption, this);
    case ControlKind::PushButton: return new QPushButton(caption, this);
    case ControlKind::DefaultPushButton: {
      auto* button = new QPushButton(caption, this);
      button->setDefault(true);
      return button;
    }
    case ControlKind::FlagButton: {
      auto* button = new FlagButton(this);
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
  // A control object that handles its own click gets it first.
  if (notification == STN_CLICKED) {
    if (CStatic* attached = CStatic::FromHandlePermanent(GetDlgItem(id))) {
      WindowMessage reflected{STN_CLICKED_REFLECT};
      if (attached->OnWndMsg(reflected)) return;
    }
  }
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
  if (SystemMenu* menu = GetSystemMenu()) menu->Popup(globalPos);
}

}  // namespace ui
