#pragma once
// The windows were laid out in pixels from the left. In a language written
// right to left they read from the right: every designed place goes through
// here, which mirrors it across its parent. Qt mirrors its own layouts,
// texts and menus, but never a place set by hand.

#include <QRect>

class QWidget;

namespace ui {

// `designed` in a parent `parentWidth` wide, as it lies in `direction`.
QRect Mirrored(const QRect& designed, int parentWidth, Qt::LayoutDirection direction);

// Puts `widget` where its designed rectangle lies in its parent, mirrored
// when the widget reads right to left. The parent has its final width.
void SetDesignedGeometry(QWidget* widget, const QRect& designed);

// The same for a widget that keeps the size it has: its left edge as
// designed, or its right edge at `designedRight`.
void MoveToDesigned(QWidget* widget, int designedLeft, int designedTop);
void MoveRightEdgeToDesigned(QWidget* widget, int designedRight, int designedTop);

}  // namespace ui
