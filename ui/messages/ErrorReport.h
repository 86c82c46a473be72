#pragma once
// The program's one error report. An error raised inside an event handler
// ends that handler and comes here; the program then goes on with the next
// event. No handler catches its own errors.

#include <QApplication>
#include <QString>
#include <exception>
#include <utility>

#include "platform/Error.h"

namespace ui {

// The text the report shows: a full stop is added when the message's last
// character comes after "." in code order.
QString ErrorReportText(const QString& message);

// Shows the modal error box: the program's title, the error icon, one OK.
// `details` (the store's file and the cause, for a store error) show below
// the message. Both also go to standard error, so that a player who cannot
// see the box, or who reports the problem, still has them.
void ShowErrorReport(const QString& message, const QString& details = QString());

// The report of an error that reached the top.
void ReportError(const std::exception& error);

// The same report on standard error alone, for an error the player has
// already been told to expect.
void ReportErrorOnStderr(const std::exception& error);

// What the player is told when the store was found damaged and set aside:
// a warning box, and the same on standard error.
void ShowStoreNotice(const QString& text, const QString& details);

// Sends the store's notices to ShowStoreNotice.
void InstallStoreNotices();

// Runs one event handler; an error it raises goes to the error report.
template <typename Handler>
void RunHandler(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        ReportError(error);
    }
}

// Wraps a handler for connecting to a signal.
template <typename Handler>
auto Handled(Handler handler) {
    return [handler](auto&&...) { RunHandler(handler); };
}

// The application: events whose handlers raise an error end up in the report
// instead of ending the program.
class TarnhollowApplication : public QApplication {
public:
    TarnhollowApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace ui
