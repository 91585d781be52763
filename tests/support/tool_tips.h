// The tooltip controls' wake-up delay on a clock of the test's, and Qt's
// tooltip that they show. A control made while a Clock lives waits on it:
// its tip comes when the test moves the clock on past the style's delay,
// and not before, so neither a tip nor its absence costs a wait. Qt's own
// short fade as a tip goes stays on the wall clock.
#pragma once

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "ui/tip_timer.h"

namespace tool_tips {

inline std::chrono::milliseconds Delay() {
  return std::chrono::milliseconds(
      QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay));
}

class Clock {
public:
  Clock()
      : previous_(ui::SetTipTimerMaker([this](auto timeout) { return Make(std::move(timeout)); })) {
  }
  ~Clock() { ui::SetTipTimerMaker(std::move(previous_)); }
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;

  // Moves the clock on, firing each timer whose delay runs out meanwhile,
  // in the order their delays end.
  void Advance(std::chrono::milliseconds by) {
    const std::chrono::milliseconds end = state_->now + by;
    while (Timer* next = state_->FirstDueBy(end)) {
      state_->now = *next->due;
      next->due.reset();
      next->timeout();
    }
    state_->now = end;
  }

  // True when the tip is up once the delay has passed since the last
  // move, and not a moment before.
  bool ComesUp() {
    Advance(Delay() - std::chrono::milliseconds(1));
    if (QToolTip::isVisible()) return false;
    Advance(std::chrono::milliseconds(1));
    return QToolTip::isVisible();
  }
  // True when no tip came up by well past the delay.
  bool StaysAway() {
    Advance(2 * Delay());
    return !QToolTip::isVisible();
  }

private:
  struct Timer;
  // Shared with the timers, which may outlive the clock in a control the
  // test still holds.
  struct State {
    std::chrono::milliseconds now{0};
    std::vector<Timer*> timers;

    Timer* FirstDueBy(std::chrono::milliseconds end) const {
      Timer* first = nullptr;
      for (Timer* timer : timers)
        if (timer->due && *timer->due <= end && (!first || *timer->due < *first->due))
          first = timer;
      return first;
    }
  };
  struct Timer : ui::TipTimer {
    Timer(std::shared_ptr<State> clock, std::function<void()> handler)
        : state(std::move(clock)), timeout(std::move(handler)) {
      state->timers.push_back(this);
    }
    ~Timer() override { std::erase(state->timers, this); }
    void Start(std::chrono::milliseconds delay) override { due = state->now + delay; }
    void Stop() override { due.reset(); }

    std::shared_ptr<State> state;
    std::function<void()> timeout;
    std::optional<std::chrono::milliseconds> due;
  };

  std::unique_ptr<ui::TipTimer> Make(std::function<void()> timeout) const {
    return std::make_unique<Timer>(state_, std::move(timeout));
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
  ui::TipTimerMaker previous_;
};

// Qt lets a tip go with a short fade of its own.
inline bool Goes() {
  return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000);
}

}  // namespace tool_tips
