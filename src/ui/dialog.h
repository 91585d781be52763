// The dialog stand-in: a Qt dialog made from a template table, with its
// controls found by identifier and their notifications sent through the
// derived dialog's message map.
//
// Life cycle, as a Windows dialog has it: Create() calls OnCreate(), makes
// the controls of the template and calls OnInitDialog(); DoModal() does the
// same and then runs the dialog until it ends; ending it calls OnDestroy()
// and destroys the controls. A destroyed control is no longer found by its
// identifier, but its widget is freed only when DoModal() returns or the
// dialog goes, so that no widget is freed inside its own event handling.
//
// The Windows words that remain, in Qt's terms:
//   control       a child widget made from a row of the template
//   identifier    the number of that row, found by GetDlgItem
//   message map   the table of the controls' notifications (message_map.h)
//   window message  a virtual method below, as Qt's event handlers are
//   pre-translation  a look at each mouse event of the window before any
//                 widget of it gets it (an event filter on its QWindow)
//   reflection    the dialog handing a static's click and colour request
//                 back to the object attached to it (static_control.h)
#pragma once

#include <QDialog>
#include <QHash>
#include <memory>
#include <string>
#include <vector>

#include "ui/dialog_template.h"
#include "ui/message_map.h"
#include "ui/mouse_message.h"
#include "ui/system_menu.h"

namespace ui {

class CDC;
class CStatic;

class CDialog : public QDialog {
  Q_OBJECT

public:
  ~CDialog() override;

  // Runs the dialog modally; returns how it ended, or -1 when its window
  // could not be made.
  int DoModal();
  // Makes the window and its controls without running it; false when
  // OnCreate() refused.
  bool Create();

  // The control with that identifier, or null.
  QWidget* GetDlgItem(int id) const;
  // The control as the kind asked for, or null when there is no such
  // control or it is of another kind.
  template <class Control>
  Control* Item(int id) const {
    return qobject_cast<Control*>(GetDlgItem(id));
  }
  // The identifier of a control of a dialog, 0 for any other widget.
  static int GetDlgCtrlID(const QWidget* control);
  void SetDlgItemText(int id, const char* text);
  // The control's text, cut to maxCount - 1 bytes as a Windows read into a
  // buffer of maxCount characters is; maxCount 0 reads it whole.
  std::string GetDlgItemText(int id, int maxCount = 0) const;
  // 1 when the button is checked, else 0.
  int IsDlgButtonChecked(int id) const;
  void CheckDlgButton(int id, bool checked);
  void SetWindowText(const char* text);

  // The window menu; null once the window is destroyed.
  SystemMenu* GetSystemMenu();

protected:
  CDialog(const DialogTemplate& dialogTemplate, QWidget* parent);

  // The default runs the data exchange.
  virtual bool OnInitDialog();
  // Binds control objects to the template's controls.
  virtual void DoDataExchange();
  void DDX_Control(int id, CStatic& control);
  // A notification of a control, for the derived dialog's message map;
  // false when no handler takes it.
  virtual bool OnCommand(Notification notification, int controlId) = 0;

  // Window messages. Each default is what the dialog does without a
  // handler of its own.
  // Before the controls exist; -1 fails the creation.
  virtual int OnCreate();
  // While the window is destroyed.
  virtual void OnDestroy();
  // A command of the window menu; the default minimizes or closes.
  virtual void OnSysCommand(unsigned command);
  // Before each painting of a static: its font, colours and background
  // brush. The default hands the request to the object attached to the
  // static, and else leaves the static's own look.
  virtual const QBrush* OnCtlColor(CDC& dc, QWidget* control);
  // The pointer moved over the dialog's own area, not over a control.
  virtual void OnMouseMove(QPoint point);
  // The left button went down there.
  virtual void OnLButtonDown(QPoint point);
  // Sees each mouse message meant for the dialog or one of its controls
  // before it is dispatched; true ends its processing.
  virtual bool PreTranslateMessage(const MouseMessage& message);

  // Ends the window as DestroyWindow does: OnDestroy(), then the controls
  // go. Safe to call more than once.
  void DestroyWindow();

  void done(int result) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // dialog_controls.cpp: the template's controls and their notifications.
  void CreateControls();
  QWidget* CreateControl(const ControlTemplate& control);
  void ConnectNotifications(QWidget* widget, int id);
  void SendCommand(Notification notification, int id);
  void ReflectClick(int id);

  // dialog_mouse.cpp: mouse input and the window menu.
  void CreateSystemMenu();
  bool WalkPreTranslateTree(const MouseMessage& message);
  QWidget* MessageTarget(QPoint point);
  void OpenSystemMenu(const QPoint& globalPos);

  void ReleaseDestroyedWidgets();

  const DialogTemplate& template_;
  QHash<int, QWidget*> controls_;
  std::vector<QWidget*> templateControls_;
  QWidget* firstTabStop_ = nullptr;
  std::unique_ptr<SystemMenu> systemMenu_;
  bool created_ = false;
  bool destroyed_ = false;
};

}  // namespace ui
