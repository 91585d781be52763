#include "ui/static_control.h"

#include <QMouseEvent>
#include <QVariant>

#include "ui/table_text.h"

namespace ui {
namespace {

constexpr const char* kAttachedProperty = "attachedObject";

}  // namespace

CStatic::~CStatic() { Detach(); }

bool CStatic::SubclassWindow(StaticText* control) {
  if (!control || control_ || FromHandlePermanent(control)) return false;
  control_ = control;
  PreSubclassWindow();
  control->setProperty(kAttachedProperty, QVariant::fromValue(static_cast<QObject*>(this)));
  control->installEventFilter(this);
  return true;
}

CStatic* CStatic::FromHandlePermanent(const QWidget* widget) {
  if (!widget) return nullptr;
  return qobject_cast<CStatic*>(widget->property(kAttachedProperty).value<QObject*>());
}

bool CStatic::PreTranslateMessage(const MouseMessage& /*message*/) { return false; }

bool CStatic::OnClicked() { return false; }

const QBrush* CStatic::CtlColor(CDC& /*dc*/) { return nullptr; }

void CStatic::OnMouseMove(QPoint /*point*/) {}

bool CStatic::OnSetCursor() { return false; }

std::string CStatic::GetWindowText(int maxCount) const {
  const StaticText* control = control_;
  return control ? ToWindowTextBytes(control->text(), maxCount) : std::string();
}

QRect CStatic::GetClientRect() const {
  const StaticText* control = control_;
  return control ? control->rect() : QRect();
}

void CStatic::SetWindowText(const std::string& text) {
  if (control_) control_->setText(FromTableText(text));
}

void CStatic::RedrawWindow() {
  if (control_) control_->repaint();
}

void CStatic::Invalidate() {
  if (control_) control_->update();
}

void CStatic::SetCapture() {
  if (control_) control_->grabMouse();
}

void CStatic::ReleaseCapture() {
  if (control_ && QWidget::mouseGrabber() == control_) control_->releaseMouse();
}

// The static's own mouse moves: first the question which cursor to show,
// then the move itself, as Windows sends them. The type is looked at first:
// a static being destroyed still sends events, and reading control_ then
// would cast an object that is no StaticText any more.
bool CStatic::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseMove || watched != control_) return false;
  OnSetCursor();
  OnMouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
  return false;
}

void CStatic::Detach() {
  if (!control_) return;
  ReleaseCapture();
  control_->removeEventFilter(this);
  control_->setProperty(kAttachedProperty, QVariant());
  control_ = nullptr;
}

}  // namespace ui
