#include "ui/SecondaryWindow.h"

#include <algorithm>

#include "ui/Fonts.h"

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

void SecondaryWindow::showEvent(QShowEvent* event) {
    // The window exists natively now and is not mapped yet.
    if (!shownOnce_ && mainWindow_ != nullptr) {
        shownOnce_ = true;
        WriteFrameHints(*this, kind_);
        SetTransientFor(*this, *mainWindow_);
        if (WindowsHavePositions()) {
            // The window manager tells the frame it will draw; where it does
            // not, the main window's frame is the best guess.
            const QMargins margins =
                ExpectedFrameMargins(*this).value_or(KnownFrameMargins(*mainWindow_));
            const QSize outer = size().grownBy(margins);
            MoveFrameTo(*this, CentredOver(mainWindow_->frameGeometry(), outer), margins);
        }
    }
    QWidget::showEvent(event);
}

}  // namespace ui
