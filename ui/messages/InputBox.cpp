/*
 * Builds a one-line prompt, runs it modally and hands back either the edited text or the default.
 * InputBox sizes and centres the dialog before exec() blocks, then reads Result() while the dialog
 * still exists on the stack.
 */
#include "ui/messages/InputBox.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/widgets/Fonts.h"

namespace ui {

InputBoxDialog::InputBoxDialog(const QString& caption, const QString& prompt,
                               const QString& defaultText, QWidget* parent,
                               const QString& readerNote)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      edit_(new QLineEdit(defaultText, this)),
      defaultText_(defaultText) {
    setWindowTitle(caption);
    setAccessibleDescription(readerNote);
    setFont(WindowFont());
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    auto* label = new QLabel(prompt, this);
    label->setTextFormat(Qt::PlainText);  // shown as it stands, never as markup
    label->setBuddy(edit_);               // and names the field for screen readers
    layout->addWidget(label);
    // Cuts a longer default too: with 300 characters, OK returns at most 255, while Cancel returns
    // all 300 from defaultText_. Cutting drops the selection, so selectAll() comes afterwards.
    edit_->setMaxLength(kMaxLength);
    edit_->setMinimumWidth(240);
    edit_->selectAll();
    layout->addWidget(edit_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Holds the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    edit_->setFocus();
}

QString InputBoxDialog::Result() const {
    // Closing the box and Esc both end in reject(), so they count as Cancel. An accepted empty
    // text is returned empty, not replaced by the default.
    return result() == QDialog::Accepted ? edit_->text() : defaultText_;
}

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText,
                 const QString& readerNote) {
    InputBoxDialog dialog(caption, prompt, defaultText, nullptr, readerNote);
    // The size must be settled first, because the centring below works from it.
    dialog.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = dialog.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        dialog.move(frame.topLeft());
    }
    dialog.exec();
    return dialog.Result();
}

}  // namespace ui
