// The object side of a static control: attached to a static that a dialog
// template has already made, as DDX_Control attaches one, it hears the
// static's own mouse moves and cursor questions, the click and the colour
// request that the dialog reflects back to it, and gets a first look at
// the mouse messages meant for the static before they are dispatched. Each
// is a virtual method that a derived class overrides, as Qt's event
// handlers are.
#pragma once

#include <QObject>
#include <QPointer>
#include <string>

#include "ui/mouse_message.h"
#include "ui/static_text.h"

namespace ui {

class CStatic : public QObject {
  Q_OBJECT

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
  virtual bool PreTranslateMessage(const MouseMessage& message);
  // The click of a static with the notify style, reflected by its dialog;
  // true when the object took it.
  virtual bool OnClicked();
  // The colour request, reflected by its dialog: the background brush, or
  // null for the dialog's own answer.
  virtual const QBrush* CtlColor(CDC& dc);

protected:
  // Runs just before the object is attached.
  virtual void PreSubclassWindow() {}
  // The pointer moved over the static, or anywhere while it holds the mouse.
  virtual void OnMouseMove(QPoint point);
  // Asked before each of those moves; true when the object set the cursor.
  virtual bool OnSetCursor();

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
