#pragma once
// A push button that stays in effect until pressed again ("Pause" while the
// game is paused), for assistive technology: read as a toggle that is
// checked while in effect, and told as it changes. On screen the button,
// its caption included, does not change.

#include <QAccessibleWidget>

class QPushButton;

namespace ui {

// Says whether `button`'s effect holds; the first call makes it a toggle
// for assistive technology.
void SetHeld(QPushButton* button, bool held);
// True for a button given a state by SetHeld.
bool IsHeldButton(const QObject* object);

class HeldButtonAccessible : public QAccessibleWidget {
public:
    explicit HeldButtonAccessible(QPushButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // QAccessibleActionInterface: pressing or toggling clicks the button.
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QPushButton* Button() const;
};

}  // namespace ui
