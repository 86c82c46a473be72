#pragma once
// TForm2, the custom game dialog "Unranked": rows, lines (columns) and bombs
// for a game that keeps no record. Showing it blocks no code: it is shown
// while the main window is disabled, and OK with valid numbers or Cancel
// leaves it. To the window system it is modal for the main window, so that
// the focus stays on it.

#include "ui/windows/SecondaryWindow.h"

class QPushButton;

namespace ui {

class LabeledEdit;
class TForm1;

class TForm2 : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 137;
    static constexpr int kClientHeight = 169;

    explicit TForm2(TForm1* form1);

    LabeledEdit* LabeledEdit1 = nullptr;  // rows
    LabeledEdit* LabeledEdit2 = nullptr;  // lines, the board's columns
    LabeledEdit* LabeledEdit3 = nullptr;  // bombs
    QPushButton* Button1 = nullptr;       // OK
    QPushButton* Button2 = nullptr;       // Cancel

    void Button1Click();
    void Button2Click();

protected:
    // However the window system closes the dialog, it acts as Cancel, so the
    // main window is never left disabled.
    void closeEvent(QCloseEvent* event) override;

private:
    void Leave();

    TForm1* form1_;
};

}  // namespace ui
