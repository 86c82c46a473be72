#pragma once
// A label for plain text that may hold a word too long for any line, such as
// a typed field quoted in an error. Lines break between words where they can
// and inside a word where they must, so every character is shown. The text
// is never read as markup.

#include <QLabel>

class QTextLayout;

namespace ui {

class WrappingLabel : public QLabel {
    Q_OBJECT
public:
    // `lineWidth`: how wide the text may grow before it wraps.
    WrappingLabel(const QString& text, int lineWidth, QWidget* parent = nullptr);

    // As wide as the text's longest line, up to the line width, and as high
    // as the lines it takes at that width. It cannot be narrower.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Lays the text out in lines of at most `width` pixels; returns the
    // height the lines take and, in `widest`, the widest line.
    qreal Layout(QTextLayout& layout, qreal width, qreal* widest = nullptr) const;
    QSize Margins() const;

    int lineWidth_;
};

}  // namespace ui
