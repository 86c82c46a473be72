#pragma once
// A window shown over the main window: centred over it the first time it is
// shown, afterwards where the player left it. Closing it only hides it.

#include <QWidget>

#include "ui/desktop/WindowFrame.h"

namespace ui {

class SecondaryWindow : public QWidget {
    Q_OBJECT
public:
    // The window has no parent widget, so that disabling the main window does
    // not disable it too, and it does not keep the program running once the
    // main window has closed. It is transient for `mainWindow`, so window
    // managers keep it above the main window. Its size is fixed at
    // `clientSize`, with a frame of `kind`.
    SecondaryWindow(QWidget* mainWindow, FrameKind kind, QSize clientSize);

    // Shows the window and brings it to the front.
    void ShowOverMainWindow();

    // Where the first showing puts a window of outer `size` over `mainFrame`.
    static QPoint CentredOver(const QRect& mainFrame, const QSize& size);

protected:
    // The first showing sets up the frame and the place.
    void showEvent(QShowEvent* event) override;

private:
    // Puts the window's frame, of `margins`, centred over the main window.
    void PlaceOverMainWindow(const QMargins& margins);

    QWidget* mainWindow_;
    FrameKind kind_;
    bool shownOnce_ = false;
};

}  // namespace ui
