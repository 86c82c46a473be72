#pragma once
// A counter for assistive technology: named by what it counts ("Bombs
// left", "Seconds"), with the number it shows as its value.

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
