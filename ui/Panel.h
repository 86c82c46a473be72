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
};

}  // namespace ui
