/*
 * Serves a QLineEdit's name, value, state, text and editing to assistive technology, keeping no
 * copy: queries go to the widget each time. Reading goes through Shown, which is empty unless the
 * echo mode is Normal, so lengths, pieces and rectangles agree that a masked field has no
 * characters. The three offset queries meet in Piece, which leaves the splitting to PieceOfText;
 * insertion and deletion meet in replaceText. Offsets that callers pass are clamped or rejected
 * before they reach the widget.
 */
#include "ui/accessibility/LineEditAccessible.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "ui/accessibility/TextBoundaries.h"

namespace ui {
namespace {

// The label that names `edit`: one of its siblings made its buddy.
QString BuddyText(const QLineEdit* edit) {
    const QWidget* parent = edit->parentWidget();
    if (parent == nullptr) return {};
    // The first matching label wins, and its '&' mnemonic marks are stripped: "&Name" is read as
    // "Name".
    for (const QObject* child : parent->children()) {
        const auto* label = qobject_cast<const QLabel*>(child);
        if (label != nullptr && label->buddy() == edit) return label->text().remove('&');
    }
    return {};
}

}  // namespace

LineEditAccessible::LineEditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* LineEditAccessible::Edit() const { return static_cast<QLineEdit*>(widget()); }

QString LineEditAccessible::Shown() const {
    return Edit()->echoMode() == QLineEdit::Normal ? Edit()->text() : QString();
}

QString LineEditAccessible::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name: {
            const QString name = Edit()->accessibleName();
            // An explicitly set accessible name goes before the label's text.
            return name.isEmpty() ? BuddyText(Edit()) : name;
        }
        case QAccessible::Value: return Shown();
        default: return QAccessibleWidget::text(t);
    }
}

void LineEditAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t != QAccessible::Value || Edit()->isReadOnly()) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    Edit()->setText(text);
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !Edit()->isReadOnly();
    s.readOnly = Edit()->isReadOnly();
    s.selectableText = true;
    s.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
    return s;
}

// The class has several bases, so the cast to the exact interface must come before the conversion
// to void*; the caller casts the pointer straight back to that interface.
void* LineEditAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

// --- text --------------------------------------------------------------------

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // Both offsets are already 0 here, so a caller asking for a selection that does not exist gets
    // an empty range.
    if (selectionIndex != 0 || !Edit()->hasSelectedText()) return;
    *startOffset = Edit()->selectionStart();
    *endOffset = *startOffset + static_cast<int>(Edit()->selectedText().size());
}

int LineEditAccessible::selectionCount() const { return Edit()->hasSelectedText() ? 1 : 0; }

void LineEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) Edit()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) return;
    const int length = characterCount();
    startOffset = std::clamp(startOffset, 0, length);
    endOffset = std::clamp(endOffset, 0, length);
    // QLineEdit takes a start and a signed length: a range from 5 to 2 gives length -3, which
    // selects the same characters with the caret at 2.
    Edit()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const { return Edit()->cursorPosition(); }

void LineEditAccessible::setCursorPosition(int position) {
    Edit()->setCursorPosition(std::clamp(position, 0, characterCount()));
}

QString LineEditAccessible::text(int startOffset, int endOffset) const {
    const QString shown = Shown();
    const int length = static_cast<int>(shown.size());
    // -1 for the end, as readers ask for "everything from here".
    if (endOffset < 0 || endOffset > length) endOffset = length;
    // The end is settled first because it bounds the start: on ten characters, 7 to 3 becomes 3 to
    // 3 and yields an empty string. A negative length would make mid return the rest of the text.
    startOffset = std::clamp(startOffset, 0, endOffset);
    return shown.mid(startOffset, endOffset - startOffset);
}

// Looks up the piece for textBeforeOffset, textAtOffset and textAfterOffset, with side carrying a
// TextSide as an int. In "Bob Smith" the words start at 0 and 4, so offset 5 with side At gives
// "Smith", 4 to 9.
QString LineEditAccessible::Piece(int offset, QAccessible::TextBoundaryType boundaryType, int side,
                                  int* startOffset, int* endOffset) const {
    // -2 stands for the caret's offset.
    if (offset == -2) offset = cursorPosition();
    const TextPiece piece = PieceOfText(Shown(), offset, boundaryType, static_cast<TextSide>(side));
    *startOffset = piece.start;
    *endOffset = piece.end;
    return piece.text;
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    return Piece(offset, boundaryType, static_cast<int>(TextSide::Before), startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const {
    return Piece(offset, boundaryType, static_cast<int>(TextSide::After), startOffset, endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    return Piece(offset, boundaryType, static_cast<int>(TextSide::At), startOffset, endOffset);
}

int LineEditAccessible::characterCount() const { return static_cast<int>(Shown().size()); }

QRect LineEditAccessible::characterRect(int offset) const {
    const QString shown = Shown();
    if (offset < 0 || offset >= shown.size()) return {};
    // Where the text starts follows from where the caret stands in it.
    const QFontMetrics metrics(Edit()->font());
    // The caret rectangle already reflects scrolling within the field. With the caret at x 50 and
    // 30 pixels of text before it, the text starts at 20; a character preceded by 10 pixels then
    // lies at 30.
    const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int origin = caret.center().x() - metrics.horizontalAdvance(shown.left(cursorPosition()));
    const QRect local(origin + metrics.horizontalAdvance(shown.left(offset)), caret.top(),
                      metrics.horizontalAdvance(shown.at(offset)), caret.height());
    return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint local = Edit()->mapFromGlobal(point);
    if (!Edit()->rect().contains(local)) return -1;
    return Edit()->cursorPositionAt(local);
}

void LineEditAccessible::scrollToSubstring(int startIndex, int) {
    // QLineEdit scrolls to keep its caret in view, so moving the caret does the scrolling; the end
    // index plays no part.
    setCursorPosition(startIndex);
}

QString LineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run of plain text, no attributes of its own.
    const int length = characterCount();
    *startOffset = offset < 0 || offset > length ? -1 : 0;
    *endOffset = offset < 0 || offset > length ? -1 : length;
    return {};
}

// --- editing -----------------------------------------------------------------

void LineEditAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    // A masked field is reported as empty, so a reader's offsets would not fit its real text; it
    // is left alone like a read-only one.
    if (Edit()->isReadOnly() || Edit()->echoMode() != QLineEdit::Normal) return;
    QString now = Edit()->text();
    const int length = static_cast<int>(now.size());
    startOffset = std::clamp(startOffset, 0, length);
    endOffset = std::clamp(endOffset, startOffset, length);
    // Replacing 1 to 2 of "cat" with "oa" gives "coat"; equal offsets insert without removing
    // anything.
    now.replace(startOffset, endOffset - startOffset, text);
    // As typing would, the field keeps to its length limit.
    Edit()->setText(now.left(Edit()->maxLength()));
}

}  // namespace ui
