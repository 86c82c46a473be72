#pragma once
// A panel: a caption centred on a button-face background inside a raised
// one-pixel bevel. It takes no keyboard focus.

#include <QColor>
#include <QLabel>

namespace ui {

class Panel : public QLabel {
    Q_OBJECT
public:
    Panel(const QString& caption, const QFont& font, QWidget* parent);
    // The caption colour; by default the window-text colour.
    void SetCaptionColor(const QColor& color);

    // Makes the panel a counter for assistive technology: `name` says what
    // it counts, and the number shown is its value and follows the name
    // (see CounterAccessible).
    void MakeCounter(const QString& name);
    bool IsCounter() const { return counter_; }
    // Shows `caption`; a counter announces its new value.
    void SetCaption(const QString& caption);

private:
    bool counter_ = false;
};

}  // namespace ui
