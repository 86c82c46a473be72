#include "ui/SecondaryWindow.h"

#include <algorithm>

#include "ui/Fonts.h"

namespace ui {

SecondaryWindow::SecondaryWindow(QWidget* mainWindow, Qt::WindowFlags flags)
    : QWidget(nullptr, flags), mainWindow_(mainWindow) {
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(WindowFont());
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

QPoint SecondaryWindow::CentredOver(const QRect& mainFrame, const QSize& size) {
    return {std::max(0, mainFrame.left() + (mainFrame.width() - size.width()) / 2),
            std::max(0, mainFrame.top() + (mainFrame.height() - size.height()) / 2)};
}

QSize SecondaryWindow::ExpectedFrameSize() const {
    const QSize frame = frameGeometry().size();
    if (frame != size() || mainWindow_ == nullptr) return frame;
    // Before its first showing a window knows nothing of its frame; the main
    // window's frame is the best guess, so the centring is not off by half
    // the frame.
    return size() + (mainWindow_->frameGeometry().size() - mainWindow_->size());
}

void SecondaryWindow::ShowOverMainWindow() {
    if (!placed_ && mainWindow_ != nullptr) {
        move(CentredOver(mainWindow_->frameGeometry(), ExpectedFrameSize()));
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

}  // namespace ui
