#include "ui/tool_tip_ctrl.h"

#include <QApplication>
#include <QStyle>
#include <QTextDocument>
#include <QToolTip>

namespace ui {
namespace {

// Qt's tooltip reads a text that looks like markup as rich text; a Windows
// tip shows every text as it stands.
QString AsTipText(const QString& text) {
  return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}

}  // namespace

CToolTipCtrl::CToolTipCtrl() : wakeUp_(MakeTipTimer([this] { Show(); })) {}

CToolTipCtrl::~CToolTipCtrl() { Hide(); }

bool CToolTipCtrl::Create(QWidget* owner, unsigned style) {
  if (!owner || IsWindow()) return false;
  owner_ = owner;
  style_ = style;
  wakeUpDelay_ =
      std::chrono::milliseconds(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay));
  return true;
}

bool CToolTipCtrl::AddTool(QWidget* window, const QString& text, const QRect& rect,
                           unsigned toolId) {
  if (!IsWindow() || !window) return false;
  tools_.push_back({window, toolId, rect, text});
  window->installEventFilter(this);
  return true;
}

bool CToolTipCtrl::eventFilter(QObject* watched, QEvent* event) {
  const bool current =
      current_ >= 0 && tools_[static_cast<std::size_t>(current_)].window == watched;
  if (event->type() == QEvent::Leave && current) {
    Hide();
    current_ = -1;
    pressed_ = false;
  }
  return QObject::eventFilter(watched, event);
}

void CToolTipCtrl::Activate(bool active) {
  if (!active) {
    Hide();
    current_ = -1;
  }
  active_ = active;
}

void CToolTipCtrl::RelayEvent(const MouseMessage& message) {
  if (!IsWindow() || !active_ || !message.window) return;
  const int tool = ToolAt(message);
  if (tool != current_) {
    Hide();
    current_ = tool;
    pressed_ = false;
  }
  if (current_ < 0) return;
  if (message.kind != MouseMessage::Move) {
    Hide();
    pressed_ = true;
    return;
  }
  pointer_ = message.window->mapToGlobal(message.point);
  // The delay runs from the last move: the pointer has to rest.
  if (!pressed_ && !IsShowing()) wakeUp_->Start(wakeUpDelay_);
}

void CToolTipCtrl::UpdateTipText(const QString& text, QWidget* window, unsigned toolId) {
  const int tool = FindTool(window, toolId);
  if (tool >= 0) tools_[static_cast<std::size_t>(tool)].text = text;
}

void CToolTipCtrl::Update() {
  if (IsShowing()) Show();
}

QString CToolTipCtrl::GetText(const QWidget* window, unsigned toolId) const {
  const int tool = FindTool(window, toolId);
  return tool >= 0 ? tools_[static_cast<std::size_t>(tool)].text : QString();
}

bool CToolTipCtrl::IsShowing() const {
  return !shownText_.isEmpty() && QToolTip::isVisible() && QToolTip::text() == shownText_;
}

int CToolTipCtrl::FindTool(const QWidget* window, unsigned toolId) const {
  for (std::size_t i = 0; i < tools_.size(); ++i)
    if (tools_[i].window == window && tools_[i].id == toolId) return static_cast<int>(i);
  return -1;
}

int CToolTipCtrl::ToolAt(const MouseMessage& message) const {
  for (std::size_t i = 0; i < tools_.size(); ++i) {
    const Tool& tool = tools_[i];
    if (tool.window == message.window && (tool.rect.isNull() || tool.rect.contains(message.point)))
      return static_cast<int>(i);
  }
  return -1;
}

void CToolTipCtrl::Show() {
  if (current_ < 0 || !owner_) return;
  const Tool& tool = tools_[static_cast<std::size_t>(current_)];
  if (tool.text.isEmpty() || !tool.window) return Hide();
  if (!(style_ & TTS_ALWAYSTIP) && !owner_->window()->isActiveWindow()) return;
  shownText_ = AsTipText(tool.text);
  QToolTip::showText(pointer_, shownText_, tool.window);
}

void CToolTipCtrl::Hide() {
  wakeUp_->Stop();
  if (IsShowing()) QToolTip::hideText();
  shownText_.clear();
}

}  // namespace ui
