#pragma once
// ShowMessage: the plain modal message box, titled with the program's name,
// with one OK button and no icon.

#include <QString>

class QWidget;

namespace ui {

void ShowMessage(QWidget* parent, const QString& text);

}  // namespace ui
