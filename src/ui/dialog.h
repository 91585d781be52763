// The dialog stand-in: a Qt dialog made from a template table, with its
// controls found by identifier and its messages sent through the derived
// dialog's message map.
//
// Life cycle, as a Windows dialog has it: Create() sends WM_CREATE, makes
// the controls of the template and calls OnInitDialog(); DoModal() does the
// same and then runs the dialog until it ends; ending it sends WM_DESTROY
// and destroys the controls. A destroyed control is no longer found by its
// identifier, but its widget is freed only when DoModal() returns or the
// dialog goes, so that no widget is freed inside its own event handling.
// The protected methods named after messages are the default processing,
// for handlers to call.
#pragma once

#include <QDialog>
#include <QHash>
#include <memory>
#include <string>
#include <vector>

#include "ui/dialog_template.h"
#include "ui/message_map.h"
#include "ui/system_menu.h"

class QAbstractButton;

namespace ui {

class CStatic;

class CDialog : public QDialog {
public:
  ~CDialog() override;

  // Runs the dialog modally; returns how it ended, or -1 when its window
  // could not be made.
  int DoModal();
  // Makes the window and its controls without running it; false when
  // WM_CREATE refused.
  bool Create();

  // The control with that identifier, or null.
  QWidget* GetDlgItem(int id) const;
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
  // Sees each mouse message meant for the dialog or one of its controls
  // before it is dispatched; true ends its processing.
  virtual bool PreTranslateMessage(WindowMessage& message);
  // Hands a message to the derived dialog's message map; false when no
  // handler takes it.
  virtual bool OnWndMsg(WindowMessage& message) = 0;

  // Default processing of the messages.
  int OnCreate();
  void OnDestroy();
  void OnSysCommand(unsigned id, long lParam);
  void OnContextMenu(QWidget* window, QPoint screenPoint);
  const QBrush* OnCtlColor(CDC& dc, QWidget* control, unsigned kind);
  void OnMouseMove(unsigned flags, QPoint point);
  void OnLButtonDown(unsigned flags, QPoint point);

  // Ends the window as DestroyWindow does: WM_DESTROY, then the controls go.
  // Safe to call more than once.
  void DestroyWindow();

  void done(int result) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool WalkPreTranslateTree(WindowMessage& message);
  QWidget* MessageTarget(QPoint point);
  void CreateControls();
  QWidget* CreateControl(const ControlTemplate& control);
  void ConnectNotifications(QWidget* widget, int id);
  void SendCommand(Message notification, int id);
  void SendSysCommand(unsigned command);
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
