#include "ui/windows/OnceOnScreen.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ui {
namespace {

// Lives as a child of the window, so that it goes with it; watches the
// native window's exposure.
class ExposureWatch : public QObject {
public:
    ExposureWatch(QWidget& window, std::function<void()> work, int latestMs)
        : QObject(&window), work_(std::move(work)) {
        if (QWindow* native = window.windowHandle()) {
            native->installEventFilter(this);
            if (native->isExposed()) Due();
        }
        QTimer::singleShot(latestMs, this, [this] { Run(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) Due();
        return false;
    }

private:
    // After the exposure has been handled, and the window drawn with it.
    void Due() { QTimer::singleShot(0, this, [this] { Run(); }); }
    void Run() {
        if (ran_) return;
        ran_ = true;
        deleteLater();
        work_();
    }

    std::function<void()> work_;
    bool ran_ = false;
};

}  // namespace

void OnceOnScreen(QWidget& window, std::function<void()> work, int latestMs) {
    new ExposureWatch(window, std::move(work), latestMs);
}

}  // namespace ui
