/*
 * Paints a role and a name at opposite ends of one line, in a place mirrored with the parent.
 */
#include "ui/widgets/CreditLine.h"

#include <QPainter>

#include "ui/language/Mirror.h"

namespace ui {

CreditLine::CreditLine(const QString& role, const QString& name, const QRect& geometry,
                       QWidget* parent)
    : QWidget(parent), role_(role), name_(name) {
    SetDesignedGeometry(this, geometry);
    // Read as the line reads, role first.
    setAccessibleName(role + " " + name);
}

void CreditLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Qt swaps left and right alignment in a right-to-left widget, so the role still begins the
    // line.
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, role_);
    painter.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter, name_);
}

}  // namespace ui
