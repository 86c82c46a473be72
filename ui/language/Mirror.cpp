/*
 * Places widgets by rectangles designed from the left; both Move functions take the widget's
 * current size and end in SetDesignedGeometry.
 */
#include "ui/language/Mirror.h"

#include <QWidget>

namespace ui {

QRect Mirrored(const QRect& designed, int parentWidth, Qt::LayoutDirection direction) {
    if (direction != Qt::RightToLeft) return designed;
    // In a parent 200 wide, x 10 and width 50 give 200 - 10 - 50 = 140.
    return {parentWidth - designed.x() - designed.width(), designed.y(), designed.width(),
            designed.height()};
}

void SetDesignedGeometry(QWidget* widget, const QRect& designed) {
    // The parent's direction decides, and without a parent the rectangle stands as designed.
    const QWidget* parent = widget->parentWidget();
    widget->setGeometry(parent != nullptr
                            ? Mirrored(designed, parent->width(), parent->layoutDirection())
                            : designed);
}

void MoveToDesigned(QWidget* widget, int designedLeft, int designedTop) {
    SetDesignedGeometry(widget, {designedLeft, designedTop, widget->width(), widget->height()});
}

void MoveRightEdgeToDesigned(QWidget* widget, int designedRight, int designedTop) {
    MoveToDesigned(widget, designedRight - widget->width(), designedTop);
}

}  // namespace ui
