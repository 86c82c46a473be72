#pragma once
// TForm4, the About window: the product name, three credit lines and the
// notice line. It only shows text.

#include "ui/windows/SecondaryWindow.h"

class QLabel;

namespace ui {

class CreditLine;

class TForm4 : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 221;
    static constexpr int kClientHeight = 114;

    explicit TForm4(QWidget* mainWindow);

    QLabel* Label1 = nullptr;      // product name
    CreditLine* Label2 = nullptr;  // who made it
    CreditLine* Label3 = nullptr;  // where the idea came from
    CreditLine* Label4 = nullptr;  // who drew the icon
    QLabel* Label5 = nullptr;      // ownership notice and web site
};

}  // namespace ui
