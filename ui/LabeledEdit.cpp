/*
 * Places a caption label above an edit box as its sibling, both children of the given parent.
 */
#include "ui/LabeledEdit.h"

namespace ui {
namespace {

constexpr int kLabelGap = 3;
constexpr int kLabelHeight = 13;

}  // namespace

LabeledEdit::LabeledEdit(const QString& caption, const QString& text, const QRect& editGeometry,
                         QWidget* parent)
    : QLineEdit(text, parent), label_(new QLabel(caption, parent)) {
    setGeometry(editGeometry);
    // An edit at top 40 puts the label at 24, so it ends 3 pixels above.
    label_->setGeometry(editGeometry.left(), editGeometry.top() - kLabelGap - kLabelHeight,
                        editGeometry.width(), kLabelHeight);
    label_->setBuddy(this);
}

}  // namespace ui
