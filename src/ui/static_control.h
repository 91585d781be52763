// The object side of a static control: attached to a static that a dialog
// template has already made, as DDX_Control attaches one, it receives the
// static's own mouse messages through its message map, the notifications
// and colour requests that the dialog reflects back to it, and a first look
// at the mouse messages meant for the static before they are dispatched.
#pragma once

#include <QObject>
#include <QPointer>
#include <string>

#include "ui/message_map.h"
#include "ui/static_text.h"

namespace ui {

class CStatic : public QObject {
public:
  CStatic() = default;
  ~CStatic() override;
  CStatic(const CStatic&) = delete;
  CStatic& operator=(const CStatic&) = delete;

  // Attaches the object to the static; false when either is already
  // attached or there is no static.
  bool SubclassWindow(StaticText* control);
  // The static attached, or null.
  StaticText* GetSafeHwnd() const { return control_; }
  // The object attached to a widget, or null.
  static CStatic* FromHandlePermanent(const QWidget* widget);

  // Sees a mouse message meant for the static before it is dispatched;
  // true ends its processing.
  virtual bool PreTranslateMessage(WindowMessage& message);
  // Hands a message to the derived class's message map; false when no
  // handler takes it.
  virtual bool OnWndMsg(WindowMessage& message);

protected:
  // Runs just before the object is attached.
  virtual void PreSubclassWindow() {}

  // Default processing.
  void OnMouseMove(unsigned flags, QPoint point);

  // The window text as bytes, cut to maxCount - 1 as a read into a buffer
  // of maxCount characters is.
  std::string GetWindowText(int maxCount) const;
  // The static's own rectangle, at 0, 0; empty without a static.
  QRect GetClientRect() const;
  void SetWindowText(const std::string& text);
  // Repaints the static at once.
  void RedrawWindow();
  // Repaints the static with the next paint.
  void Invalidate();
  void SetCapture();
  void ReleaseCapture();

  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Detach();

  QPointer<StaticText> control_;
};

}  // namespace ui
