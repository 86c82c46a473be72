/*
 * Filters a widget's children down to the embedded ones that are not hidden, rebuilding the list
 * for each query so count, index and lookup follow the same rule.
 */
#include "ui/accessibility/ShownChildrenAccessible.h"

#include <QMenu>

namespace ui {

ShownChildrenAccessible::ShownChildrenAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

QList<QWidget*> ShownChildrenAccessible::ShownChildren() const {
    QList<QWidget*> shown;
    // isHidden is true for a child hidden itself, not for one merely inside a hidden ancestor, so
    // such children stay listed.
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // Windows and menus of their own are read where they appear.
        if (child == nullptr || child->isWindow() || child->isHidden() ||
            qobject_cast<QMenu*>(child) != nullptr) {
            continue;
        }
        shown.append(child);
    }
    return shown;
}

int ShownChildrenAccessible::childCount() const { return ShownChildren().size(); }

QAccessibleInterface* ShownChildrenAccessible::child(int index) const {
    const QList<QWidget*> shown = ShownChildren();
    if (index < 0 || index >= shown.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(shown.at(index));
}

int ShownChildrenAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr) return -1;
    // An interface without a widget casts to null, which is not in the list and so gives -1.
    return ShownChildren().indexOf(qobject_cast<QWidget*>(child->object()));
}

}  // namespace ui
