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

    // `readerNote`, when given, is what a screen reader says of the box
    // after its caption; nothing of it is shown.
    InputBoxDialog(const QString& caption, const QString& prompt, const QString& defaultText,
                   QWidget* parent = nullptr, const QString& readerNote = {});

    QLineEdit* Edit() const { return edit_; }
    // What the prompt gives back once it has been answered.
    QString Result() const;

private:
    QLineEdit* edit_;
    QString defaultText_;
};

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText,
                 const QString& readerNote = {});

}  // namespace ui
