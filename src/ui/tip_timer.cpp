#include "ui/tip_timer.h"

#include <QObject>
#include <QTimer>
#include <utility>

namespace ui {
namespace {

class WallClockTimer : public TipTimer {
public:
  explicit WallClockTimer(std::function<void()> timeout) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, std::move(timeout));
  }

  void Start(std::chrono::milliseconds delay) override { timer_.start(delay); }
  void Stop() override { timer_.stop(); }

private:
  QTimer timer_;
};

TipTimerMaker& Maker() {
  static TipTimerMaker maker;
  return maker;
}

}  // namespace

std::unique_ptr<TipTimer> MakeTipTimer(std::function<void()> timeout) {
  if (Maker()) return Maker()(std::move(timeout));
  return std::make_unique<WallClockTimer>(std::move(timeout));
}

TipTimerMaker SetTipTimerMaker(TipTimerMaker maker) {
  return std::exchange(Maker(), std::move(maker));
}

}  // namespace ui
