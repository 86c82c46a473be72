/*
 * Test support for driving a game without a real window or clock: a window that logs the calls it
 * gets, two scripted clocks, and boards written and read as rows of characters. A test usually
 * draws its bombs as a picture, has Arrange start a game of that size and overwrite the random
 * layout, then presses cells and runs ticks through the rig. The game answers by calling the
 * recording window, whose log and last shown values the test compares. CheckInvariants ties the
 * two sides together by holding the board's layers and flags against what the window was last
 * told.
 */
#include "tests/game/TestDoubles.h"

#include <sstream>
#include <stdexcept>

#include "game/BoardSetup.h"
#include "game/CellCodes.h"
#include "game/Neighbours.h"

namespace gametest {

using game::BoardState;
using platform::Grid;

std::string Describe(const WindowCall& call) {
    // Indexed by call.kind, so the names must stay in the order of the Kind enumerators, one for
    // each.
    static const char* const kNames[] = {"Clock", "BombsLeft", "Seconds",
                                         "PauseCover", "Message", "RecordTime"};
    std::ostringstream out;
    out << kNames[call.kind] << "(" << call.number;
    if (!call.text.empty()) out << ", \"" << call.text << "\"";
    out << ") grid " << (call.gridEnabled ? "enabled" : "disabled") << ", clock was "
        << (call.clockWasOn ? "on" : "off");
    return out.str();
}

// GoogleTest finds this by argument-dependent lookup and uses it to print calls when a comparison
// fails.
void PrintTo(const WindowCall& call, std::ostream* os) { *os << Describe(call); }

void RecordingWindow::Record(WindowCall::Kind kind, int number, std::string text) {
    WindowCall call{kind, number, std::move(text)};
    // With no grid attached there is nothing to ask, and the call is logged as if the grid were
    // enabled.
    call.gridEnabled = tiles_ == nullptr || tiles_->Enabled();
    call.clockWasOn = clockOn_;
    calls.push_back(std::move(call));
}

void RecordingWindow::SetClockOn(bool on) {
    // Logged before clockOn_ changes, so clockWasOn holds the state the call found. Switching on a
    // stopped clock is logged with number 1 and clockWasOn false; a repeated "on" shows up as
    // number 1 with clockWasOn true.
    Record(WindowCall::Clock, on ? 1 : 0);
    clockOn_ = on;
}

void RecordingWindow::ShowBombsLeft(int bombsLeft) {
    Record(WindowCall::BombsLeft, bombsLeft);
    bombsLeftShown = bombsLeft;
}

void RecordingWindow::ShowSeconds(int seconds) {
    Record(WindowCall::Seconds, seconds);
    secondsShown = seconds;
}

void RecordingWindow::ShowPauseCover(bool shown) {
    Record(WindowCall::PauseCover, shown ? 1 : 0);
    coverShown = shown;
}

void RecordingWindow::ShowMessage(const platform::Phrase& text) {
    Record(WindowCall::Message, 0, text.English());
}

void RecordingWindow::RecordTime(const std::string& level, int seconds) {
    Record(WindowCall::RecordTime, seconds, level);
}

std::vector<WindowCall> RecordingWindow::Only(WindowCall::Kind kind) const {
    std::vector<WindowCall> out;
    for (const WindowCall& call : calls) {
        if (call.kind == kind) out.push_back(call);
    }
    return out;
}

std::uint32_t AdvancingClock::Read() {
    ++reads;
    // Returns the value from before the step: with now_ at 1000 and step_ at 3 the readings are
    // 1000, 1003, 1006. The sum is unsigned, so it wraps past the top instead of overflowing.
    const std::uint32_t value = now_;
    now_ += step_;
    return value;
}

std::uint32_t StillClock::Read() {
    ++reads;
    const std::uint32_t value = now_;
    // The reading that completes a group still returns the old value. With holdFor_ 25 and now_ 7,
    // reads 1 to 25 give 7 and read 26 gives 8. holdFor_ must not be 0, as it is the divisor here.
    if (reads % holdFor_ == 0) ++now_;
    return value;
}

void Rig::Press(int col, int row, game::MouseButton button) {
    // MouseDown is given no cell, so the selection has to be made first.
    game.SelectCell(col, row);
    game.MouseDown(button);
}

void Rig::RunClock(int seconds) {
    // The clock is asked again before each tick, so a game that is paused, over or still waiting
    // gets none, however many seconds are requested.
    for (int i = 0; i < seconds && window.ClockOn(); ++i) game.Tick();
}

namespace {

int PictureCols(const std::vector<std::string>& picture) {
    // The callers index the picture by row and column without further checks, so an empty or
    // uneven one is refused here.
    if (picture.empty() || picture[0].empty()) throw std::invalid_argument("empty picture");
    for (const std::string& row : picture) {
        if (row.size() != picture[0].size()) throw std::invalid_argument("ragged picture");
    }
    return static_cast<int>(picture[0].size());
}

int BombsIn(const std::vector<std::string>& picture) {
    int bombs = 0;
    for (const std::string& row : picture) {
        for (char ch : row) bombs += ch == '*' ? 1 : 0;
    }
    return bombs;
}

// Answers of every board cell set to 0 or 9 from the picture, then counted.
void WriteAnswers(BoardState& board, const std::vector<std::string>& picture) {
    for (int c = 0; c < board.ColCount; ++c) {
        for (int r = 0; r < board.RowCount; ++r) {
            board.GridView1.SetCellValue(c, r, picture[r][c] == '*' ? game::AnswerBomb : 0);
        }
    }
    // Counting has to wait until the whole picture is in, since a cell's number depends on
    // neighbours in later columns and rows too.
    game::CountNeighbours(board);
}

// Turns a picture character into a tile code; TileChar is the way back. An unknown character
// throws, so a typing slip in a test's picture does not pass as a tile.
int TileCode(char ch) {
    switch (ch) {
        case '#': return game::TileCovered;
        case '.': return game::TileOpen;
        case 'X': return game::TileBombFlagged;
        case 'F': return game::TileFlag;
        case '?': return game::TileQuestion;
        case 'B': return game::TileBomb;
        default:
            if (ch >= '1' && ch <= '8') return game::TileForAnswer(ch - '0');
            throw std::invalid_argument(std::string("no tile for '") + ch + "'");
    }
}

char TileChar(int code) {
    switch (code) {
        case game::TileCovered: return '#';
        case game::TileOpen: return '.';
        case game::TileBombFlagged: return 'X';
        case game::TileFlag: return 'F';
        case game::TileQuestion: return '?';
        case game::TileBomb: return 'B';
        default:
            if (code >= game::TileDigit1 && code <= game::TileDigit8) {
                // Digit codes lie one above the number they show, so code 4 becomes '3'.
                return static_cast<char>('0' + code - 1);
            }
            // An unknown code gives a character that TileCode does not accept, so it stands out in
            // a compared picture without ending the test.
            return '!';
    }
}

}  // namespace

// Fills a bare board with no game or window involved, for tests that call the board functions
// directly. The game flags, name and seconds are left as they were.
void LayOut(BoardState& board, const std::vector<std::string>& bombs) {
    board.RowCount = static_cast<int>(bombs.size());
    board.ColCount = PictureCols(bombs);
    board.BombCount = BombsIn(bombs);
    for (Grid* grid : {&board.GridView1, &board.GridView2}) {
        grid->RemoveAllRows();
        grid->AppendRows(board.RowCount);
        // Sets each column one way or the other, so a board reused at another width neither keeps
        // old columns nor lacks new ones.
        for (int i = 0; i < Grid::kColumnCount; ++i) grid->SetColumnVisible(i, i < board.ColCount);
    }
    WriteAnswers(board, bombs);
    board.BombsLeft = board.BombCount;
}

void Arrange(Rig& rig, const std::vector<std::string>& bombs, const std::string& gameName) {
    BoardState& board = rig.board();
    const int rows = static_cast<int>(bombs.size());
    const int cols = PictureCols(bombs);
    const int count = BombsIn(bombs);
    // An unranked game needs its own start, because that one switches the clock on at once.
    // NewGame keeps the size and name already on the board and leaves the clock waiting for the
    // first press.
    if (gameName == game::UnrankedName) {
        rig.game.StartUnranked(rows, cols, count);
    } else {
        board.RowCount = rows;
        board.ColCount = cols;
        board.BombCount = count;
        board.GameName = gameName;
        rig.game.NewGame();
    }
    // The start has just placed bombs at random. The picture replaces them with the same number,
    // so BombCount and BombsLeft still hold.
    WriteAnswers(board, bombs);
    // Drops the start's own calls so that a test sees what follows. The reported states and last
    // shown values are kept.
    rig.window.calls.clear();
}

// Writes the tile layer alone. Flags drawn here are not taken off BombsLeft, so a test that relies
// on the counter must set it too. A picture smaller than the board throws from at().
void SetTiles(BoardState& board, const std::vector<std::string>& tiles) {
    for (int r = 0; r < board.RowCount; ++r) {
        for (int c = 0; c < board.ColCount; ++c) {
            board.GridView2.SetCellValue(c, r, TileCode(tiles.at(r).at(c)));
        }
    }
}

std::vector<std::string> Tiles(const BoardState& board) {
    std::vector<std::string> out(board.RowCount, std::string(board.ColCount, ' '));
    for (int r = 0; r < board.RowCount; ++r) {
        for (int c = 0; c < board.ColCount; ++c) out[r][c] = TileChar(board.GridView2.CellValue(c, r));
    }
    return out;
}

std::vector<std::string> Answers(const BoardState& board) {
    std::vector<std::string> out(board.RowCount, std::string(board.ColCount, ' '));
    for (int r = 0; r < board.RowCount; ++r) {
        for (int c = 0; c < board.ColCount; ++c) {
            const int answer = board.GridView1.CellValue(c, r);
            out[r][c] = answer == game::AnswerBomb ? '*' : static_cast<char>('0' + answer);
        }
    }
    return out;
}

int CountTiles(const BoardState& board, int code) {
    int count = 0;
    for (int c = 0; c < board.ColCount; ++c) {
        for (int r = 0; r < board.RowCount; ++r) count += board.GridView2.CellValue(c, r) == code;
    }
    return count;
}

int CountBombs(const BoardState& board) {
    int count = 0;
    for (int c = 0; c < board.ColCount; ++c) {
        for (int r = 0; r < board.RowCount; ++r) {
            count += board.GridView1.CellValue(c, r) == game::AnswerBomb;
        }
    }
    return count;
}

// Flattens both layers, hidden columns included, into one list for comparing before and after.
// Each layer starts with its row total; flags such as Paused are not part of it, so a pause can be
// shown to leave the cells alone.
std::vector<int> Snapshot(const BoardState& board) {
    std::vector<int> out;
    out.reserve(2 + 2 * Grid::kColumnCount * board.GridView1.RowTotal());
    for (const Grid* grid : {&board.GridView1, &board.GridView2}) {
        out.push_back(grid->RowTotal());
        for (int r = 0; r < grid->RowTotal(); ++r) {
            for (int c = 0; c < Grid::kColumnCount; ++c) out.push_back(grid->CellValue(c, r));
        }
    }
    return out;
}

// Returns the first broken rule as text, or an empty string when all hold. The layer sizes are
// checked first because the later loops index by RowCount and ColCount.
std::string CheckInvariants(const BoardState& b, const RecordingWindow& window) {
    std::ostringstream why;
    auto cell = [](int c, int r) {
        return "(" + std::to_string(c) + ", " + std::to_string(r) + ")";
    };
    for (const Grid* grid : {&b.GridView1, &b.GridView2}) {
        if (grid->RowTotal() != b.RowCount) return "a layer has the wrong number of rows";
        for (int i = 0; i < Grid::kColumnCount; ++i) {
            if (grid->ColumnVisible(i) != (i < b.ColCount)) {
                return "column " + std::to_string(i) + " has the wrong visibility";
            }
        }
    }

    // One read per cell: the random walk runs this after every step.
    std::vector<int> answers(static_cast<std::size_t>(Grid::kColumnCount) * b.RowCount);
    // Cells are stored column by column: with 9 rows, cell (2, 3) sits at 2 * 9 + 3 = 21.
    auto answerAt = [&](int c, int r) -> int& { return answers[c * b.RowCount + r]; };
    for (int c = 0; c < Grid::kColumnCount; ++c) {
        for (int r = 0; r < b.RowCount; ++r) answerAt(c, r) = b.GridView1.CellValue(c, r);
    }

    // The answers only change when a game starts; recounting the same layer
    // after every step of the random walk would only cost time.
    static std::vector<int> countedAnswers;
    static int countedCols = -1;
    // The width is compared as well because it decides which cells count as neighbours. The
    // remembered layer is replaced after the cell checks and the bomb total pass, so a failing
    // layer is not remembered as counted.
    const bool recount = b.ColCount != countedCols || answers != countedAnswers;

    int bombs = 0, flags = 0, bombsFlagged = 0, lossTiles = 0;
    for (int c = 0; c < Grid::kColumnCount; ++c) {
        for (int r = 0; r < b.RowCount; ++r) {
            const int answer = answerAt(c, r);
            const int tile = b.GridView2.CellValue(c, r);
            if (c >= b.ColCount) {
                if (answer != 0 || tile != 0) return "hidden cell " + cell(c, r) + " is not 0";
                continue;
            }
            if (answer == game::AnswerBomb) {
                ++bombs;
            } else if (recount) {
                int around = 0;
                game::ForEachNeighbour(c, r, b.ColCount, b.RowCount, [&](int nc, int nr) {
                    around += answerAt(nc, nr) == game::AnswerBomb;
                });
                if (answer != around) return "answer at " + cell(c, r) + " is not its count";
            }
            if (tile < 0 || tile >= game::TileCodeCount) return "bad tile code at " + cell(c, r);
            if (tile >= game::TileOpen && tile <= game::TileDigit8 &&
                tile != game::TileForAnswer(answer)) {
                return "uncovered tile at " + cell(c, r) + " does not match its answer";
            }
            if (tile == game::TileBombFlagged || tile == game::TileBomb) {
                ++lossTiles;
                if (answer != game::AnswerBomb) return "bomb picture on a safe cell " + cell(c, r);
            }
            // Flags on safe cells count here too, since each flag lowers BombsLeft wherever it
            // stands.
            flags += tile == game::TileFlag || tile == game::TileBombFlagged;
            bombsFlagged += answer == game::AnswerBomb && tile == game::TileFlag;
        }
    }
    if (bombs != b.BombCount) return "the board holds " + std::to_string(bombs) + " bombs";
    countedAnswers = std::move(answers);
    countedCols = b.ColCount;
    // A loss on a flagged bomb has given that flag's count back, while the
    // loss display still shows the flag.
    const int expectedLeft = b.BombCount - flags;
    // With 3 bombs and a loss on the single flagged one, flags is 1 and expectedLeft is 2, while
    // BombsLeft is back at 3.
    const bool lostOnAFlag = lossTiles > 0 && b.BombsLeft == expectedLeft + 1;
    if (b.BombsLeft != expectedLeft && !lostOnAFlag) {
        return "BombsLeft is " + std::to_string(b.BombsLeft) + " with " + std::to_string(flags) +
               " flags";
    }
    if (window.bombsLeftShown != b.BombsLeft) return "the counter shows a stale BombsLeft";
    if (window.secondsShown != b.ElapsedSeconds) return "the seconds shown are stale";

    const bool enabled = b.GridView2.Enabled();
    const bool clockOn = window.ClockOn();
    if (window.coverShown != b.Paused) return "pause cover does not match Paused";
    // Checked in this direction only: an unranked game has its clock on while GameRunning is still
    // false.
    if (b.GameRunning && !b.Paused && !clockOn) return "running game without a clock";
    if (b.Paused && (!b.GameRunning || clockOn || enabled)) return "inconsistent pause";
    if (lossTiles > 0) {
        if (lossTiles != bombs) return "a loss shows only some of the bombs";
        if (enabled || clockOn || b.GameRunning || b.Paused) return "a lost game goes on";
    }
    // A disabled grid without a pause means the game is over, by a win or a loss.
    if (!enabled && !b.Paused) {
        if (clockOn || b.GameRunning) return "an ended game goes on";
        // Both counts are needed. With 3 bombs, 3 flags on them and a fourth on a safe cell,
        // bombsFlagged matches but flags is 4, so it is no win.
        const bool won = bombsFlagged == b.BombCount && flags == b.BombCount;
        if (lossTiles == 0 && !won) return "the board is disabled without a win or a loss";
    }
    return {};
}

}  // namespace gametest
