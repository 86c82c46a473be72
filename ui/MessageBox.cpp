#include "ui/MessageBox.h"

#include <QMessageBox>

#include "ui/ErrorReport.h"

namespace ui {

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, kProgramTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace ui
