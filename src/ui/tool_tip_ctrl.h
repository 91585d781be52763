// A tooltip control as Windows has it, drawn with Qt's tooltip. Its owner
// registers tools, each a window (or a rectangle of one) with a text, and
// relays the mouse messages of its windows to it. Once the pointer has
// rested on a tool for the style's wake-up delay, the tip shows the tool's
// text; it goes when the pointer leaves the tool or its window, when the
// control is deactivated, and at a relayed button message, after which it
// stays away until the pointer has left the tool. A tip whose pointer left
// the window before the delay ended never shows.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <chrono>
#include <memory>
#include <vector>

#include "ui/mouse_message.h"
#include "ui/tip_timer.h"

namespace ui {

// Tips show even while the owner's window is not the active one.
inline constexpr unsigned TTS_ALWAYSTIP = 0x01;

class CToolTipCtrl : public QObject {
  Q_OBJECT

public:
  CToolTipCtrl();
  ~CToolTipCtrl() override;
  CToolTipCtrl(const CToolTipCtrl&) = delete;
  CToolTipCtrl& operator=(const CToolTipCtrl&) = delete;

  // Makes the control for its owner. Without TTS_ALWAYSTIP a tip shows
  // only while the owner's window is active.
  bool Create(QWidget* owner, unsigned style = 0);
  // Registers a tool: the whole window when rect is null, else that
  // rectangle of its client area.
  bool AddTool(QWidget* window, const QString& text, const QRect& rect = {}, unsigned toolId = 0);
  // An inactive control shows nothing and ignores what is relayed to it;
  // deactivating hides the tip.
  void Activate(bool active);
  // A mouse message meant for message.window, as the owner received it.
  void RelayEvent(const MouseMessage& message);
  // Replaces the text of a tool; a tip already showing keeps its text
  // until the next Update.
  void UpdateTipText(const QString& text, QWidget* window, unsigned toolId = 0);
  // Shows a showing tip again with its tool's present text.
  void Update();

  // The text of a tool; empty when there is no such tool.
  QString GetText(const QWidget* window, unsigned toolId = 0) const;
  bool IsWindow() const { return !owner_.isNull(); }
  // Whether a tip of this control is on screen.
  bool IsShowing() const;

protected:
  // Hears the pointer leave a tool's window, as Windows' tooltips track it.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct Tool {
    QPointer<QWidget> window;
    unsigned id;
    QRect rect;
    QString text;
  };

  // Indexes into tools_, -1 for none.
  int FindTool(const QWidget* window, unsigned toolId) const;
  int ToolAt(const MouseMessage& message) const;
  void Show();
  void Hide();

  QPointer<QWidget> owner_;
  unsigned style_ = 0;
  bool active_ = true;
  std::vector<Tool> tools_;
  int current_ = -1;      // the tool under the pointer
  bool pressed_ = false;  // a button went down on the current tool
  QPoint pointer_;        // where the pointer rests, on the screen
  QString shownText_;     // the text as handed to Qt's tooltip
  std::chrono::milliseconds wakeUpDelay_{0};
  std::unique_ptr<TipTimer> wakeUp_;
};

}  // namespace ui
