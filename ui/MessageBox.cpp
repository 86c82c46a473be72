/*
 * Shows plain text in a modal box without an icon.
 */
#include "ui/MessageBox.h"

#include "ui/PlainMessageBox.h"

namespace ui {

void ShowMessage(QWidget* parent, const QString& text) {
    ExecMessageBox(QMessageBox::NoIcon, text, parent);
}

}  // namespace ui
