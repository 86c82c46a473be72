#pragma once
// An edit box with its label 3 pixels above it, 13 pixels high. The label is
// as wide as its caption, as the designed labels size themselves.

#include <QLabel>
#include <QLineEdit>

namespace ui {

class LabeledEdit : public QLineEdit {
    Q_OBJECT
public:
    LabeledEdit(const QString& caption, const QString& text, const QRect& editGeometry,
                QWidget* parent);

    QLabel* EditLabel() const { return label_; }

    // Keeps the label's far end at or before `right` (parent pixels as
    // designed, from the left; mirrored with the rest). The
    // layout was made for a narrower face than the stand-in may be; a caption
    // that would run past `right` is drawn a little tighter rather than cut.
    void KeepLabelWithin(int right);

private:
    QLabel* label_;
    int designedLabelLeft_ = 0;
};

}  // namespace ui
