#pragma once
// An edit box with its label 3 pixels above it, 13 pixels high.

#include <QLabel>
#include <QLineEdit>

namespace ui {

class LabeledEdit : public QLineEdit {
    Q_OBJECT
public:
    LabeledEdit(const QString& caption, const QString& text, const QRect& editGeometry,
                QWidget* parent);

    QLabel* EditLabel() const { return label_; }

private:
    QLabel* label_;
};

}  // namespace ui
