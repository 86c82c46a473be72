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
    // The caption colour, as designed for a light button face; on a dark
    // face the panel shows a shade of it that reads there (CounterColor),
    // chosen again whenever the palette changes. By default the caption
    // takes the window-text colour.
    void SetCaptionColor(const QColor& color);
    // The colour the caption is drawn in now.
    QColor CaptionColor() const { return palette().color(QPalette::WindowText); }

    // Makes the panel a counter for assistive technology: `name` says what
    // it counts, and the number shown is its value and follows the name
    // (see CounterAccessible).
    void MakeCounter(const QString& name);
    bool IsCounter() const { return counter_; }
    // Shows `caption`; a counter announces its new value.
    void SetCaption(const QString& caption);

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowCaptionColor();

    bool counter_ = false;
    QColor designed_;  // invalid: the window-text colour
};

}  // namespace ui
