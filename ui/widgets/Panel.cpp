#include "ui/widgets/Panel.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>

#include "ui/widgets/CounterColor.h"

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
    designed_ = color;
    ShowCaptionColor();
}

void Panel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) {
        ShowCaptionColor();
    }
}

void Panel::ShowCaptionColor() {
    if (!designed_.isValid()) return;
    // The panel's own text colour is ours; whether the scheme is dark the
    // text around it tells.
    const QPalette around = parentWidget() != nullptr ? parentWidget()->palette() : QApplication::palette(this);
    const QColor shown = CounterColor(designed_, palette().color(QPalette::Button), around.color(QPalette::WindowText));
    // Setting the palette sends a palette change of its own: only a new
    // colour is set, so that it ends there.
    if (palette().color(QPalette::Active, QPalette::WindowText) == shown &&
        palette().color(QPalette::Disabled, QPalette::WindowText) == shown) {
        return;
    }
    // A palette that sets the text colour alone: every other colour still
    // comes from the window, and follows its changes.
    QPalette p;
    p.setResolveMask(0);
    p.setColor(QPalette::WindowText, shown);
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
