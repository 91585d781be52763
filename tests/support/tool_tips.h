// Waiting for Qt's tooltip, which a tooltip control shows after the style's
// wake-up delay and hides with a short fade.
#pragma once

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QToolTip>

namespace tool_tips {

inline int Delay() { return QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay); }

inline bool ComesUp() {
  return QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5 * Delay());
}
inline bool Goes() {
  return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5 * Delay());
}
// Waits well past the delay and tells whether no tip came up meanwhile.
inline bool StaysAway() {
  return !QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2 * Delay());
}

}  // namespace tool_tips
