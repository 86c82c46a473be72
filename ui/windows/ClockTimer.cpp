/*
 * Passes a repeating timer's timeouts on as tick while it is switched on.
 */
#include "ui/windows/ClockTimer.h"

namespace ui {

ClockTimer::ClockTimer(QObject* parent) : QObject(parent) {
    timer_.setInterval(kIntervalMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ClockTimer::tick);
}

void ClockTimer::SetOn(bool on) {
    // Calling start on a running QTimer would restart its interval.
    if (on == timer_.isActive()) return;
    if (on) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

}  // namespace ui
