// The pieces of a one-line text that readers ask for: every kind of piece,
// before, at and after offsets at the start, inside and at the end, and
// offsets outside the text, each answered at once.
#include <gtest/gtest.h>

#include <string>

#include "ui/accessibility/TextBoundaries.h"

namespace {

using ui::PieceOfText;
using ui::TextSide;

struct Case {
    const char* text;
    int offset;
    QAccessible::TextBoundaryType boundary;
    TextSide side;
    const char* piece;
    int start, end;
};

std::string Describe(const Case& c) {
    static const char* const kSides[] = {"before", "at", "after"};
    return std::string("'") + c.text + "' " + kSides[static_cast<int>(c.side)] + " " +
           std::to_string(c.offset) + " boundary " + std::to_string(c.boundary);
}

constexpr auto Char = QAccessible::CharBoundary;
constexpr auto Word = QAccessible::WordBoundary;
constexpr auto Line = QAccessible::LineBoundary;
constexpr auto Sentence = QAccessible::SentenceBoundary;
constexpr auto Paragraph = QAccessible::ParagraphBoundary;
constexpr auto Whole = QAccessible::NoBoundary;
constexpr auto Before = TextSide::Before;
constexpr auto At = TextSide::At;
constexpr auto After = TextSide::After;

TEST(TextBoundariesTest, PiecesOfAFieldsText) {
    const Case cases[] = {
        // Characters: the one at the offset; none at the end.
        {"16", 0, Char, At, "1", 0, 1},
        {"16", 1, Char, At, "6", 1, 2},
        {"16", 2, Char, At, "", 2, 2},
        {"16", 2, Char, Before, "6", 1, 2},
        {"16", 0, Char, Before, "", 0, 0},
        {"16", 1, Char, After, "", 2, 2},
        {"16", 0, Char, After, "6", 1, 2},
        // A word at the end of the field is the last word: where Qt's own
        // answer never came back.
        {"16", 2, Word, At, "16", 0, 2},
        {"16", 1, Word, At, "16", 0, 2},
        {"16", 2, Word, Before, "", 0, 0},
        {"16", 0, Word, After, "", 2, 2},
        {"Wren Ashby", 0, Word, At, "Wren ", 0, 5},
        {"Wren Ashby", 4, Word, At, "Wren ", 0, 5},
        {"Wren Ashby", 5, Word, At, "Ashby", 5, 10},
        {"Wren Ashby", 10, Word, At, "Ashby", 5, 10},
        {"Wren Ashby", 7, Word, Before, "Wren ", 0, 5},
        {"Wren Ashby", 2, Word, After, "Ashby", 5, 10},
        {"Wren Ashby", 10, Word, After, "", 10, 10},
        {"  16", 1, Word, At, "  ", 0, 2},
        {"  16", 3, Word, Before, "  ", 0, 2},
        // Sentence, line, paragraph and none: the whole line.
        {"Anonymous", 0, Line, At, "Anonymous", 0, 9},
        {"Anonymous", 9, Line, At, "Anonymous", 0, 9},
        {"Anonymous", 9, Sentence, At, "Anonymous", 0, 9},
        {"Anonymous", 4, Paragraph, At, "Anonymous", 0, 9},
        {"Anonymous", 4, Whole, At, "Anonymous", 0, 9},
        {"Anonymous", 4, Line, Before, "", 0, 0},
        {"Anonymous", 4, Line, After, "", 9, 9},
        // Offsets outside the text count as its nearest end.
        {"99", -1, Char, At, "9", 0, 1},
        {"99", 100, Word, At, "99", 0, 2},
        {"99", 100, Char, Before, "9", 1, 2},
        // An empty field has no pieces at all.
        {"", 0, Word, At, "", 0, 0},
        {"", 5, Line, Before, "", 0, 0},
        {"", -3, Char, After, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c));
        const ui::TextPiece piece = PieceOfText(c.text, c.offset, c.boundary, c.side);
        EXPECT_EQ(piece.text, QString(c.piece));
        EXPECT_EQ(piece.start, c.start);
        EXPECT_EQ(piece.end, c.end);
    }
}

// Every question a reader can ask of a text, answered consistently: the
// piece is the text between its offsets, and lies within the text.
TEST(TextBoundariesTest, EveryPieceIsTheTextBetweenItsOffsets) {
    for (const QString& text : {QString(), QString("7"), QString("16"), QString(" a  bc d "),
                               QString(255, 'x')}) {
        for (int offset = -2; offset <= text.size() + 2; ++offset) {
            for (auto boundary : {Char, Word, Sentence, Paragraph, Line, Whole}) {
                for (auto side : {Before, At, After}) {
                    const ui::TextPiece piece = PieceOfText(text, offset, boundary, side);
                    ASSERT_LE(0, piece.start);
                    ASSERT_LE(piece.start, piece.end);
                    ASSERT_LE(piece.end, text.size());
                    ASSERT_EQ(piece.text, text.mid(piece.start, piece.end - piece.start));
                }
            }
        }
    }
}

}  // namespace
