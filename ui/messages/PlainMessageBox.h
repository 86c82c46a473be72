#pragma once
// The program's message boxes: titled with the program's name, one OK
// button, and the text shown exactly as it stands. Nothing in it is read as
// markup or fetched, and it wraps within the screen, a word too long for a
// line included.

#include <QMessageBox>
#include <QString>

class QWidget;

namespace ui {

// Shows the modal box and waits until it is closed. `details`, when given,
// shows below the text, always visible: where and why, for an error.
void ExecMessageBox(QMessageBox::Icon icon, const QString& text, QWidget* parent,
                    const QString& details = QString());

}  // namespace ui
