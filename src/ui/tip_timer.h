// The timer a tooltip control waits on for its wake-up delay. The program's
// timers run on the wall clock, as Qt's do; tests set a maker of their own
// whose timers fire when the test moves its clock on, so that a tip comes
// without a wait, and a tip that must not come is seen not to without one.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace ui {

class TipTimer {
public:
  TipTimer() = default;
  virtual ~TipTimer() = default;
  TipTimer(const TipTimer&) = delete;
  TipTimer& operator=(const TipTimer&) = delete;

  // Calls the timer's handler once, delay from now; starting a timer that
  // runs starts its delay anew.
  virtual void Start(std::chrono::milliseconds delay) = 0;
  virtual void Stop() = 0;
};

// A timer that calls timeout when its delay has run out.
std::unique_ptr<TipTimer> MakeTipTimer(std::function<void()> timeout);

// While a maker is set, MakeTipTimer makes its timers with it; returns the
// maker it replaces.
using TipTimerMaker = std::function<std::unique_ptr<TipTimer>(std::function<void()> timeout)>;
TipTimerMaker SetTipTimerMaker(TipTimerMaker maker);

}  // namespace ui
