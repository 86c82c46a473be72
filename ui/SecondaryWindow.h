#pragma once
// A window shown over the main window: centred over it the first time it is
// shown, afterwards where the player left it. Closing it only hides it.

#include <QWidget>

namespace ui {

class SecondaryWindow : public QWidget {
    Q_OBJECT
public:
    // `mainWindow` is used for placement only; the window has no parent, so
    // that disabling the main window does not disable it too, and it does
    // not keep the program running once the main window has closed.
    SecondaryWindow(QWidget* mainWindow, Qt::WindowFlags flags);

    // A fixed border with the system menu and the close box only.
    static constexpr Qt::WindowFlags kCloseBoxOnly =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
        Qt::WindowCloseButtonHint;

    // Shows the window (placing it first, at its first showing) and brings
    // it to the front.
    void ShowOverMainWindow();

    // Where the first showing puts a window of `size` over `mainFrame`.
    static QPoint CentredOver(const QRect& mainFrame, const QSize& size);

private:
    // The outer size the window will have once shown.
    QSize ExpectedFrameSize() const;

    QWidget* mainWindow_;
    bool placed_ = false;
};

}  // namespace ui
