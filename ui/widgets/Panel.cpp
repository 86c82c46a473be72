/*
 * Draws a bevelled caption through QLabel and, once MakeCounter has been called, reports caption
 * changes made through SetCaption to assistive technology.
 */
#include "ui/widgets/Panel.h"

#include <QAccessible>

namespace ui {

Panel::Panel(const QString& caption, const QFont& font, QWidget* parent) : QLabel(caption, parent) {
    setFont(font);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    // Otherwise a button-face background would pick the button-text colour.
    setForegroundRole(QPalette::WindowText);
    setFocusPolicy(Qt::NoFocus);
}

void Panel::SetCaptionColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Disabled, QPalette::WindowText, color);
    setPalette(p);
}

void Panel::MakeCounter(const QString& name) {
    counter_ = true;
    setAccessibleName(name);
}

void Panel::SetCaption(const QString& caption) {
    // Setting the same text again sends no event, so an unchanged number is not announced twice.
    if (caption == text()) return;
    setText(caption);
    if (counter_ && QAccessible::isActive()) {
        bool ok = false;
        const int value = caption.toInt(&ok);
        // The caption "12" is sent as the number 12, one that is no whole number as an empty
        // value. The text is already set, so a client that asks back reads the new caption.
        QAccessibleValueChangeEvent event(this, ok ? QVariant(value) : QVariant());
        QAccessible::updateAccessibility(&event);
        // The name carries the number too.
        QAccessibleEvent name(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
    }
}

}  // namespace ui
