#include "ui/widgets/LabeledEdit.h"

#include <QFontMetrics>
#include <QStyle>

#include "ui/language/Mirror.h"

#include <algorithm>

namespace ui {
namespace {

constexpr int kLabelGap = 3;
constexpr int kLabelHeight = 13;

// Letter spacing is narrowed in tenths of a pixel, at most this many:
// tighter than that and the letters of a small face start to touch.
constexpr int kMostTenthsTighter = 8;

int CaptionWidth(const QLabel* label) {
    return QFontMetrics(label->font()).horizontalAdvance(label->text());
}

}  // namespace

LabeledEdit::LabeledEdit(const QString& caption, const QString& text, const QRect& editGeometry,
                         QWidget* parent)
    : QLineEdit(text, parent), label_(new QLabel(caption, parent)) {
    SetDesignedGeometry(this, editGeometry);
    // The text starts where the label does: at the right in a window read
    // from the right, although digits themselves read from the left.
    setAlignment(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft) | Qt::AlignAbsolute |
                 Qt::AlignVCenter);
    SetDesignedGeometry(label_, {editGeometry.left(), editGeometry.top() - kLabelGap - kLabelHeight,
                                 CaptionWidth(label_), kLabelHeight});
    designedLabelLeft_ = editGeometry.left();
    label_->setBuddy(this);
}

void LabeledEdit::KeepLabelWithin(int right) {
    const int room = right - designedLabelLeft_;
    QFont font = label_->font();
    for (int tenths = 1; CaptionWidth(label_) > room && tenths <= kMostTenthsTighter; ++tenths) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, -0.1 * tenths);
        label_->setFont(font);
    }
    label_->resize(std::min(CaptionWidth(label_), room), kLabelHeight);
    MoveToDesigned(label_, designedLabelLeft_, label_->y());
}

}  // namespace ui
