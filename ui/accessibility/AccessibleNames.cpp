/*
 * Builds the English phrases for the board from plain numbers, tile codes and game states, keeping
 * no state of its own. Count joins each number to its noun and StateWord turns a state into words;
 * the longer texts are put together from these. PressNote compares the figures before and after a
 * press and may return an empty string, while the other functions give a text for each state they
 * are meant for.
 */
#include "ui/accessibility/AccessibleNames.h"

#include <QStringList>

#include "game/CellCodes.h"

namespace ui {
namespace {

// Only exactly 1 takes the singular, so zero and negative numbers read as plural: "0 bombs left",
// "-1 bombs left".
QString Count(int n, const char* one, const char* many) {
    return QString("%1 %2").arg(n).arg(n == 1 ? one : many);
}

QString BombsLeft(int n) { return Count(n, "bomb left", "bombs left"); }

const char* StateWord(game::GameState state) {
    switch (state) {
        case game::GameState::Waiting: return "not started";
        case game::GameState::Running: return "running";
        case game::GameState::Paused: return "paused";
        case game::GameState::Won: return "won";
        case game::GameState::Lost: return "lost";
    }
    return "";
}

}  // namespace

QString TileName(int code) {
    if (code >= game::TileDigit1 && code <= game::TileDigit8) {
        // Relies on the digit codes following TileOpen in order, so that TileDigit3 gives "3".
        return QString::number(code - game::TileOpen);
    }
    switch (code) {
        case game::TileCovered: return "covered";
        case game::TileOpen: return "empty";
        case game::TileBombFlagged: return "flagged bomb";
        case game::TileFlag: return "flag";
        case game::TileQuestion: return "question mark";
        case game::TileBomb: return "bomb";
        default: return "unknown";  // no cell holds another code
    }
}

QString BoardName(int rows, int columns, int bombs, game::GameState state) {
    return QString("Board: %1, %2, %3, %4")
        .arg(Count(rows, "row", "rows"), Count(columns, "column", "columns"),
             Count(bombs, "bomb", "bombs"), StateWord(state));
}

QString BoardKeysHelp() {
    return "Arrow keys, Home, End, Page Up and Page Down choose a cell; Space or Enter "
           "uncovers it; F flags it; R repeats the last uncover or flag; S tells the bombs "
           "left, the seconds and how the game stands.";
}

QString StatusNote(int bombsLeft, int seconds, game::GameState state) {
    return QString("%1, %2, %3")
        .arg(BombsLeft(bombsLeft), Count(seconds, "second", "seconds"), StateWord(state));
}

QString PressNote(const PressOutcome& outcome) {
    QStringList parts;
    const bool lost = outcome.stateAfter == game::GameState::Lost;
    const bool won = outcome.stateAfter == game::GameState::Won;
    // A loss shows every bomb at once; that is no clearing.
    if (outcome.changedCells > 1 && !lost) {
        parts << Count(outcome.changedCells, "cell cleared", "cells cleared");
    }
    // A win leaves the bomb count out, even if it changed. A flag taking it from 99 to 98 in a
    // running game gives just "98 bombs left", as one changed cell is no clearing.
    if (outcome.bombsLeftAfter != outcome.bombsLeftBefore && !won) {
        parts << BombsLeft(outcome.bombsLeftAfter);
    }
    if (lost) parts << "game lost";
    if (won) parts << QString("won in %1").arg(Count(outcome.seconds, "second", "seconds"));
    return parts.join(", ");
}

// Any state but Won reads as lost, so call it only for a finished game.
QString FinishedNote(game::GameState state) {
    return state == game::GameState::Won ? "game won" : "game lost";
}

}  // namespace ui
