/*
 * Brings errors and store notices to the player, on standard error and in a message box.
 * TarnhollowApplication::notify catches what an event handler throws and hands it to ReportError,
 * which takes the wording from Texts and passes it to ShowErrorReport. Store notices come through
 * the handler that InstallStoreNotices sets, and get a warning box instead.
 */
#include "ui/messages/ErrorReport.h"

#include <QCoreApplication>
#include <cstdio>
#include <utility>

#include "platform/store/StoreCheck.h"
#include "ui/language/Phrases.h"
#include "ui/messages/PlainMessageBox.h"

namespace ui {

QString ErrorReportText(const QString& message) {
    // The empty check comes first because back() needs a character. "Disk full" gains a stop, as
    // "l" comes after "."; "Stop!" does not, as "!" comes before it.
    if (!message.isEmpty() && message.back() > QChar('.')) {
        //: The full stop added to an error message that ends in a letter or a number
        return message + QCoreApplication::translate("ErrorReport", ".");
    }
    return message;
}

namespace {

void PrintToStderr(const QString& text, const QString& details) {
    QString lines = "tarnhollow: " + text + '\n';
    if (!details.isEmpty()) lines += details + '\n';
    std::fputs(lines.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

// The error's message and detail in the player's language; an error not of
// the platform's has only its own words.
std::pair<QString, QString> Texts(const std::exception& error) {
    // The pointer form of the cast gives null for an error of another type instead of throwing.
    const auto* raised = dynamic_cast<const platform::Error*>(&error);
    if (raised == nullptr) return {QString::fromUtf8(error.what()), QString()};
    return {Translated(raised->Message()), TranslatedLines(raised->DetailLines())};
}

}  // namespace

void ShowErrorReport(const QString& message, const QString& details) {
    const QString text = ErrorReportText(message);
    // Printed before the box opens, since ExecMessageBox returns only once the box is closed.
    PrintToStderr(text, details);
    ExecMessageBox(QMessageBox::Critical, text, QApplication::activeWindow(), details);
}

void ReportError(const std::exception& error) {
    const auto [message, details] = Texts(error);
    ShowErrorReport(message, details);
}

void ReportErrorOnStderr(const std::exception& error) {
    const auto [message, details] = Texts(error);
    PrintToStderr(ErrorReportText(message), details);
}

void ShowStoreNotice(const QString& text, const QString& details) {
    PrintToStderr(text, details);
    ExecMessageBox(QMessageBox::Warning, text, QApplication::activeWindow(), details);
}

void InstallStoreNotices() {
    platform::SetStoreNoticeHandler([](const platform::StoreNotice& notice) {
        ShowStoreNotice(Translated(notice.text), TranslatedLines(notice.lines));
    });
}

TarnhollowApplication::TarnhollowApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TarnhollowApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportError(error);
        // True tells Qt that the event was dealt with. An exception not derived from
        // std::exception is not caught here.
        return true;
    }
}

}  // namespace ui
