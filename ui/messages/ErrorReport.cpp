/*
 * Turns exceptions and store notices into text on standard error and, except in
 * ReportErrorOnStderr, a modal box as well. Exceptions leaving an event handler are caught in
 * notify and pass through ReportError to ShowErrorReport, which prints before it opens the box,
 * since the box blocks until closed. Store notices arrive through the installed handler and keep
 * their text unaltered.
 */
#include "ui/messages/ErrorReport.h"

#include <cstdio>

#include "platform/StoreCheck.h"
#include "ui/messages/PlainMessageBox.h"

namespace ui {

QString ErrorReportText(const QString& message) {
    // The empty test comes first because back() needs a character. "Disk full" ends in a letter,
    // which sorts after ".", and gains a full stop; a text ending in "." or ")" stays unchanged.
    if (!message.isEmpty() && message.back() > QChar('.')) return message + '.';
    return message;
}

namespace {

void PrintToStderr(const QString& text, const QString& details) {
    QString lines = "tarnhollow: " + text + '\n';
    if (!details.isEmpty()) lines += details + '\n';
    std::fputs(lines.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

}  // namespace

void ShowErrorReport(const QString& message, const QString& details) {
    const QString text = ErrorReportText(message);
    PrintToStderr(text, details);
    ExecMessageBox(QMessageBox::Critical, text, QApplication::activeWindow(), details);
}

void ReportError(const std::exception& error) {
    // Null for other exception types, which are then reported without details.
    const auto* raised = dynamic_cast<const platform::Error*>(&error);
    ShowErrorReport(QString::fromUtf8(error.what()),
                    raised != nullptr ? QString::fromStdString(raised->Detail()) : QString());
}

void ReportErrorOnStderr(const std::exception& error) {
    const auto* raised = dynamic_cast<const platform::Error*>(&error);
    PrintToStderr(ErrorReportText(QString::fromUtf8(error.what())),
                  raised != nullptr ? QString::fromStdString(raised->Detail()) : QString());
}

void ShowStoreNotice(const QString& text, const QString& details) {
    PrintToStderr(text, details);
    ExecMessageBox(QMessageBox::Warning, text, QApplication::activeWindow(), details);
}

void InstallStoreNotices() {
    platform::SetStoreNoticeHandler([](const platform::StoreNotice& notice) {
        ShowStoreNotice(QString::fromStdString(notice.text), QString::fromStdString(notice.detail));
    });
}

TarnhollowApplication::TarnhollowApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TarnhollowApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportError(error);
        // True tells Qt that the event was dealt with.
        return true;
    }
}

}  // namespace ui
