#pragma once
// A plain container for assistive technology that lists only its shown
// children: a hidden widget (the pause cover between pauses) is not read.

#include <QAccessibleWidget>

namespace ui {

class ShownChildrenAccessible : public QAccessibleWidget {
public:
    explicit ShownChildrenAccessible(QWidget* widget);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QWidget*> ShownChildren() const;
};

}  // namespace ui
