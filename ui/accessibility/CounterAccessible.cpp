/*
 * Answers a reader's questions about a Panel from the text it shows at that moment: as the value,
 * inside the name, and as a number. Nothing is kept between calls.
 */
#include "ui/accessibility/CounterAccessible.h"

#include <QCoreApplication>

#include "ui/widgets/Panel.h"

namespace ui {

CounterAccessible::CounterAccessible(Panel* panel)
    : QAccessibleWidget(panel, QAccessible::StaticText) {}

QString CounterAccessible::Shown() const { return static_cast<const Panel*>(widget())->text(); }

QString CounterAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) return Shown();
    // What it counts is the widget's accessible name.
    if (t == QAccessible::Name) {
        //: A counter's name and the number it shows: "Bombs left: 10"
        return QCoreApplication::translate("ScreenReader", "%1: %2")
            .arg(widget()->accessibleName(), Shown());
    }
    return QAccessibleWidget::text(t);
}

// Text that is no whole number, empty text included, gives an invalid QVariant and not 0; "007"
// gives 7.
QVariant CounterAccessible::currentValue() const {
    bool ok = false;
    const int value = Shown().toInt(&ok);
    return ok ? QVariant(value) : QVariant();
}

void* CounterAccessible::interface_cast(QAccessible::InterfaceType t) {
    // The cast comes before the turn to void*, as this base has its own address within the object.
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

}  // namespace ui
