#pragma once
// InputBox: a modal prompt for one line of text, centred on the screen.
// "OK" (the default button, Enter) returns the text as it stands, empty or
// not; "Cancel", Esc or closing the box returns the default text.

#include <QDialog>
#include <QString>

class QLineEdit;

namespace ui {

class InputBoxDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 255;

    InputBoxDialog(const QString& caption, const QString& prompt, const QString& defaultText,
                   QWidget* parent = nullptr);

    QLineEdit* Edit() const { return edit_; }
    // What the prompt gives back once it has been answered.
    QString Result() const;

private:
    QLineEdit* edit_;
    QString defaultText_;
};

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText);

}  // namespace ui
