#pragma once
// The desktop portal's appearance setting (`org.freedesktop.appearance`,
// `color-scheme`), read from the session bus without holding up the start:
// a thread of its own connects to the bus and asks while the main window is
// built; the answer, and every later change, is taken on the main thread.

#include <QDBusMessage>
#include <QObject>
#include <QVariant>

#include <atomic>
#include <optional>
#include <thread>

#include "ui/desktop/DarkStyle.h"

namespace ui {

// The scheme in a portal's answer: a number inside one variant, or inside
// two as the portal's Read wraps it. Nothing for anything else.
std::optional<ColorScheme> SchemeFromValue(const QVariant& value);

class PortalAppearance : public QObject {
    Q_OBJECT
public:
    explicit PortalAppearance(QObject* parent = nullptr);
    ~PortalAppearance() override;

    // Starts asking the portal; returns at once. Asks nothing where no
    // session bus is at hand, which would otherwise be launched.
    void Ask();
    // Takes the answer now if it has come already; never waits.
    void TakeAnswerIfThere();

signals:
    void schemeChanged(ColorScheme scheme);

private slots:
    void OnSettingChanged(const QDBusMessage& signal);

private:
    // On the main thread, once the asking thread is done: its answer taken,
    // the setting's changes and the portal's later arrival listened for.
    void FinishAsking();
    void Read();
    void TakeAnswer(const QDBusMessage& reply);

    std::thread asker_;
    std::atomic<bool> asked_{false};
    QDBusMessage firstReply_;  // written by the asker before `asked_`
    bool finished_ = false;
    bool answered_ = false;
};

// The whole of it for the program: the portal's setting followed by the
// dark style, from Ask() on.
class DesktopDarkStyle : public QObject {
    Q_OBJECT
public:
    DesktopDarkStyle();
    void Ask() { portal_.Ask(); }
    void TakeAnswerIfThere() { portal_.TakeAnswerIfThere(); }

private:
    PortalAppearance portal_;
    DarkStyle style_;
};

}  // namespace ui
