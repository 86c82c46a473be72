#include "ui/accessibility/HeldButtonAccessible.h"

#include <QPushButton>

namespace ui {
namespace {

constexpr const char* kHeldProperty = "tarnhollowHeld";

}  // namespace

void SetHeld(QPushButton* button, bool held) {
    const QVariant before = button->property(kHeldProperty);
    button->setProperty(kHeldProperty, held);
    if (!before.isValid()) {
        // Setting its caption may already have had Qt read it as a plain
        // button; that reading is dropped, so the next one is a toggle.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
        if (iface != nullptr && dynamic_cast<HeldButtonAccessible*>(iface) == nullptr) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
        }
    }
    if (!before.isValid() || before.toBool() == held || !QAccessible::isActive()) return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
}

bool IsHeldButton(const QObject* object) {
    return qobject_cast<const QPushButton*>(object) != nullptr &&
           object->property(kHeldProperty).isValid();
}

// Qt's own roles offer no toggle button; its check box is the toggle that
// readers announce as checked and not checked.
HeldButtonAccessible::HeldButtonAccessible(QPushButton* button)
    : QAccessibleWidget(button, QAccessible::CheckBox) {}

QPushButton* HeldButtonAccessible::Button() const { return static_cast<QPushButton*>(widget()); }

QString HeldButtonAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && Button()->accessibleName().isEmpty()) {
        return Button()->text().remove('&');
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State HeldButtonAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.checkable = true;
    s.checked = Button()->property(kHeldProperty).toBool();
    s.pressed = Button()->isDown();
    return s;
}

QStringList HeldButtonAccessible::actionNames() const {
    QStringList names = {pressAction(), toggleAction()};
    names << QAccessibleWidget::actionNames();
    return names;
}

void HeldButtonAccessible::doAction(const QString& actionName) {
    if (!Button()->isEnabled()) return;
    if (actionName == pressAction() || actionName == toggleAction()) {
        Button()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

}  // namespace ui
