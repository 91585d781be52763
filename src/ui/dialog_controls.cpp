// The controls of a dialog, made from its template, and the notifications
// they send to the dialog's message map.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/bitmaps.h"
#include "ui/controls.h"
#include "ui/dialog.h"
#include "ui/dialog_units.h"
#include "ui/group_frame.h"
#include "ui/static_control.h"
#include "ui/static_text.h"
#include "ui/table_text.h"

namespace ui {
namespace {

constexpr const char* kControlIdProperty = "controlId";

// Statics without the notify style let the mouse through to the dialog, as
// Windows statics do; the dialog then sees moves and clicks over them.
void LetMouseThrough(QWidget* widget) { widget->setAttribute(Qt::WA_TransparentForMouseEvents); }

Qt::Alignment TextAlignment(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label: return Qt::AlignRight;
    case ControlKind::ResultField: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

}  // namespace

int CDialog::GetDlgCtrlID(const QWidget* control) {
  const QVariant id = control ? control->property(kControlIdProperty) : QVariant();
  return id.isValid() ? id.toInt() : 0;
}

void CDialog::CreateControls() {
  QWidget* previousFocusable = nullptr;
  for (const ControlTemplate& control : template_.controls) {
    QWidget* widget = CreateControl(control);
    templateControls_.push_back(widget);
    widget->setObjectName(
        QString::fromLatin1(control.name.data(), static_cast<qsizetype>(control.name.size())));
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
  switch (control.kind) {
    case ControlKind::DropDownList:
      return new DropDownList(this, DluToPixelsY(control.dlu.height()));
    case ControlKind::NumericField: {
      auto* field = new NumberField(this);
      field->setText(caption);
      return field;
    }
    case ControlKind::Label:
    case ControlKind::Text:
    case ControlKind::ResultField: {
      const int id = control.id;
      auto* text = new StaticText(
          this, [this](CDC& dc, QWidget* widget) { return OnCtlColor(dc, widget); },
          [this, id] { ReflectClick(id); });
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
      picture->setPixmap(LoadBitmap(control.bitmap, devicePixelRatio()));
      LetMouseThrough(picture);
      return picture;
    }
    case ControlKind::GroupBox: {
      auto* group = new GroupFrame(caption, this);
      LetMouseThrough(group);
      return group;
    }
    case ControlKind::RadioButton: return new RadioButton(caption, this);
    case ControlKind::CheckBox: return new CheckBox(caption, this);
    case ControlKind::PushButton: return new QPushButton(caption, this);
    case ControlKind::DefaultPushButton: {
      auto* button = new QPushButton(caption, this);
      button->setDefault(true);
      return button;
    }
    case ControlKind::FlagButton: return new FlagButton(this);
  }
  return nullptr;
}

void CDialog::ConnectNotifications(QWidget* widget, int id) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    connect(button, &QAbstractButton::clicked, this, [this, id] { SendCommand(BN_CLICKED, id); });
  } else if (auto* list = qobject_cast<DropDownList*>(widget)) {
    connect(list, &DropDownList::selectionChanged, this,
            [this, id] { SendCommand(CBN_SELCHANGE, id); });
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    connect(edit, &QLineEdit::textChanged, this, [this, id] { SendCommand(EN_CHANGE, id); });
  }
}

void CDialog::SendCommand(Notification notification, int id) {
  if (OnCommand(notification, id) || notification != BN_CLICKED) return;
  // OK and Cancel end the dialog unless the map binds them otherwise.
  if (id == IDOK) accept();
  if (id == IDCANCEL) reject();
}

// A static with the notify style was clicked: the object attached to it
// handles its own click; nothing else binds one.
void CDialog::ReflectClick(int id) {
  if (CStatic* attached = CStatic::FromHandlePermanent(GetDlgItem(id))) attached->OnClicked();
}

}  // namespace ui
