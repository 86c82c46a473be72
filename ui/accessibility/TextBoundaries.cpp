#include "ui/accessibility/TextBoundaries.h"

#include <algorithm>
#include <vector>

namespace ui {
namespace {

// Where each piece starts, in order, for a text of `length` > 0
// characters; the pieces end where the next begins, the last at `length`.
std::vector<int> PieceStarts(const QString& text, QAccessible::TextBoundaryType boundary) {
    const int length = static_cast<int>(text.size());
    std::vector<int> starts;
    switch (boundary) {
        case QAccessible::CharBoundary:
            for (int i = 0; i < length; ++i) starts.push_back(i);
            break;
        case QAccessible::WordBoundary:
            starts.push_back(0);
            for (int i = 1; i < length; ++i) {
                if (!text.at(i).isSpace() && text.at(i - 1).isSpace()) starts.push_back(i);
            }
            break;
        default:  // sentence, paragraph, line, none: the whole text
            starts.push_back(0);
            break;
    }
    return starts;
}

TextPiece Piece(const QString& text, const std::vector<int>& starts, int index) {
    const int length = static_cast<int>(text.size());
    TextPiece piece;
    piece.start = starts[index];
    piece.end = index + 1 < static_cast<int>(starts.size()) ? starts[index + 1] : length;
    piece.text = text.mid(piece.start, piece.end - piece.start);
    return piece;
}

}  // namespace

TextPiece PieceOfText(const QString& text, int offset, QAccessible::TextBoundaryType boundary,
                      TextSide side) {
    const int length = static_cast<int>(text.size());
    offset = std::clamp(offset, 0, length);
    if (length == 0) return {QString(), 0, 0};
    const std::vector<int> starts = PieceStarts(text, boundary);
    const int count = static_cast<int>(starts.size());
    // The piece holding the offset; at the end, the last piece.
    const int at = static_cast<int>(std::upper_bound(starts.begin(), starts.end(), offset) -
                                    starts.begin()) - 1;
    // A character piece at the end is nothing: no character stands there.
    const bool atEnd = offset == length && boundary == QAccessible::CharBoundary;
    int index = atEnd ? count : at;
    if (side == TextSide::Before) index = atEnd ? count - 1 : at - 1;
    if (side == TextSide::After) index = atEnd ? count : at + 1;
    if (index < 0) return {QString(), 0, 0};
    if (index >= count) return {QString(), length, length};
    return Piece(text, starts, index);
}

}  // namespace ui
