/*
 * Exposes a checkable QAction as a menu item, taking its name, description and check state from
 * the action, and its place and focus from the first menu the action belongs to. SetOptionHint
 * marks the actions that HasOptionHint then recognises. An action in no menu is still answered
 * for, as invisible, with an empty rectangle and no window.
 */
#include "ui/accessibility/OptionItemAccessible.h"

#include <QAction>
#include <QMenu>

namespace ui {
namespace {

constexpr const char* kHintProperty = "tarnhollowOptionHint";

}  // namespace

void SetOptionHint(QAction* option, const QString& hint) {
    option->setToolTip(hint);
    // A separate mark is needed because QAction::toolTip falls back to the action's text when no
    // tooltip is set, so the tooltip alone cannot tell a hinted option.
    option->setProperty(kHintProperty, true);
}

bool HasOptionHint(const QAction* action) { return action->property(kHintProperty).toBool(); }

OptionItemAccessible::OptionItemAccessible(QAction* action) : QAccessibleObject(action) {}

QAction* OptionItemAccessible::Action() const { return static_cast<QAction*>(object()); }

QMenu* OptionItemAccessible::Menu() const {
    for (QObject* owner : Action()->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(owner)) return menu;
    }
    return nullptr;
}

QWindow* OptionItemAccessible::window() const {
    QMenu* menu = Menu();
    return menu != nullptr ? menu->window()->windowHandle() : nullptr;
}

QAccessibleInterface* OptionItemAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(Menu());
}

QString OptionItemAccessible::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name: return Action()->text();
        case QAccessible::Description: return Action()->toolTip();
        default: return {};
    }
}

QRect OptionItemAccessible::rect() const {
    QMenu* menu = Menu();
    if (menu == nullptr) return {};
    // actionGeometry is in the menu's own coordinates, while assistive technology expects screen
    // coordinates.
    const QRect local = menu->actionGeometry(Action());
    return QRect(menu->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State OptionItemAccessible::state() const {
    QAccessible::State s;
    QMenu* menu = Menu();
    if (menu == nullptr || !menu->isVisible() || !Action()->isVisible()) s.invisible = true;
    if (menu != nullptr && menu->activeAction() == Action()) s.focused = true;
    s.focusable = true;
    s.disabled = !Action()->isEnabled();
    s.checkable = Action()->isCheckable();
    s.checked = Action()->isChecked();
    return s;
}

void* OptionItemAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList OptionItemAccessible::actionNames() const {
    return {pressAction(), toggleAction()};
}

void OptionItemAccessible::doAction(const QString& actionName) {
    if (!Action()->isEnabled()) return;
    // trigger does what choosing the item does: a checkable action flips its check state and its
    // signals fire.
    if (actionName == pressAction() || actionName == toggleAction()) Action()->trigger();
}

}  // namespace ui
