/*
 * Turns a std::exception that escapes an event handler into a critical message box, so the event
 * loop goes on; other thrown types pass through.
 */
#include "ui/ErrorReport.h"

#include "ui/PlainMessageBox.h"

namespace ui {

QString ErrorReportText(const QString& message) {
    // Letters and digits sort after '.', so "Disk full" gains a full stop; text already ending in
    // one stays.
    if (!message.isEmpty() && message.back() > QChar('.')) return message + '.';
    return message;
}

void ShowErrorReport(const QString& message) {
    ExecMessageBox(QMessageBox::Critical, ErrorReportText(message), QApplication::activeWindow());
}

TarnhollowApplication::TarnhollowApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TarnhollowApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowErrorReport(QString::fromUtf8(error.what()));
        return true;
    }
}

}  // namespace ui
