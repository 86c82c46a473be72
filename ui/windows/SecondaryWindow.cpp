#include "ui/windows/SecondaryWindow.h"

#include <algorithm>

#include "ui/widgets/Fonts.h"

namespace ui {

SecondaryWindow::SecondaryWindow(QWidget* mainWindow, FrameKind kind, QSize clientSize)
    : QWidget(nullptr), mainWindow_(mainWindow), kind_(kind) {
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(WindowFont());
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setFixedSize(clientSize);
    // The native window is made at the first showing, not at start-up.
    SetFrameFlags(*this, kind);
}

QPoint SecondaryWindow::CentredOver(const QRect& mainFrame, const QSize& size) {
    return {std::max(0, mainFrame.left() + (mainFrame.width() - size.width()) / 2),
            std::max(0, mainFrame.top() + (mainFrame.height() - size.height()) / 2)};
}

void SecondaryWindow::ShowOverMainWindow() {
    show();
    raise();
    activateWindow();
}

void SecondaryWindow::PlaceOverMainWindow(const QMargins& margins) {
    const QSize outer = size().grownBy(margins);
    MoveFrameTo(*this, CentredOver(mainWindow_->frameGeometry(), outer), margins);
}

void SecondaryWindow::showEvent(QShowEvent* event) {
    // The window exists natively now and is not mapped yet.
    if (!shownOnce_ && mainWindow_ != nullptr) {
        shownOnce_ = true;
        WriteFrameHints(*this, kind_);
        SetTransientFor(*this, *mainWindow_);
        if (WindowsHavePositions()) {
            // The window manager tells the frame it will draw; where it does
            // not, the main window's frame is the best guess, set right once
            // the window manager has drawn the real one.
            const std::optional<QMargins> expected = ExpectedFrameMargins(*this);
            const QMargins margins = expected.value_or(KnownFrameMargins(*mainWindow_));
            PlaceOverMainWindow(margins);
            if (!expected) {
                PlaceWhenFramed(*this, [this](const QMargins& drawn) { PlaceOverMainWindow(drawn); });
            }
        }
    }
    QWidget::showEvent(event);
}

}  // namespace ui
