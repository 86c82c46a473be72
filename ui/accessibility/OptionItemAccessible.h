#pragma once
// An option of the menu for assistive technology: the checkable menu item
// as Qt reads it, with its one-line tooltip as its description (Qt's own
// menu items have none).

#include <QAccessibleObject>

class QAction;
class QMenu;

namespace ui {

// Gives `option` the tooltip `hint`, shown on the item and read as its
// description.
void SetOptionHint(QAction* option, const QString& hint);
// True for an action given a hint by SetOptionHint.
bool HasOptionHint(const QAction* action);

class OptionItemAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit OptionItemAccessible(QAction* action);

    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleActionInterface: pressing or toggling flips the option.
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAction* Action() const;
    QMenu* Menu() const;
};

}  // namespace ui
