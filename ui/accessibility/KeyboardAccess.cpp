/*
 * Adds two keyboard routes: a window-owned F10 shortcut that activates the menu bar's first
 * action, and a per-button event filter that turns Enter into a click.
 */
#include "ui/accessibility/KeyboardAccess.h"

#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

namespace ui {
namespace {

class EnterPresses : public QObject {
public:
    explicit EnterPresses(QPushButton* button) : QObject(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The numeric keypad's Enter carries KeypadModifier, so that one is masked out;
        // Ctrl+Enter, say, passes through.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        // A held key clicks once; its repeats are still swallowed by the return below.
        if (!key->isAutoRepeat()) static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

}  // namespace

void OpenFirstMenuWithF10(QMainWindow& window) {
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    QObject::connect(f10, &QShortcut::activated, &window, [&window] {
        QMenuBar* bar = window.menuBar();
        const QList<QAction*> menus = bar->actions();
        if (!menus.isEmpty()) bar->setActiveAction(menus.first());
    });
}

void PressOnEnter(QPushButton* button) {
    button->installEventFilter(new EnterPresses(button));
}

}  // namespace ui
