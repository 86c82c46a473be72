/*
 * Passes the text on without details, so only it shows.
 */
#include "ui/messages/MessageBox.h"

#include "ui/messages/PlainMessageBox.h"

namespace ui {

void ShowMessage(QWidget* parent, const QString& text) {
    ExecMessageBox(QMessageBox::NoIcon, text, parent);
}

}  // namespace ui
