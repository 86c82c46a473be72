/*
 * Measures and paints plain text through one shared line-breaking routine, so the lines drawn are
 * those the size was worked out from. sizeHint lays the text out unwrapped to find its width, then
 * has heightForWidth lay it out again at the width chosen. paintEvent repeats the layout for the
 * actual contents rectangle; no layout is kept between calls.
 */
#include "ui/widgets/WrappingLabel.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

WrappingLabel::WrappingLabel(const QString& text, int lineWidth, QWidget* parent)
    : QLabel(text, parent), lineWidth_(lineWidth) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

qreal WrappingLabel::Layout(QTextLayout& layout, qreal width, qreal* widest) const {
    // A line break in the text ends a line; the layout knows it only as the
    // line separator.
    QString text = this->text();
    text.replace('\n', QChar::LineSeparator);
    layout.setText(text);
    layout.setFont(font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);

    qreal height = 0;
    qreal longest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width comes first: setting it fills the line with text, and the height depends on
        // what the line holds.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
        longest = std::max(longest, line.naturalTextWidth());
    }
    layout.endLayout();
    if (widest != nullptr) *widest = longest;
    return height;
}

QSize WrappingLabel::Margins() const {
    const QMargins m = contentsMargins();
    return {m.left() + m.right(), m.top() + m.bottom()};
}

QSize WrappingLabel::sizeHint() const {
    QTextLayout unwrapped;
    qreal widest = 0;
    Layout(unwrapped, std::numeric_limits<int>::max() / 4, &widest);
    // Rounded up so the longest line still fits: 120.3 gives 121, and with a line width of 100 it
    // gives 100 and wraps.
    const int width = std::min(static_cast<int>(std::ceil(widest)), lineWidth_);
    return {width + Margins().width(), heightForWidth(width + Margins().width())};
}

QSize WrappingLabel::minimumSizeHint() const { return sizeHint(); }

int WrappingLabel::heightForWidth(int width) const {
    QTextLayout layout;
    // Margins wider than the label would leave a negative width; the layout gets at least one
    // pixel.
    const int inner = std::max(1, width - Margins().width());
    return static_cast<int>(std::ceil(Layout(layout, inner))) + Margins().height();
}

void WrappingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The layout draws with the painter's pen, so the disabled colour must be picked here.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   foregroundRole()));
    const QRect area = contentsRect();
    QTextLayout layout;
    Layout(layout, area.width());
    layout.draw(&painter, area.topLeft());
}

}  // namespace ui
