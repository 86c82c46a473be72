#pragma once
// Timer1, the one-second clock. Unlike a bare QTimer, switching it on while
// it runs keeps its rhythm instead of restarting the second.

#include <QObject>
#include <QTimer>

namespace ui {

class ClockTimer : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 1000;

    explicit ClockTimer(QObject* parent = nullptr);

    bool IsOn() const { return timer_.isActive(); }
    // On from off starts a full interval; off drops the part already run.
    void SetOn(bool on);

signals:
    void tick();

private:
    QTimer timer_;
};

}  // namespace ui
