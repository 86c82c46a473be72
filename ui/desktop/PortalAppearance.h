#pragma once
// The desktop portal's appearance setting (`org.freedesktop.appearance`,
// `color-scheme`), read from the session bus without waiting for it: the
// question goes out before the main window is built, and the answer, and
// every later change, is taken as it comes.

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QObject>
#include <QVariant>

#include <optional>

#include "ui/desktop/DarkStyle.h"

class QDBusMessage;

namespace ui {

// The scheme in a portal's answer: a number inside one variant, or inside
// two as the portal's Read wraps it. Nothing for anything else.
std::optional<ColorScheme> SchemeFromValue(const QVariant& value);

class PortalAppearance : public QObject {
    Q_OBJECT
public:
    explicit PortalAppearance(QObject* parent = nullptr);

    // Asks the portal and listens for changes; returns at once. Asks nothing
    // where no session bus is at hand, which would otherwise be launched.
    void Ask();
    // Takes the answer now if it has come already; never waits.
    void TakeAnswerIfThere();

signals:
    void schemeChanged(ColorScheme scheme);

private slots:
    void OnSettingChanged(const QDBusMessage& signal);

private:
    void Read(QDBusConnection bus);
    void TakeAnswer(const QDBusMessage& reply);

    std::optional<QDBusPendingCall> pending_;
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
