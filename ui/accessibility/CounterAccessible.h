#pragma once
// A counter for assistive technology: named by what it counts and the
// number it shows ("Bombs left: 10", "Seconds: 0"), as readers that read a
// label's name alone (flat review, a mouse over it) must still hear the
// number, and with the number as its value.

#include <QAccessibleWidget>

namespace ui {

class Panel;

class CounterAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit CounterAccessible(Panel* panel);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleValueInterface; the player cannot set a counter.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

private:
    QString Shown() const;
};

}  // namespace ui
