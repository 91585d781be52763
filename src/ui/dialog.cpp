#include "ui/dialog.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include "ui/dialog_font.h"
#include "ui/dialog_units.h"
#include "ui/group_frame.h"
#include "ui/static_control.h"
#include "ui/static_text.h"
#include "ui/table_text.h"

namespace ui {

CDialog::CDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent), template_(dialogTemplate) {
  setFont(DialogFont());
  setFixedSize(DluToPixelsX(template_.dlu.width()), DluToPixelsY(template_.dlu.height()));
  setObjectName(
      QString::fromLatin1(template_.name.data(), static_cast<qsizetype>(template_.name.size())));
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
  if (OnCreate() == -1) return false;
  created_ = true;
  create();
  CreateSystemMenu();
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
  if (!control.GetSafeHwnd()) control.SubclassWindow(Item<StaticText>(id));
}

QWidget* CDialog::GetDlgItem(int id) const { return controls_.value(id, nullptr); }

void CDialog::SetDlgItemText(int id, const char* text) {
  QWidget* control = GetDlgItem(id);
  const QString qtext = FromTableText(text);
  if (auto* label = qobject_cast<QLabel*>(control))
    label->setText(qtext);
  else if (auto* edit = qobject_cast<QLineEdit*>(control))
    edit->setText(qtext);
  else if (auto* button = qobject_cast<QAbstractButton*>(control))
    button->setText(qtext);
  else if (auto* group = qobject_cast<GroupFrame*>(control))
    group->setTitle(qtext);
}

std::string CDialog::GetDlgItemText(int id, int maxCount) const {
  QWidget* control = GetDlgItem(id);
  QString text;
  if (auto* label = qobject_cast<QLabel*>(control))
    text = label->text();
  else if (auto* edit = qobject_cast<QLineEdit*>(control))
    text = edit->text();
  else if (auto* button = qobject_cast<QAbstractButton*>(control))
    text = button->text();
  else if (auto* group = qobject_cast<GroupFrame*>(control))
    text = group->title();
  return ToWindowTextBytes(text, maxCount);
}

int CDialog::IsDlgButtonChecked(int id) const {
  auto* button = Item<QAbstractButton>(id);
  return button && button->isChecked() ? 1 : 0;
}

void CDialog::CheckDlgButton(int id, bool checked) {
  if (auto* button = Item<QAbstractButton>(id)) button->setChecked(checked);
}

void CDialog::SetWindowText(const char* text) {
  setWindowTitle(AsWindowTitle(FromTableText(text)));
}

SystemMenu* CDialog::GetSystemMenu() { return destroyed_ ? nullptr : systemMenu_.get(); }

int CDialog::OnCreate() { return 0; }

void CDialog::OnDestroy() {}

void CDialog::OnSysCommand(unsigned command) {
  switch (command & 0xFFF0u) {
    case SC_MINIMIZE: showMinimized(); break;
    case SC_CLOSE: close(); break;
    default: break;
  }
}

const QBrush* CDialog::OnCtlColor(CDC& dc, QWidget* control) {
  CStatic* attached = CStatic::FromHandlePermanent(control);
  return attached ? attached->CtlColor(dc) : nullptr;
}

void CDialog::OnMouseMove(QPoint /*point*/) {}

void CDialog::OnLButtonDown(QPoint /*point*/) {}

bool CDialog::PreTranslateMessage(const MouseMessage& /*message*/) { return false; }

void CDialog::DestroyWindow() {
  if (!created_ || destroyed_) return;
  destroyed_ = true;
  OnDestroy();
  controls_.clear();
  firstTabStop_ = nullptr;
  // A control or the menu may still be handling the event that ended the
  // dialog, or be waiting below a box that one of its handlers opened: the
  // window looks destroyed at once, and its widgets are freed only once the
  // dialog's loop has returned.
  if (systemMenu_) systemMenu_->Hide();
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

}  // namespace ui
