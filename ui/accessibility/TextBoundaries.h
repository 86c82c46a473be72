#pragma once
// The pieces of a one-line text that assistive technology asks for by
// offset: the character, word, sentence, line or paragraph at, before or
// after an offset. Every answer is found in one pass over the text, for
// any offset and any kind of piece, so that no question can keep the
// program busy.

#include <QAccessible>
#include <QString>

namespace ui {

struct TextPiece {
    QString text;
    int start = 0;
    int end = 0;  // one past the last character; start == end when empty
};

enum class TextSide { Before, At, After };

// The piece of `text` of kind `boundary` on `side` of `offset`. An offset
// outside the text counts as its nearest end. The piece at the end of the
// text is the last one, as the caret there stands after it. A word runs
// from its first character to the next word's first, so the blanks after
// it belong to it; the blanks before the first word are a piece of their
// own. A one-line text is one sentence, one line and one paragraph.
TextPiece PieceOfText(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                      TextSide side);

}  // namespace ui
