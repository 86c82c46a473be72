#include "ui/accessibility/AccessibleNames.h"

#include <QCoreApplication>
#include <QStringList>

#include "game/CellCodes.h"

namespace ui {
namespace {

// What a screen reader says, in the player's language.
QString Say(const char* text) { return QCoreApplication::translate("ScreenReader", text); }

// The same with a count that chooses the plural form. Qt counts from zero
// up, and more flags than bombs leave a count below zero: its form is chosen
// by its size, and the minus put back. English says "-1 bombs", as for every
// count but one: -1 is looked up as 101, which takes that form in English
// and, in the other languages, the form of its last digits, as 1 would.
QString Say(const char* text, int count) {
    if (count >= 0) return QCoreApplication::translate("ScreenReader", text, nullptr, count);
    const int size = count == -1 ? 101 : -count;
    return QCoreApplication::translate("ScreenReader", text, nullptr, size)
        .replace(QString::number(size), QString::number(count));
}

QString PartsBetween() {
    //: Between the parts of what a press did: "14 cells cleared, 98 bombs left"
    return Say(QT_TRANSLATE_NOOP("ScreenReader", ", "));
}

QString BombsLeft(int n) { return Say(QT_TRANSLATE_N_NOOP("ScreenReader", "%n bomb(s) left"), n); }

QString Seconds(int n) { return Say(QT_TRANSLATE_N_NOOP("ScreenReader", "%n second(s)"), n); }

QString StateWord(game::GameState state) {
    switch (state) {
        case game::GameState::Waiting: return Say(QT_TRANSLATE_NOOP("ScreenReader", "not started"));
        case game::GameState::Running: return Say(QT_TRANSLATE_NOOP("ScreenReader", "running"));
        case game::GameState::Paused: return Say(QT_TRANSLATE_NOOP("ScreenReader", "paused"));
        case game::GameState::Won: return Say(QT_TRANSLATE_NOOP("ScreenReader", "won"));
        case game::GameState::Lost: return Say(QT_TRANSLATE_NOOP("ScreenReader", "lost"));
    }
    return QString();
}

}  // namespace

QString TileName(int code) {
    if (code >= game::TileDigit1 && code <= game::TileDigit8) {
        return QString::number(code - game::TileOpen);
    }
    switch (code) {
        case game::TileCovered: return Say(QT_TRANSLATE_NOOP("ScreenReader", "covered"));
        case game::TileOpen: return Say(QT_TRANSLATE_NOOP("ScreenReader", "empty"));
        case game::TileBombFlagged: return Say(QT_TRANSLATE_NOOP("ScreenReader", "flagged bomb"));
        case game::TileFlag: return Say(QT_TRANSLATE_NOOP("ScreenReader", "flag"));
        case game::TileQuestion: return Say(QT_TRANSLATE_NOOP("ScreenReader", "question mark"));
        case game::TileBomb: return Say(QT_TRANSLATE_NOOP("ScreenReader", "bomb"));
        default: return QStringLiteral("unknown");  // no cell holds another code
    }
}

QString CellPlace(int row, int column) {
    //: Where the chosen cell of the board lies: %1 its row, %2 its column, from 1
    return Say(QT_TRANSLATE_NOOP("ScreenReader", "row %1, column %2")).arg(row + 1).arg(column + 1);
}

QString CellDescription(const QString& note, int row, int column) {
    if (note.isEmpty()) return CellPlace(row, column);
    return note + PartsBetween() + CellPlace(row, column);
}

QString BoardName(int rows, int columns, int bombs, game::GameState state) {
    //: %1 rows, %2 columns, %3 bombs, %4 how the game stands
    return Say(QT_TRANSLATE_NOOP("ScreenReader", "Board: %1, %2, %3, %4"))
        .arg(Say(QT_TRANSLATE_N_NOOP("ScreenReader", "%n row(s)"), rows),
             Say(QT_TRANSLATE_N_NOOP("ScreenReader", "%n column(s)"), columns),
             Say(QT_TRANSLATE_N_NOOP("ScreenReader", "%n bomb(s)"), bombs), StateWord(state));
}

QString BoardKeysHelp() {
    return Say(QT_TRANSLATE_NOOP("ScreenReader",
                                 "Arrow keys, Home, End, Page Up and Page Down choose a cell; "
                                 "Space or Enter uncovers it; F flags it; R repeats the last "
                                 "uncover or flag; S tells the bombs left, the seconds and how "
                                 "the game stands."));
}

QString StatusNote(int bombsLeft, int seconds, game::GameState state) {
    //: %1 bombs left, %2 seconds, %3 how the game stands
    return Say(QT_TRANSLATE_NOOP("ScreenReader", "%1, %2, %3"))
        .arg(BombsLeft(bombsLeft), Seconds(seconds), StateWord(state));
}

QString PressNote(const PressOutcome& outcome) {
    QStringList parts;
    const bool lost = outcome.stateAfter == game::GameState::Lost;
    const bool won = outcome.stateAfter == game::GameState::Won;
    // A loss shows every bomb at once; that is no clearing.
    if (outcome.changedCells > 1 && !lost) {
        parts << Say(QT_TRANSLATE_N_NOOP("ScreenReader", "%n cell(s) cleared"), outcome.changedCells);
    }
    if (outcome.bombsLeftAfter != outcome.bombsLeftBefore && !won) {
        parts << BombsLeft(outcome.bombsLeftAfter);
    }
    if (lost) parts << Say(QT_TRANSLATE_NOOP("ScreenReader", "game lost"));
    if (won) {
        parts << Say(QT_TRANSLATE_N_NOOP("ScreenReader", "won in %n second(s)"), outcome.seconds);
    }
    return parts.join(PartsBetween());
}

QString FinishedNote(game::GameState state) {
    return state == game::GameState::Won ? Say(QT_TRANSLATE_NOOP("ScreenReader", "game won"))
                                         : Say(QT_TRANSLATE_NOOP("ScreenReader", "game lost"));
}

}  // namespace ui
